/*
 * Fills a choice button and keeps its lock, tip and mark in step with the choice. Set stores the
 * choice, works out NeedTip and has ShowLocked draw what IsLocked then says; SetLookedAd lifts the
 * lock and runs Set again. In the level editor, `edited_` decides whether the two setters write to
 * the choice or just to the button.
 */
#include "kit/chat/ask_item.h"

#include <fmt/format.h>

#include "data/language/multilingualism.h"
#include "engine/core/utf.h"
#include "engine/text/graphemes.h"
#include "kit/sound/click_button_play_on_shot_sound.h"
#include "sim/data_controller.h"

using namespace engine;

void AskItemUI::OnCreate() {
  // The item passes itself along, so a listener can read Ask and Transfer from it.
  SelfButton->OnClick.Subscribe(*this, [this] { OnClick(*this); });
  for (const Ref<Button>& unlock : {AdUnlockButton, AdUnlockButton1}) {
    unlock->OnClick.Subscribe(*this, [this] { OnClickAdUnlock(*this); });
  }
}

void AskItemUI::SetTextWithEllipsis(Text& text, const std::string& content) {
  SettleLayout();  // A new button has no width yet.
  const std::size_t visible = text.LayOut(content).VisibleCount();
  // `visible` is unsigned, so the zero test also keeps `visible - 1` from wrapping round. With 10
  // units and 6 visible, 5 are asked of GraphemePrefix and "…" takes the last place.
  const bool cut = visible > 0 && visible < Utf16Length(content);
  text.SetText(cut ? GraphemePrefix(content, visible - 1) + "…" : content);
}

std::string AskItemUI::KeepGaugesWhole(std::string_view hint) {
  constexpr char16_t WordJoiner = u'\u2060';
  const auto isArrow = [](char16_t unit) { return unit >= u'\u2190' && unit <= u'\u21FF'; };
  const auto isSpace = [](char16_t unit) { return unit == u' ' || unit == u'\n' || unit == u'\u3000'; };
  const std::u16string units = ToUtf16(hint);
  std::u16string kept;
  for (std::size_t begin = 0; begin < units.size();) {
    std::size_t end = begin;
    while (end < units.size() && !isSpace(units[end])) ++end;
    const std::u16string_view word = std::u16string_view(units).substr(begin, end - begin);
    // Only a word that ends in an arrow is joined: "心情↓↓" gets three joiners between its four
    // characters, while ordinary words may still break.
    const bool gauge = !word.empty() && isArrow(word.back());
    for (std::size_t i = 0; i < word.size(); ++i) {
      // A joiner before a low surrogate would tear a pair apart.
      if (gauge && i > 0 && !IsLowSurrogate(word[i])) kept += WordJoiner;
      kept += word[i];
    }
    // Spaces are copied as they are, and stay the places where a line may break. Each round uses
    // up a word or a space, so the loop ends.
    for (begin = end; begin < units.size() && isSpace(units[begin]); ++begin) kept += units[begin];
  }
  return ToUtf8(kept);
}

void AskItemUI::Set(const EventData::Ask& ask, std::shared_ptr<ITransfer> transfer) {
  Ask = &ask;
  Transfer = std::move(transfer);
  // Must come before ShowLocked, since IsLocked reads it. A choice without a trigger is open.
  NeedTip = ask.AskTriggerParam && !ask.AskTriggerParam->CheckPass(Transfer.get());
  ShowLocked(IsLocked());

  const FileData& save = DataController::Instance().FileData();
  if (save.GameCount == 0) AdUnlockButton1->GetNode().SetActive(false);
  SelectedImage->GetNode().SetActive(save.IsSelectedAsk(ask));

  const Multilingualism& texts = Multilingualism::Instance();
  TipText->SetText(KeepGaugesWhole(texts.GetValue(ask.AskTip, true)));
  TipText->GetNode().SetActive(true);
  // The title goes last: the tip and the padlock share its row, and the room they leave decides
  // where it is cut.
  SetTextWithEllipsis(*ValueText, texts.GetValue(ask.AskTitle, true));
}

void AskItemUI::Set(const std::string& showTitle, std::shared_ptr<ITransfer> transfer) {
  Ask = nullptr;
  Transfer = std::move(transfer);
  NeedTip = false;
  ShowTitleOnly();
  SetTextWithEllipsis(*ValueText, showTitle);
}

void AskItemUI::SetLookedAd() {
  LookedAd = true;
  // Without a choice the flag is just kept, and counts at the next Set.
  if (Ask) Set(*Ask, Transfer);
}

void AskItemUI::SetClicksAloud() {
  SelfButton->GetNode().GetOrAdd<ClickButtonPlayOnShotSound>().ClickSound =
      ClickButtonPlayOnShotSound::ClickSoundType::Click;
}

void AskItemUI::ShowLocked(bool locked) {
  NeedAdTip = locked;
  BGImage->SetSprite(locked ? NeedTip_BGSprite : DontTip_BGSprite);
  ValueText->SetColor(locked ? NeedTip_TextColor : DontTip_TextColor);
  AdUnlockButton->GetNode().SetActive(locked);
}

void AskItemUI::ShowTitleOnly() {
  ShowLocked(false);
  TipText->SetText("");
  TipText->GetNode().SetActive(false);
  SelectedImage->GetNode().SetActive(false);
}

void AskItemUI::EditorSet(EventData::Ask& ask) {
  // Null while the fields are loaded, so that the setters below don't write the trigger, tip and
  // title back into the choice they come from.
  edited_ = nullptr;
  Ask = &ask;
  Transfer = nullptr;
  ShowTitleOnly();
  const std::vector<int> required =
      ask.AskTriggerParam ? ask.AskTriggerParam->GetEqualsProperties() : std::vector<int>();
  // The editor shows one talent: of several required ids the first is taken, and 0 stands for
  // none.
  SetEditorUseNaturalGiftId(required.empty() ? 0 : required.front());
  SetEditorTitle(ask.AskTitle);
  edited_ = &ask;
}

void AskItemUI::SetEditorUseNaturalGiftId(int id) {
  _EditorUseNaturalGiftId = id;
  if (!edited_) return;
  const NaturalGiftData* talent = id > 0 ? DataController::Instance().Tables().NaturalGiftDataDic.Find(id) : nullptr;
  // Id 12, if the table has it, gives the trigger "[12]=1". An id that is not found empties both
  // the trigger and the tip, so the two stay together.
  edited_->UpdateAskTrigger(talent ? fmt::format("[{}]=1", id) : "");
  edited_->UpdateAskTip(talent ? "需要[" + talent->NaturalGiftStruct.Name + "]" : "");
}

void AskItemUI::SetEditorTitle(std::string title) {
  _EditorTitle = std::move(title);
  // Only the button's text is cut to fit; the field and the choice keep the full title.
  SetTextWithEllipsis(*ValueText, _EditorTitle);
  if (edited_) edited_->UpdateAskTitle(_EditorTitle);
}
