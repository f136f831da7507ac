/*
 * Moves the tray towards its place and derives the bar and the talk's height from it. AtRest
 * repeats the sums of Slide and compares exactly, so a change to one needs the same in the other.
 */
#include "screens/life/chat/auto_size_split.h"

#include <cmath>

#include "framework/scene/transform_tools.h"

using namespace engine;

void GamePanelAutoSizeSplitUI::Refrash() { Corvane::Tools::TransformTools::RefrashGroupLayout(GetNode(), 2); }

// In a panel 1000 high, a tray of 300 rests at -700 when up and at -1000, just below the edge,
// when down.
float GamePanelAutoSizeSplitUI::Target() const { return (ShowAsk ? AskTrank->Size().y : 0) - GetNode().Size().y; }

bool GamePanelAutoSizeSplitUI::AtRest() const {
  if (!TalkTrans || !SolidTrans || !AskTrank) return true;
  const float y = AskTrank->AnchoredPosition().y, barTop = y + SolidTrans->Size().y;
  return y == Target() && SolidTrans->AnchoredPosition() == Vec2(0, barTop) &&
         TalkTrans->SizeDelta() == Vec2(0, std::abs(barTop));
}

void GamePanelAutoSizeSplitUI::Slide(float share) {
  if (!TalkTrans || !SolidTrans || !AskTrank) return;
  constexpr float Arrived = 0.1F;  // Creeping on from here would only keep the screen redrawing.
  const float target = Target();
  float y = Lerp(AskTrank->AnchoredPosition().y, target, share);
  // Landing exactly on the target lets the comparison in AtRest succeed.
  if (std::abs(y - target) < Arrived) y = target;

  const float barTop = y + SolidTrans->Size().y;
  AskTrank->SetAnchoredPosition({0, y});
  SolidTrans->SetAnchoredPosition({0, barTop});
  TalkTrans->SetSizeDelta({0, std::abs(barTop)});
}
