/*
 * Shows a waiting text through a job that rewrites it until Hidden stops it.
 */
#include "kit/dialogs/mask_tip.h"

using namespace engine;

void MaskTipUI::Show(std::string tipStr) { StartJob("Dots", DotsTask(std::move(tipStr))); }

void MaskTipUI::Hidden() {
  StopJob("Dots");
  TipText->SetText("");
}

Job MaskTipUI::DotsTask(std::string tipStr) {
  constexpr int MostDots = 5;
  constexpr float SecondsPerDot = 0.5F;
  // Goes from 0 to 5 dots and starts over, six steps in 3 seconds.
  for (int dots = 0;; dots = dots < MostDots ? dots + 1 : 0) {
    TipText->SetText(tipStr + std::string(dots, '.'));
    co_await Seconds(SecondsPerDot);
  }
}
