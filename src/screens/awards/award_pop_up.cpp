/*
 * Fills the three praise pop-ups and runs their closing. Each Load keeps a pointer to its subject,
 * writes the name and ends in Praise, which sets the message and triggers the animation. A click
 * on CloseRect leads to Close, which raises OnClose and then runs the queued actions.
 */
#include "screens/awards/award_pop_up.h"

#include "data/language/multilingualism.h"
#include "sim/data_controller.h"

using namespace engine;

namespace {

std::string TextOf(const std::string& key) { return Multilingualism::Instance().GetValue(key, true); }

const GameConfig& Config() { return DataController::Instance().Config(); }

}  // namespace

void AwardPopUpUI::OnCreate() { CloseRect->OnClick.Subscribe(*this, &AwardPopUpUI::Close); }

void AwardPopUpUI::Close() {
  // Taken out first, since an action may show this very pop-up again.
  const auto actions = std::exchange(afterClose_, {});
  // AwardPopUps hides the pop-up in its listener, so this must come first: an action that opens it
  // again would otherwise have its work undone.
  OnClose();
  for (const auto& action : actions) action();
}

void AwardPopUpUI::Praise(const std::string& popUpMsg, const std::string& defaultMsg) {
  SpecialTipText->SetText(popUpMsg.empty() ? defaultMsg : TextOf(popUpMsg));
  Animator->SetTrigger("Show");
}

void SpecialResultAwardUI::Load(const ::NarrationData& narrationData) {
  NarrationData = &narrationData;
  ResultNameText->SetText(TextOf(narrationData.NarrationStruct.name));
  Praise(narrationData.NarrationStruct.PopUpMsg, Config().DefaultResultMsg);
}

void SpecialNaturalGiftAwardUI::Load(const NaturalGiftData& tagData) {
  TagData = &tagData;
  const NaturalGiftStruct& row = tagData.NaturalGiftStruct;
  NaturalGiftButton->SetText(TextOf(row.Name));
  NaturalGiftButton->DataObj = TagData;
  if (const Color* color = Config().NaturalGiftQualityColors.Find(row.Quality)) NaturalGiftButton->SetColor(*color);
  Praise(row.PopUpMsg, Config().DefaultNaturalGiftMsg);
}

void AllEventPassAwardUI::Load(const ::EventData& eventData) {
  EventData = &eventData;
  // Shown as it stands, while the other two pop-ups look their names up in the language table.
  ResultNameText->SetText(eventData.EventStruct.Name);
  Praise(eventData.EventStruct.PopUpMsg, Config().DefaultAllEventMsg);
}
