#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "widgets/slot_machine/element_value.h"

namespace Corvane::SlotMachine {

// The grid of a slot machine, shared by the caller, the machine and its reels. SlotMachineDataStruct<> is the plain
// kind; with a type, each cell can carry a value of the caller's as well.
template <class T = void>
class SlotMachineDataStruct;

template <>
class SlotMachineDataStruct<> {
 public:
  // One cell of the grid.
  class Element {
   public:
    virtual ~Element() = default;

    engine::Event<Element&> OnValueChanged;
    int Row_I = 0;
    int Column_I = 0;
    std::vector<ValuePtr> OtherValues;

    // Each value takes the place of the first with its key and goes to the end. The views redraw once.
    void ChangeValue(std::vector<ValuePtr> changeValues);
    // The first value with that key, or null.
    ValuePtr FindValue(std::string_view key) const;
  };
  using ElementPtr = std::shared_ptr<Element>;

  SlotMachineDataStruct(int row, int column, int showRow) : Row(row), Column(column), ShowRow(showRow) {}
  virtual ~SlotMachineDataStruct() = default;

  int Row;      // Cells on each reel.
  int Column;   // Reels.
  int ShowRow;  // Cells in a reel's window.

  const std::vector<ElementPtr>& Elements() const { return elements_; }
  // The first element at that place, or null.
  ElementPtr Find(int column, int row) const;

  // Drops the elements beyond the last row or reel.
  virtual void Normalization();
  // Deals the elements out afresh: over all reels, or each on its own reel.
  virtual void RandomElement(bool randomAll);
  virtual bool AddElement(const ElementPtr& element);     // False for null and for one that is there already.
  virtual bool RemoveElement(const ElementPtr& element);  // False for one that is not there.
  virtual void ClearElement() { elements_.clear(); }

 private:
  void ShuffleAll();
  void ShuffleReel(int column);

  std::vector<ElementPtr> elements_;
};

template <class T>
class SlotMachineDataStruct : public SlotMachineDataStruct<> {
 public:
  struct TypeElement : Element {
    T Value{};
  };

  SlotMachineDataStruct(int row, int column, int showRow) : SlotMachineDataStruct<>(row, column, showRow) {}

  using SlotMachineDataStruct<>::AddElement;
  using SlotMachineDataStruct<>::RemoveElement;
  bool AddElement(const std::shared_ptr<TypeElement>& element) { return AddElement(ElementPtr(element)); }
  bool RemoveElement(const std::shared_ptr<TypeElement>& element) { return RemoveElement(ElementPtr(element)); }
};

using DataPtr = std::shared_ptr<SlotMachineDataStruct<>>;
using ElementPtr = SlotMachineDataStruct<>::ElementPtr;
using ElementLine = std::vector<ElementPtr>;   // Null where there is no element.
using ElementGrid = std::vector<ElementLine>;  // By reel, then from the bottom of the window up.

}  // namespace Corvane::SlotMachine
