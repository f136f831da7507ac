#include "widgets/behaviours/size_followers.h"

#include "engine/ui/layout/layout.h"

namespace Corvane::StageSingleComponent {
namespace {

using namespace engine;

struct Limit {
  float At(Axis axis) const { return (followed ? Along(followed->Size(), axis) : number) + offset; }

  float& number;
  const Ref<Node>& followed;
  float offset;
};

void Follow(Node& node, const Ref<Node>& child, Axis axis, const Limit& min, const Limit& max, float rate) {
  if (!child) return;
  max.number = std::max(max.number, min.number);
  // Not a clamp: the limits may cross, and then the lower one wins.
  const float size = std::max(std::min(Along(child->Size(), axis), max.At(axis)), min.At(axis));
  Vec2 delta = node.SizeDelta();
  Along(delta, axis) = size * rate;
  node.SetSizeDelta(delta);
}

}  // namespace

void UIHeightFollowChild::OnFrame() {
  Follow(GetNode(), TargetChildRect, Axis::Vertical, {MinHeight, MinHeightFollowRect, MinOffset},
         {MaxHeight, MaxHeightFollowRect, MaxOffset}, heightRate);
}

void UIWidthFollowChild::OnFrame() {
  Follow(GetNode(), TargetChildRect, Axis::Horizontal, {MinWidth, MinWidthFollowRect, MinOffset},
         {MaxWidth, MaxWidthFollowRect, MaxOffset}, widthRate);
}

}  // namespace Corvane::StageSingleComponent
