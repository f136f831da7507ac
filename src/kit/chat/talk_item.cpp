/*
 * Puts text into a chat bubble and reveals it, at once or through a job.
 */
#include "kit/chat/talk_item.h"

using namespace engine;

void TalkItemUI::SetText(std::string text, int talkType) {
  Text = text;
  TalkType = talkType;
  SpeedFunc = nullptr;
  SetReadsTags(false);
  ValueText->SetText(std::move(text));
  Group->SetAlpha(1);
}

void TalkItemUI::SetText(std::string text, Speed speedFunc) {
  ValueText->SetText(std::move(text));
  SpeedFunc = std::move(speedFunc);
  StartJob("FadeIn", FadeIn());
}

Job TalkItemUI::FadeIn() {
  constexpr float SharePerFrame = 0.15F, OpaqueEnough = 0.95F;
  co_await NextFrame();
  while (Group->Alpha() < OpaqueEnough) {
    // Closes a share of the remaining gap: at speed 1, alpha runs 0, 0.15, 0.2775 and passes 0.95
    // on the 19th step.
    Group->SetAlpha(Lerp(Group->Alpha(), 1.0F, SpeedFunc ? SharePerFrame * SpeedFunc() : 1));
    co_await NextFrame();
  }
}
