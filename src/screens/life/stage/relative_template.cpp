/*
 * Keeps a row of hearts in line with one property of a life, and animates the figure and the
 * flowers thrown at the gauge. Load has to run first, since it sets the property and the life that
 * the hearts and the flowers use. A landing flower only changes the property and never touches the
 * hearts; they are redrawn when the life reports the change to OnPropertyChanged.
 */
#include "screens/life/stage/relative_template.h"

#include <algorithm>

#include "kit/look/copies.h"
#include "screens/shell/screen_shell.h"
#include "sim/data_controller.h"
#include "sim/life_course.h"
#include "sim/rules/saturate.h"
#include "ui_anim/tween/shortcuts.h"

using namespace engine;
using namespace Corvane::Tween;
using Custom::TweenerGraphicExtend::DoAlpha;
using Custom::TweenerTransformExtend::DoScale;

namespace {

constexpr int Halves = RelativeTemplateHeartUI::Halves;

// Moves one world coordinate of a node, so that each axis can have an ease of its own.
Tweener<float>& MoveAlong(Axis axis, Node& node, float from, float to, float seconds) {
  // Each update reads the position afresh and writes back one coordinate, so two of these can run
  // on the same node without undoing each other's axis.
  return Tweener<float>::Do(from, to, seconds).ListenUpdate(node, [&node, axis](Tweener<float>& tween) {
    Vec3 position = node.WorldPosition();
    position[static_cast<int>(axis)] = tween.Current();
    node.SetWorldPosition(position);
  });
}

}  // namespace

void RelativeTemplateUI::Load(RelativeValueType relativeValueType, std::shared_ptr<ITransfer> transfer) {
  ValueType = relativeValueType;
  kit::ClearCopies(*RelativeValueContent);
  HeartUIList.clear();

  // This must run while Transfer still holds the old life, or the portrait would go on listening
  // to it.
  if (Transfer) Transfer->OnPropertyChanged.UnsubscribeAll(*this);
  Transfer = std::move(transfer);
  Transfer->OnPropertyChanged.Subscribe(*this, &RelativeTemplateUI::OnPropertyChanged);

  const bool hasGauge = ValueType != RelativeValueType::None;
  RelativeValueIconImage->GetNode().SetActive(hasGauge);
  if (hasGauge) {
    RelativeValueIconImage->SetSprite(HpSprite(HpSetOf(ValueType), "name"));
    BuildHearts();
  }
  RelativeValueContent->SetActive(!HeartUIList.empty());
}

// A property of 3 gives the first heart 3 - 0, clamped to 2 halves, the second 3 - 2 = 1, and the
// third 3 - 4, clamped to 0. A negative property counts as 0.
int RelativeTemplateUI::HalvesAt(std::size_t position) const {
  const int filledBefore = static_cast<int>(position) * Halves;
  return std::clamp(std::max(Transfer->GetProperty(PropertyId()), 0) - filledBefore, 0, Halves);
}

void RelativeTemplateUI::BuildHearts() {
  constexpr int DefaultMax = 6;
  const PropertyData* property = DataController::Instance().Tables().PropertyDataDic.Find(PropertyId());
  if (!property) return;
  // Adding 1 before halving rounds an odd maximum up: 5 gives 6 / 2 = 3 hearts, and the default 6
  // gives 7 / 2 = 3. The sum saturates, so the largest int does not overflow.
  const int count = SaturatedSum(property->InitDataParam.TryGetMaxValue().value_or(DefaultMax), 1) / Halves;
  for (int i = 0; i < count; ++i) {
    RelativeTemplateHeartUI& heart = Instantiate(*RelativeTemplateHeartTemplate, RelativeValueContent.Get());
    heart.GetNode().tag = DefaultTag;
    heart.GetNode().SetActive(true);
    // The list's size is this heart's position only until the heart is appended.
    heart.Load(ValueType, HalvesAt(HeartUIList.size()));
    HeartUIList.emplace_back(heart);
  }
  FadeIn();
}

void RelativeTemplateUI::FadeIn() {
  constexpr float Seconds = 0.4F, Stagger = 0.15F;
  const auto fade = [](AlphaGroup& group, float delay) {
    // The tween waits for its delay, so alpha goes to 0 at once, or a heart would show before its
    // turn.
    group.SetAlpha(0);
    DoAlpha(group, 0, 1, Seconds).SetDelay(delay);
  };
  float delay = 0;
  fade(RelativeValueIconImage->GetNode().GetOrAdd<AlphaGroup>(), delay);
  for (const Ref<RelativeTemplateHeartUI>& heart : HeartUIList) {
    delay += Stagger;
    fade(*heart->Group, delay);
    heart->Pop(delay);
  }
}

void RelativeTemplateUI::OnPropertyChanged(ITransfer& /*transfer*/, int propertyId, int /*oldValue*/,
                                           int /*newValue*/) {
  if (propertyId != PropertyId()) return;
  for (std::size_t i = 0; i < HeartUIList.size(); ++i) HeartUIList[i]->UpdateValue(HalvesAt(i), false);
}

void RelativeTemplateUI::RedFlowerFixProperty(int fixPropertyValue, const Image& redFlowerIconImage) {
  constexpr float Flight = 0.6F, Burst = 0.5F;  // Seconds.
  constexpr float Swing = 1.2F;                 // World units to the right of the straight line.
  constexpr Vec3 BurstScale{1.5F};

  Image& image = Instantiate(redFlowerIconImage, shell->GamePanelObj.Get());
  Node& flower = image.GetNode();
  const Vec3 start = redFlowerIconImage.GetNode().WorldPosition();
  const Vec3 target = RelativeValueIconImage->GetNode().WorldPosition();
  // From x = 3 to x = 1 the flower turns at (3 + 1) / 2 + 1.2 = 3.2.
  const float turn = (start.x + target.x) / 2 + Swing;
  flower.SetWorldPosition(start);

  // The vertical move takes the full 0.6 s while the horizontal one is split at 0.3 s, which bends
  // the path. The burst runs from 0.6 to 1.1 s, and the copy is destroyed when the whole sequence
  // ends. The property changes earlier, on landing.
  Tweener<>::Sequence()
      .Insert(0, MoveAlong(Axis::Vertical, flower, start.y, target.y, Flight)
                     .SetEase(EaseType::InCubic)
                     .ListenComplete(*this, [this, fixPropertyValue] { AddToProperty(fixPropertyValue); }))
      .Insert(0, MoveAlong(Axis::Horizontal, flower, start.x, turn, Flight / 2).SetEase(EaseType::OutQuad))
      .Insert(Flight / 2, MoveAlong(Axis::Horizontal, flower, turn, target.x, Flight / 2).SetEase(EaseType::InQuad))
      .Insert(Flight, DoScale(flower, Vec3(1), BurstScale, Burst).SetEase(EaseType::OutCubic))
      .Insert(Flight, DoAlpha(image, 1, 0, Burst).SetEase(EaseType::InSine))
      .ListenComplete(flower, [&flower] { flower.Destroy(); });
}

void RelativeTemplateUI::AddToProperty(int amount) {
  GiveRedFlower({.property = PropertyId(), .redFlowerFix = amount}, *Transfer);
}

void RelativeTemplateUI::Shake(const std::string& /*showCiTiao*/) {
  if (LiHuiAnim && IsRunning()) StartJob("Shake", ShakeTask());
}

Job RelativeTemplateUI::ShakeTask() {
  LiHuiAnim->Stop();
  LiHuiAnim->Play("TemplateShakeAnim");
  // The shake lasts for the configured time, whatever the length of its clip.
  co_await Seconds(DataController::Instance().Config().TemplateShakeTime);
  LiHuiAnim->Play("TemplateNormalAnim");
}
