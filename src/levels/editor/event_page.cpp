/*
 * Shows one event as a list of lines and a list of choices, and keeps the event in step with both.
 * For lines the rows are the source: after each change UpdateEventDataQuestions writes the whole
 * list anew from them. For choices the event is the source: each row points into its list, so
 * whatever replaces that list must go through ReplaceAsks, which hands out the new places. Load
 * may be called again, and clears the old rows first.
 */
#include "levels/editor/event_page.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/controls/scroll_view.h"
#include "kit/dialogs/dialog_services.h"
#include "levels/editor/filtered_text.h"
#include "levels/model/level_text.h"

using namespace engine;

namespace {

void Refuse(std::string tip) { DialogServices::Instance().ShowTip(std::move(tip)); }

}  // namespace

void CustomEventEditorEventPageUI::OnCreate() {
  using Self = CustomEventEditorEventPageUI;
  EventNameText->OnChanged.Subscribe(
      *this, [this] { CustomEventJsonData->ChagenEventName(EventData->EventStruct, FilteredText(*EventNameText)); });
  RemoveEventButton->OnClick.Subscribe(*this, [this] { OnRemoveEvent(*this); });
  ExpendButton->OnClick.Subscribe(*this, [this] { SetExpandState(!expanded_); });
  AddNarrationButton->OnClick.Subscribe(*this, [this] { AddTalk("点击编辑旁白", TalkLine::Narrator); });
  AddEnemyButton->OnClick.Subscribe(*this, [this] { AddTalk("点击编辑对话", TalkLine::Relative); });
  AddSelfButton->OnClick.Subscribe(*this, [this] { AddTalk("点击编辑对话", TalkLine::Player); });
  AddAskButton->OnClick.Subscribe(*this, &Self::AddAsk);
  DragShowPanel->OnDropped.Subscribe(*this, &Self::MoveTalk);
}

void CustomEventEditorEventPageUI::Load(std::shared_ptr<LevelModel> level, std::shared_ptr<::EventData> event) {
  for (const auto& row : std::exchange(TalkItemUIs, {})) row->GetNode().DestroyNow();
  for (const auto& row : std::exchange(AskItemUIs, {})) row->GetNode().DestroyNow();
  CustomEventJsonData = std::move(level);
  EventData = std::move(event);
  SetExpandState(true);
  EventNameText->SetTextWithoutNotice(EventData->EventStruct.Name);
  for (const TalkLine& line : EventData->Questions()) {
    // A speaker without a pattern gets no row.
    if (const TalkRow* pattern = TalkPattern(line.speaker)) AddTalkItem(*pattern, line.key, line.speaker);
  }
  // By reference, because the row keeps the address; a copy would be gone after the loop step.
  for (::EventData::Ask& ask : EventData->AskCollection()) AddAskItem(ask);
  UpdateBriefMsgText();
}

void CustomEventEditorEventPageUI::ShowPlace(std::size_t index, bool isReached) {
  // The index counts from 0: 0 is the opening event, and 2 shows as number 3.
  PlaceText->SetText(index == 0 ? "开场事件" : fmt::format("事件 {}", index + 1));
  UnreachedWarning->SetActive(!isReached);
}

void CustomEventEditorEventPageUI::SetExpandState(bool expanded) {
  expanded_ = expanded;
  ExpendImage->SetSprite(expanded ? ExpendedSprite : DisplayedSprite);
  for (const Ref<Node>& part : {ShowTalkContent, ActionPanel, ShowAskContent, Ref(AddAskButton->GetNode())}) {
    part->SetActive(expanded);
  }
  // The summary stands in for the parts above, so exactly one of the two is seen.
  BriefMsgText->GetNode().SetActive(!expanded);
}

// A choice "A" that leads to an event named "B" adds "[A]->B". Choices with no link, or with an id
// that the model does not find, are left out.
void CustomEventEditorEventPageUI::UpdateBriefMsgText() {
  std::string links;
  for (const ::EventData::Ask& ask : EventData->AskCollection()) {
    const auto next = ask.NextEventID.empty() ? nullptr : CustomEventJsonData->GetEventData(ask.NextEventID);
    if (next) links += fmt::format("[{}]->{}", ask.AskTitle, next->EventStruct.Name);
  }
  BriefMsgText->SetText(links.empty() ? "" : "链接事件:\r\n" + links);
  Refrash();
}

// --- Lines ---

const TalkRow* CustomEventEditorEventPageUI::TalkPattern(int type) const {
  // Null for an unknown speaker, which Load tests for. AddTalk does not, as its callers pass just
  // the three kinds named here.
  switch (type) {
    case TalkLine::Player: return SelfTalkItemTemplate.Get();
    case TalkLine::Relative: return EnemyTalkItemTemplate.Get();
    case TalkLine::Narrator: return NarrationTalkItemTemplate.Get();
    default: return nullptr;
  }
}

void CustomEventEditorEventPageUI::AddTalk(const std::string& text, int type) {
  AddTalkItem(*TalkPattern(type), text, type);
  // Loading calls AddTalkItem alone, so the event is written only when the player adds a line.
  UpdateEventDataQuestions();
  if (auto* scroll = GetNode().GetInParents<ScrollView>()) scroll->Reveal(*ActionPanel);
}

void CustomEventEditorEventPageUI::AddTalkItem(const TalkRow& pattern, const std::string& text, int type) {
  if (std::ssize(TalkItemUIs) >= MaxTalks) return Refuse("一个事件最多只能添加十五条对话");
  TalkRow& row = Instantiate(pattern, ShowTalkContent.Get());
  // The event stores escaped text and the row shows it plain; UpdateEventDataQuestions escapes it
  // again. Set before subscribing, so that filling the row does not write to the event.
  row.Item->SetText(LevelText::UnescapeLine(text), type);
  row.OnTextChanged.Subscribe(*this, &CustomEventEditorEventPageUI::UpdateEventDataQuestions);
  // The captured reference is to the row component and not to an element of TalkItemUIs, so it
  // holds when the list grows or is reordered.
  row.RemoveButton->OnClick.Subscribe(*this, [this, &row] { RemoveTalk(row); });
  DragShowPanel->Watch(row);
  TalkItemUIs.emplace_back(row);
}

void CustomEventEditorEventPageUI::RemoveTalk(TalkRow& row) {
  // Must precede the rewrite below, which reads every row in the list.
  std::erase(TalkItemUIs, Ref(row));
  row.GetNode().DestroyNow();
  UpdateEventDataQuestions();
}

void CustomEventEditorEventPageUI::MoveTalk(TalkRow& row, TalkRow& target) {
  // The target's place is taken before the row leaves the list. In A B C D, A dropped on C finds
  // 2, and B C D becomes B C A D; D dropped on B finds 1 and gives A D B C. Either way the row
  // ends where the target was. A row dropped on itself stays put.
  const auto index = std::ranges::find(TalkItemUIs, Ref(target)) - TalkItemUIs.begin();
  if (index == std::ssize(TalkItemUIs)) return;
  std::erase(TalkItemUIs, Ref(row));
  TalkItemUIs.emplace(TalkItemUIs.begin() + index, row);
  // Moves the node as well, so that the screen shows the order of the list.
  row.GetNode().SetSiblingIndex(target.GetNode().SiblingIndex());
  UpdateEventDataQuestions();
}

void CustomEventEditorEventPageUI::UpdateEventDataQuestions() {
  std::vector<TalkLine> lines;
  // The order of the rows becomes the order of the lines, so adding, removing and moving all come
  // down to this one rewrite.
  for (const auto& row : TalkItemUIs) lines.push_back({row->Item->TalkType, LevelText::EscapeLine(row->Item->Text)});
  EventData->UpdateQuestion(std::move(lines));
  Refrash();
}

// --- Choices ---

void CustomEventEditorEventPageUI::AddAsk() {
  if (std::ssize(AskItemUIs) >= MaxAsks) return Refuse("最多有4个选项");
  std::vector<::EventData::Ask> asks(EventData->AskCollection().begin(), EventData->AskCollection().end());
  asks.emplace_back(*EventData, "点击编辑选项^^^^^^", "");
  // Rebinds the existing rows, of which there is one fewer than choices at this point. The new row
  // comes after that and must take its choice from the event's list, since the local one has been
  // moved away.
  ReplaceAsks(std::move(asks));
  AddAskItem(EventData->AskCollection().back());
  Refrash();
  if (auto* scroll = GetNode().GetInParents<ScrollView>()) scroll->Reveal(AddAskButton->GetNode());
}

void CustomEventEditorEventPageUI::AddAskItem(::EventData::Ask& ask) {
  ChoiceRow& row = Instantiate(*AskItemTemplate, ShowAskContent.Get());
  // Comes before the subscriptions, so that what loading changes is not taken for the player's
  // doing.
  row.Load(CustomEventJsonData, ask);
  row.OnChanged.Subscribe(*this, &CustomEventEditorEventPageUI::UpdateBriefMsgText);
  row.OnTalentChosen.Subscribe(*this, [this, &row] { KeepOneAskOpen(row); });
  row.RemoveButton->OnClick.Subscribe(*this, [this, &row] { RemoveAsk(row); });
  AskItemUIs.emplace_back(row);
}

void CustomEventEditorEventPageUI::RemoveAsk(ChoiceRow& row) {
  // A choice that needs a talent may be closed to the player, so one without such a need has to
  // remain. With one free choice and two that need talents, the free one cannot be removed but
  // either of the others can. The size test lets the last choice go, for which OthersNeedTalents
  // is true with nothing to check.
  if (AskItemUIs.size() > 1 && OthersNeedTalents(row)) {
    return Refuse("<color=red>因为天赋要求,移除该项后玩家将可能无法正常进行游戏</color>");
  }
  std::erase(AskItemUIs, Ref(row));
  row.GetNode().DestroyNow();
  UpdateEventDataAsks();
}

void CustomEventEditorEventPageUI::UpdateEventDataAsks() {
  std::vector<::EventData::Ask> asks;
  // Copies every choice out before the list is replaced, since Choice() reads through a pointer
  // into that list.
  for (const auto& row : AskItemUIs) asks.push_back(row->Choice());
  ReplaceAsks(std::move(asks));
  UpdateBriefMsgText();
}

// The rows point into the event's list, so each is given its choice's new place.
void CustomEventEditorEventPageUI::ReplaceAsks(std::vector<::EventData::Ask> asks) {
  EventData->UpdateAsk(std::move(asks));
  for (std::size_t index = 0; index < AskItemUIs.size(); ++index) {
    // Matches by position: the choices must come in the order of the rows, and there must be at
    // least as many.
    AskItemUIs[index]->Rebind(EventData->AskCollection()[index]);
  }
}

// Takes back a talent that would leave every choice needing one. A lone choice has no others, so
// it can never keep a talent that is picked here. DropTalent gives no notice, so this does not set
// itself off again.
void CustomEventEditorEventPageUI::KeepOneAskOpen(ChoiceRow& changed) const {
  if (!changed.NeedsTalent() || !OthersNeedTalents(changed)) return;
  changed.DropTalent();
  Refuse("<color=red>因为天赋要求,玩家将可能无法正常进行游戏</color>");
}

bool CustomEventEditorEventPageUI::OthersNeedTalents(const ChoiceRow& row) const {
  // The row itself counts as passing, which leaves the answer to the others; without others it is
  // true.
  return std::ranges::all_of(AskItemUIs,
                             [&](const auto& other) { return other.Get() == &row || other->NeedsTalent(); });
}
