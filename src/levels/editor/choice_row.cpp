/*
 * Edits one choice in place, through ask_, which points into the event's own list. The title and
 * the talent go through Item, the link through Link, and the property changes are written together
 * as one text by WriteEffect. Load runs first; after that, Rebind must follow whenever the event's
 * list is replaced, or ask_ dangles.
 */
#include "levels/editor/choice_row.h"

#include <fmt/format.h>

#include "kit/dialogs/dialog_services.h"
#include "levels/model/level_text.h"
#include "sim/data_controller.h"

using namespace engine;

void ChoiceRow::OnCreate() {
  Item->OnClick.Subscribe(*this, &ChoiceRow::AskForTitle);
  TalentDropdown->OnValueChanged.Subscribe(*this, &ChoiceRow::ChooseTalent);
  Link->OnChanged.Subscribe(*this, [this] { OnChanged(); });
  // With no property to offer, the button stays off, which keeps at(0) below from throwing.
  AddChangeButton->SetInteractable(!ChangeRow::EditorProperties().empty());
  AddChangeButton->OnClick.Subscribe(*this, [this] {
    AddChange({.propertyId = ChangeRow::EditorProperties().at(0), .kind = UpdateDataParam::Add});
    OnChanged();
  });
}

void ChoiceRow::Load(std::shared_ptr<LevelModel> level, EventData::Ask& ask) {
  // Comes first, since ListTalents reads the talent from Item and may clear it there.
  Rebind(ask);
  ListTalents();
  Link->Load(std::move(level), ask);
  if (!ask.AskUpdateParam) return;
  for (const Atom& change : ask.AskUpdateParam->GetValues()) AddChange(change);
}

void ChoiceRow::Rebind(EventData::Ask& ask) {
  ask_ = &ask;
  Item->EditorSet(ask);
  Link->Rebind(ask);
}

void ChoiceRow::AskForTitle() {
  // The answer comes later, when the row may be gone, so the Ref is tested before use.
  const auto take = [self = Ref(this)](bool confirmed, const std::string& text) {
    if (!confirmed || !self) return;
    self->Item->SetEditorTitle(LevelText::SafeTitle(text));
    self->OnChanged();
  };
  DialogServices::Instance().ShowInputField("输入选项内容", Item->EditorTitle(), std::nullopt, MaxTitleLength, take);
}

void ChoiceRow::ListTalents() {
  talents_ = {0};
  TalentDropdown->SetOptions({"无"});
  for (const auto& [id, talent] : DataController::Instance().Tables().NaturalGiftDataDic) {
    TalentDropdown->AddOption(talent.NaturalGiftStruct.Name);
    // The size before the push is the entry's index: the first talent finds one element, the 0,
    // and is entry 1.
    if (id == Item->EditorUseNaturalGiftId()) TalentDropdown->SetValueWithoutNotice(static_cast<int>(talents_.size()));
    talents_.push_back(id);
  }
  // A talent that the tables no longer have would lock the choice for good, and unseen.
  if (NeedsTalent() && TalentDropdown->Value() == 0) DropTalent();
}

void ChoiceRow::ChooseTalent(int entry) {
  Item->SetEditorUseNaturalGiftId(talents_.at(entry));
  // A listener may take the choice back at once through DropTalent.
  OnTalentChosen();
}

void ChoiceRow::DropTalent() {
  Item->SetEditorUseNaturalGiftId(0);
  // Without notice, so that ChooseTalent does not run again.
  TalentDropdown->SetValueWithoutNotice(0);
}

// Does not write the effect, so loading a choice leaves its text as it was.
void ChoiceRow::AddChange(const Atom& change) {
  ChangeRow& row = Instantiate(*ChangeTemplate, ChangeContent.Get());
  row.Load(change);
  row.OnChanged.Subscribe(*this, &ChoiceRow::WriteEffect);
  row.RemoveButton->OnClick.Subscribe(*this, [this, &row] { RemoveChange(row); });
  Changes.emplace_back(row);
}

void ChoiceRow::RemoveChange(ChangeRow& row) {
  // Out of the list before it is destroyed, because WriteEffect goes through every row in Changes.
  std::erase(Changes, Ref(row));
  row.GetNode().DestroyNow();
  WriteEffect();
  OnChanged();
}

// Two rows give "[4]+5,[7]=0"; no rows give an empty text.
void ChoiceRow::WriteEffect() {
  std::vector<std::string> parts;
  for (const Ref<ChangeRow>& row : Changes) parts.push_back(row->EffectText());
  ask_->UpdateAskUpdate(fmt::format("{}", fmt::join(parts, ",")));
}
