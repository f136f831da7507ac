/*
 * Shows fast-forward as on or off and runs the arrow pictures while it is on; a click changes
 * nothing here and is only passed on through OnClickButton.
 */
#include "screens/life/chat/skip_button.h"

#include "engine/core/time.h"

using namespace engine;

void SkipButtonUI::OnCreate() {
  SkipButton->OnClick.Subscribe(*this, [this] { OnClickButton(*this); });
}

void SkipButtonUI::SetState(bool skipState) {
  skipState_ = skipState;
  runTime_ = 0;
  setIndex_ = 0;
  OnMark->SetActive(skipState);
  if (!SkipSprites.empty()) SkipImage->SetSprite(SkipSprites.front());
}

void SkipButtonUI::SetShowState(bool showState) {
  SkipGroup->SetAlpha(showState ? 1 : 0);
  SkipGroup->SetInteractable(showState);
  SkipGroup->catchesPointer = showState;
}

void SkipButtonUI::OnFrame() {
  if (!skipState_ || SkipSprites.empty()) return;
  runTime_ += Time::Delta();
  if (runTime_ < SkipInterval) return;
  // Keeps the overshoot, so the pace stays even over frames of uneven length.
  runTime_ -= SkipInterval;
  setIndex_ = (setIndex_ + 1) % SkipSprites.size();
  SkipImage->SetSprite(SkipSprites[setIndex_]);
}
