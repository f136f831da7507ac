#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/pools/general_pool.h"
#include "widgets/lists/shop_window.h"

// A grid list of any length, packed into rows from elements of fixed sizes. Only the rows that meet the view have
// nodes; these come from a pool for each type and go back when their row leaves. Its listeners may add to it, move it
// or clear it.
class KControl_ShopWindow_SolidCell : public KControl_ShopWindow {
 public:
  // A type of element.
  struct ElementStruct {
    int ElementColumn = 1;  // How many columns it takes.
    float Width = 0;
    float Height = 0;
    engine::Ref<engine::Node> Template;
    std::string Key;
  };

  struct RunningStruct {
    engine::Ref<engine::Node> Obj;  // None while its row is out of view.
    KControl_ShopWindow_SolidCell::ElementStruct ElementStruct;
    std::string RefID;
    int Row = 0;
    int Column = 0;  // The first that it takes.
    engine::Rect ShowRect;
  };

  // Where a node that was just bound goes among its siblings: nowhere else, over them, or under them.
  enum class RowElementOrder { None, Forward, Backward };

  // With an element's id: it has just been given this node, or is about to lose it.
  engine::Event<const std::string&, engine::Node&> OnReloadElement;
  engine::Event<const std::string&, engine::Node&> OnRecoveryElement;
  engine::Event<float> OnContentPosYChanged;

  std::vector<ElementStruct> ElementStructs;  // Registered at creation; of two with one key, the later counts.
  int Column = 1;
  float ColumnSpacing = 0;  // Also before the first column and after the last, like the next.
  float RowSpacing = 0;
  RowElementOrder ElementOrder = RowElementOrder::None;

  // Begins anew with another grid.
  void Init(int column, float columnSpacing, float rowSpacing);
  // Removes the elements and destroys their nodes. The types stay, and so do the idle nodes.
  void ClearPanel();
  void SetClickNavigationTime(float clickNavigationTime);

  bool AddElementStruct(ElementStruct elementStruct);                   // False when the key is taken.
  bool AddElement(const InitDataStruct& initDataStruct);                // False for an unknown type.
  int AddElements(const std::vector<InitDataStruct>& initDataStructs);  // How many were added.
  // Gives an element another id. If it has a node, that is recovered and reloaded, both under the new id.
  bool ReplaceElement(const std::string& refId_from, std::string refId_target);

  const std::vector<RunningStruct>& RunningShowElementList() const { return elements_; }
  // An element's top: 0 before the first or for an unknown id, the content's height after the last.
  float GetElementPosY(int index) const;
  float GetElementPosY(const std::string& refId) const { return GetElementPosY(IndexOf(refId)); }
  // Null unless its row is in view.
  engine::Node* GetElementObject(int index) const;
  engine::Node* GetElementObject(const std::string& refId) const { return GetElementObject(IndexOf(refId)); }

  // As if the scroll bar had asked for it.
  void MoveScrollTo(float rate) { FollowScrollBar(rate); }

 private:
  // Indexes of elements, both included.
  struct Range {
    bool Contains(int index) const { return first <= index && index <= last; }

    int first = 0;
    int last = 0;
  };

  void OnCreate() override;
  void ContentMoved(bool updateScroll) override;

  int Count() const { return static_cast<int>(elements_.size()); }
  int IndexOf(const std::string& refId) const;  // -1 when there is none.
  void Register(const ElementStruct& type);
  bool LayOut(const InitDataStruct& initData);
  bool FitsInLastRow(const ElementStruct& type) const;

  void UpdateShow(bool updateScroll);
  Range RowsInView() const;
  void Bind(int index);
  void Recover(int index);

  std::unordered_map<std::string, Corvane::GeneralPool<engine::Ref<engine::Node>>> PoolsDic;
  std::unordered_map<std::string, ElementStruct> RunningElementStructDic;
  std::vector<Range> RunningElementArrayList;  // The rows.
  std::vector<RunningStruct> elements_;
  Range shown_;  // Always whole rows.
  float currentMaxWidth_ = 0;
  float currentMaxHeight_ = 0;
};
