/*
 * Draws one heart of a gauge as two halves, lit at values of 1 and 2. Load picks sprites and
 * colours for the value type from the config and sets the first value without animation. After
 * that UpdateValue fades in what was gained and pops the heart, while a loss shows at once.
 */
#include "screens/life/stage/gauge_heart.h"

#include <fmt/format.h>

#include "data/loading/ab_loader.h"
#include "sim/data_controller.h"
#include "ui_anim/tween/shortcuts.h"

using namespace engine;
using namespace Corvane::Tween;
using Custom::TweenerGraphicExtend::DoAlpha;
using Custom::TweenerTransformExtend::DoScale;

HpSet HpSetOf(RelativeValueType type) {
  const auto& sets = DataController::Instance().Config().LevelPropertyToHpSetDic;
  if (const HpSet* set = sets.Find(static_cast<int>(type))) return *set;
  // A type without a set borrows the config's first one.
  return sets.empty() ? HpSet() : sets.begin()->second;
}

SpritePtr HpSprite(const HpSet& set, std::string_view part) {
  if (set.name.empty()) return nullptr;
  return ABLoader::Instance().GetAsset<Sprite>(fmt::format("HP/{}_{}", set.name, part), AssetBundleType::Other);
}

void RelativeTemplateHeartUI::Load(RelativeValueType relativeValueType, int value) {
  const HpSet set = HpSetOf(relativeValueType);
  hpColor_ = set.color;
  IconImage->SetSprite(HpSprite(set, "back"));
  BoxImage->SetSprite(HpSprite(set, "box"));
  LeftImage->SetSprite(HpSprite(set, "left"));
  RightImage->SetSprite(HpSprite(set, "right"));
  IconImage->SetColor(set.backColor);
  LeftImage->SetColor(hpColor_);
  RightImage->SetColor(hpColor_);
  UpdateValue(value, true);
}

void RelativeTemplateHeartUI::UpdateValue(int value, bool init) {
  constexpr float FadeSeconds = 0.5F;
  const int before = std::exchange(CurrentValue, value);
  for (const auto& [half, needs] : {std::pair(LeftImage.Get(), 1), {RightImage.Get(), 2}}) {
    half->GetNode().SetActive(value >= needs);
    // Only a half that was just gained fades in: from 1 to 2 that is the right one, from 0 to 2
    // both.
    if (init || before >= needs || value < needs) continue;
    half->SetColor(hpColor_.WithAlpha(0));
    DoAlpha(*half, 0, 1, FadeSeconds);
  }
  if (!init && value > before) Pop();
}

void RelativeTemplateHeartUI::Pop(float delay) {
  constexpr float Seconds = 0.3F;
  constexpr Vec3 Normal{1}, Large{1.5F};
  // Grows to 1.5 and returns to 1, which takes 0.6 seconds after the delay.
  Tweener<>::Sequence()
      .Append(DoScale(GetNode(), Normal, Large, Seconds).SetEase(EaseType::OutQuad))
      .Append(DoScale(GetNode(), Large, Normal, Seconds).SetEase(EaseType::InQuad))
      .SetDelay(delay);
}
