#pragma once

#include <any>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "widgets/slot_machine/cell_view.h"

namespace Corvane::SlotMachine::OtherElementValueComponent {

// Sits beside a cell view, and shows the first value with its key whenever that view loads.
class CellAddOn : public engine::Component {
 public:
  engine::Ref<SlotMachine::UISlotMachineRound_Element> UISlotMachineRound_Element;  // Found at creation.

 private:
  virtual std::string_view Key() const = 0;
  // Null when the cell has no such value.
  virtual void Show(const std::any* payload) = 0;

  void OnCreate() override;
  void Redraw();
};

// The cell's frame. A value without a sprite only changes its colour.
class BoxSlotMachineElementComponent : public CellAddOn {
 public:
  engine::Ref<engine::Image> BoxImage;

 private:
  std::string_view Key() const override { return BoxSlotMachineElementValue::KEY; }
  void Show(const std::any* payload) override;
};

class CountSlotMachineElementComponent : public CellAddOn {
 public:
  engine::Ref<engine::Text> CountText;

 private:
  std::string_view Key() const override { return CountSlotMachineElementValue::KEY; }
  void Show(const std::any* payload) override;
};

class IconSlotMachineElementComponent : public CellAddOn {
 public:
  engine::Ref<engine::Image> IconImage;

 private:
  std::string_view Key() const override { return IconSlotMachineElementValue::KEY; }
  void Show(const std::any* payload) override;
};

class MsgSlotMachineElementComponent : public CellAddOn {
 public:
  engine::Ref<engine::Text> MsgText;

 private:
  std::string_view Key() const override { return MsgSlotMachineElementValue::KEY; }
  void Show(const std::any* payload) override;
};

// Plays a new copy of the effect at every load: each time that the cell comes round, too.
class PlayEffectSlotMachineElementComponent : public CellAddOn {
 public:
  engine::Ref<engine::Node> EffectRootRectTrans;

  // Has the effect remove itself after the longest duration among its emitters.
  static void ListenDestroy(engine::Node& effect);

 private:
  std::string_view Key() const override { return PlayEffectSlotMachineElementValue::KEY; }
  void Show(const std::any* payload) override;
};

}  // namespace Corvane::SlotMachine::OtherElementValueComponent
