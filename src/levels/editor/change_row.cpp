/*
 * Turns an Atom into the state of three controls and back into a piece of effect text. An entry's
 * index is the key both ways: into properties_ for the property, into Operators for the operator.
 * Load therefore has to run before EffectText, and must add entries in the order of those lists.
 */
#include "levels/editor/change_row.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "framework/tools/string_tools.h"
#include "sim/data_controller.h"

using namespace engine;

namespace {

// The order is that of the drop-down's entries. EffectText looks the symbol up by the chosen
// index.
constexpr std::array<AtomOperator, 3> Operators{
    {{"+", UpdateDataParam::Add}, {"-", UpdateDataParam::Subtract}, {"=", UpdateDataParam::Set}}};

std::string PropertyName(int id) {
  const PropertyData* property = DataController::Instance().Tables().PropertyDataDic.Find(id);
  return property ? property->PropertyStruct.Name : std::to_string(id);
}

}  // namespace

std::vector<int> ChangeRow::EditorProperties() {
  std::vector<int> ids;
  for (const auto& [id, property] : DataController::Instance().Tables().PropertyDataDic) {
    if (property.PropertyStruct.UseInEditor) ids.push_back(id);
  }
  return ids;
}

void ChangeRow::OnCreate() {
  PropertyDropdown->OnValueChanged.Subscribe(*this, [this] { OnChanged(); });
  OperatorDropdown->OnValueChanged.Subscribe(*this, [this] { OnChanged(); });
  ValueField->OnEndEdit.Subscribe(*this, [this] {
    // Text that does not parse turns into 0 on screen before anyone hears of the change.
    ValueField->SetTextWithoutNotice(std::to_string(Value()));  // What counts is what shows.
    OnChanged();
  });
}

void ChangeRow::Load(const Atom& change) {
  properties_ = EditorProperties();
  // A level written under other tables keeps what it had.
  if (std::ranges::count(properties_, change.propertyId) == 0) properties_.push_back(change.propertyId);
  PropertyDropdown->SetOptions({});
  for (int index = 0; index < std::ssize(properties_); ++index) {
    PropertyDropdown->AddOption(PropertyName(properties_[index]));
    if (properties_[index] == change.propertyId) PropertyDropdown->SetValueWithoutNotice(index);
  }

  OperatorDropdown->SetOptions({});
  // A kind that is not among Operators selects nothing, and the drop-down stays as SetOptions left
  // it.
  for (int index = 0; index < std::ssize(Operators); ++index) {
    OperatorDropdown->AddOption(std::string(Operators[index].symbol));
    if (Operators[index].kind == change.kind) OperatorDropdown->SetValueWithoutNotice(index);
  }
  ValueField->SetTextWithoutNotice(std::to_string(change.value));
}

// With property 7 chosen, the entry "=" (index 2) and a field that does not parse, this gives
// "[7]=0". Without entries, at() throws.
std::string ChangeRow::EffectText() const {
  return fmt::format("[{}]{}{}", properties_.at(PropertyDropdown->Value()),
                     Operators.at(OperatorDropdown->Value()).symbol, Value());
}

int ChangeRow::Value() const { return Corvane::Tools::StringTools::TryParse<int>(ValueField->GetText()).value_or(0); }
