#pragma once

#include <memory>
#include <vector>

#include "kit/chat/ask_item.h"
#include "levels/editor/change_row.h"
#include "levels/editor/link_picker.h"

// One choice of an event in the editor: its title, the talent that it needs, the event that it leads to and the
// properties that it changes. It writes straight into the choice, which the event owns.
class ChoiceRow : public engine::Component {
 public:
  static constexpr int MaxTitleLength = 15;

  static kit::View MakeView(engine::Ref<ChoiceRow>& field);

  engine::Event<> OnChanged;  // The title, the link or the row's height.
  engine::Event<> OnTalentChosen;

  engine::Ref<AskItemUI> Item;
  engine::Ref<engine::Button> RemoveButton;
  engine::Ref<engine::Dropdown> TalentDropdown;
  engine::Ref<engine::Dropdown> LinkDropdown;
  engine::Ref<LinkPicker> Link;
  engine::Ref<engine::Node> ChangeContent;
  engine::Ref<engine::Button> AddChangeButton;
  engine::Ref<ChangeRow> ChangeTemplate;
  std::vector<engine::Ref<ChangeRow>> Changes;

  // Once for each row.
  void Load(std::shared_ptr<LevelModel> level, EventData::Ask& ask);
  // The same choice, after its event has moved it.
  void Rebind(EventData::Ask& ask);
  const EventData::Ask& Choice() const { return *ask_; }

  bool NeedsTalent() const { return Item->EditorUseNaturalGiftId() > 0; }
  void DropTalent();

 private:
  void OnCreate() override;

  void AskForTitle();
  void ListTalents();
  void ChooseTalent(int entry);
  void AddChange(const Atom& change);
  void RemoveChange(ChangeRow& row);
  void WriteEffect();

  EventData::Ask* ask_ = nullptr;
  std::vector<int> talents_;  // Behind the drop-down's entries. The first is 0: none.
};
