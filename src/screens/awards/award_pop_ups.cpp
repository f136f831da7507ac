/*
 * Opens one of three pop-ups on its subject and restores the screen when it closes. The Show
 * overloads share Open, and the OnClose handlers share Close, which undoes what Open did to the
 * node, the screen state and the effects. The caller's callback runs after that.
 */
#include "screens/awards/award_pop_ups.h"

#include "screens/awards/award_effects.h"
#include "screens/shell/screen_shell.h"

namespace {

template <class PopUp, class Subject>
void Open(ScreenShell& shell, PopUp& popUp, UIStateType state, const Subject& subject, AwardPopUps::Video video,
          AwardPopUps::Closed<PopUp> onClose) {
  popUp.GetNode().SetActive(true);
  popUp.GetNode().MoveToFront();
  popUp.ShareVideo = video.share;
  popUp.VideoPath = std::move(video.path);
  popUp.Load(subject);
  // Good for one close only. If the pop-up is filled anew while it is up, the earlier callback
  // stays queued, and both run in order at the next close.
  if (onClose) popUp.AfterNextClose([&popUp, onClose = std::move(onClose)] { onClose(popUp); });

  shell.AddUIState(state);
  shell.awardEffects->ShowOn(popUp.GetNode());
}

}  // namespace

// Reaches through the three pop-up fields, so MakeView must have filled them before this runs.
void AwardPopUps::OnCreate() {
  specialResult->OnClose.Subscribe(*this, &AwardPopUps::SpecialResultAwardUI_OnClose);
  specialNaturalGift->OnClose.Subscribe(*this, &AwardPopUps::SpecialNaturalGiftAwardUI_OnClose);
  allEventPass->OnClose.Subscribe(*this, &AwardPopUps::AllEventPassAwardUI_OnClose);
}

void AwardPopUps::Close(AwardPopUpUI& popUp, UIStateType state) const {
  popUp.GetNode().SetActive(false);
  shell_->RemoveUIState(state);
  shell_->awardEffects->Clear();
}

void AwardPopUps::Show(const NarrationData& ending, Video video, Closed<SpecialResultAwardUI> onClose) {
  Open(*shell_, *specialResult, UIStateType::SpecialResultAward, ending, std::move(video), std::move(onClose));
}

void AwardPopUps::Show(const NaturalGiftData& talent, Video video, Closed<SpecialNaturalGiftAwardUI> onClose) {
  Open(*shell_, *specialNaturalGift, UIStateType::SpecialNaturalGiftAward, talent, std::move(video),
       std::move(onClose));
}

void AwardPopUps::Show(const EventData& event, Video video, Closed<AllEventPassAwardUI> onClose) {
  Open(*shell_, *allEventPass, UIStateType::AllEventPassAward, event, std::move(video), std::move(onClose));
}
