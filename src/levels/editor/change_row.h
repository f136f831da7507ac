#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "kit/look/view.h"
#include "sim/rules/atom.h"

// One thing that a choice does to the player: a property, an operator and a value.
class ChangeRow : public engine::Component {
 public:
  static kit::View MakeView(engine::Ref<ChangeRow>& field);
  // The ids of the properties that a level may change, in table order.
  static std::vector<int> EditorProperties();

  engine::Event<> OnChanged;

  engine::Ref<engine::Dropdown> PropertyDropdown;
  engine::Ref<engine::Dropdown> OperatorDropdown;
  engine::Ref<engine::InputField> ValueField;
  engine::Ref<engine::Button> RemoveButton;

  void Load(const Atom& change);
  // As a part of an effect text: "[4]+5".
  std::string EffectText() const;

 private:
  void OnCreate() override;
  int Value() const;

  std::vector<int> properties_;  // Behind the drop-down's entries.
};
