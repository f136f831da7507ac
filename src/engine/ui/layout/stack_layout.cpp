/*
 * Measures and places the children of a stack, one axis at a time. Wish and Arrange both begin
 * with Items, which reads the children's wishes afresh and fills in what they leave open. Wish
 * adds these up, with gaps and padding, for whoever sizes this node. Arrange then shares out the
 * room that the node really got: jointly along the direction, child by child across it.
 */
#include "engine/ui/layout/stack_layout.h"

#include "engine/ui/layout/layout_record.h"
#include "engine/ui/layout/size_fitter.h"

namespace engine {

SizeWish StackLayout::Wish(Axis axis) {
  const SizeWish total = Total(Items(axis), axis);
  const float padding = Along(Padding().Total(), axis);
  // A stack is flexible for the sake of a flexible child, not because it fills itself with whatever it holds.
  const bool fills = sizing_[static_cast<int>(axis)] == ChildSize::Fill;
  // A flexible part of -1 leaves the choice to a parent stack, which reads it as 1 under Fill and
  // as 0 otherwise.
  return {total.min + padding, total.preferred + padding, total.flexible > 0 && !fills ? total.flexible : -1};
}

void StackLayout::Arrange(Axis axis) {
  if (axis == direction_) {
    ArrangeInLine(Items(axis));
  } else {
    ArrangeAcross(Items(axis), axis);
  }
}

std::vector<StackLayout::Item> StackLayout::Items(Axis axis) const {
  std::vector<Item> items;
  items.reserve(GetNode().Children().size());
  for (Node* child : LaidOutChildren()) items.push_back({child, ReadWish(*child, axis)});
  return items;
}

SizeWish StackLayout::ReadWish(Node& child, Axis axis) const {
  const ChildSize sizing = sizing_[static_cast<int>(axis)];
  const SizeFitter* fitter = LayoutRecord::Of(child).fitter.Get();
  const bool fitted = fitter && fitter->Fits(axis);
  const float own = std::max(Along(child.Size(), axis), 0.0F);
  if (sizing == ChildSize::Own && !fitted) return {own, own, 0};

  SizeWish wish = WishOf(child, axis);
  // Zero and not negative, so that even Fill does not stretch a child that sizes itself.
  if (fitted) wish.flexible = 0;
  if (sizing == ChildSize::Own) wish.min = wish.preferred;
  if (wish.flexible < 0) wish.flexible = sizing == ChildSize::Fill ? 1 : 0;
  // The size of a child that is stretched is only what it was given last time.
  if (wish.preferred < 0) wish.min = wish.preferred = wish.flexible > 0 ? 0 : own;
  wish.min = std::max(wish.min, 0.0F);
  return wish;
}

SizeWish StackLayout::Total(const std::vector<Item>& items, Axis axis) const {
  const bool inLine = axis == direction_;
  const auto join = [inLine](float a, float b) { return inLine ? a + b : std::max(a, b); };
  // An empty stack has no gaps, and size() - 1 would wrap around.
  const float gaps = inLine && !items.empty() ? spacing_ * static_cast<float>(items.size() - 1) : 0;
  SizeWish total{gaps, gaps, 0};
  for (const auto& [node, wish] : items) {
    total = {join(total.min, wish.min), join(total.preferred, wish.preferred), join(total.flexible, wish.flexible)};
  }
  return total;
}

void StackLayout::ArrangeInLine(const std::vector<Item>& items) const {
  // Less than this is the rounding of a size that was fitted to these very children.
  constexpr float Rounding = 0.01F;
  const SizeWish total = Total(items, direction_);
  float spare = Room(direction_) - total.preferred;
  if (std::abs(spare) < Rounding) spare = 0;

  // Both totals contain the gaps, which cancel out here: only children are squeezed, not the
  // spacing.
  const float give = total.preferred - total.min;
  // The part of its own slack that each child gives up: 30 too little with 60 to give is 0.5.
  // Capped at 1, it stops at the minimum sizes, and the children then run over the end.
  const float squeeze = spare < 0 && give > 0 ? std::min(-spare / give, 1.0F) : 0;
  // A spare 90 between children of flexible 1 and 2 gives 30 per unit, so they grow by 30 and 60.
  const float growth = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;
  float offset = LeadingPadding(direction_);
  if (spare > 0 && total.flexible == 0) offset += spare * LeadingShare(align_, direction_);

  for (const auto& [node, wish] : items) {
    const float size = wish.preferred - (wish.preferred - wish.min) * squeeze + wish.flexible * growth;
    Place(*node, direction_, offset, size);
    offset += size + spacing_;
  }
}

void StackLayout::ArrangeAcross(const std::vector<Item>& items, Axis axis) const {
  const float room = std::max(Room(axis), 0.0F);
  for (const auto& [node, wish] : items) {
    // The minimum wins over the room, so a child may stick out of the stack.
    const float size = wish.flexible > 0 ? room : std::max(wish.min, std::min(wish.preferred, room));
    Place(*node, axis, LeadingPadding(axis) + (room - size) * LeadingShare(align_, axis), size);
  }
}

}  // namespace engine
