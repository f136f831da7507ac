/*
 * Holds a node's own size settings and lays them over the wish that WishOf has gathered. Enabling
 * it enters it in the node's LayoutRecord, where WishOf and the parent's group find it.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/ui/layout/layout_record.h"

namespace engine {

void LayoutElement::SetWish(Axis axis, SizeWish wish) {
  if (std::exchange(wishes_[static_cast<int>(axis)], wish) != wish) MarkLayoutDirty(GetNode());
}

void LayoutElement::SetFixedSize(Vec2 size) {
  // No minimum is needed, since Amend copies the preferred size into it.
  SetWidth({.preferred = size.x, .flexible = 0});
  SetHeight({.preferred = size.y, .flexible = 0});
}

void LayoutElement::SetMaxPreferred(Axis axis, float max) {
  if (std::exchange(Along(maxPreferred_, axis), max) != max) MarkLayoutDirty(GetNode());
}

void LayoutElement::SetIgnored(bool ignored) {
  if (std::exchange(ignored_, ignored) != ignored) MarkLayoutDirty(GetNode());
}

// The order sets the precedence. A wish of 300 under a cap of 200 becomes 200 for both minimum and
// preferred, but an own minimum of 250 comes after the cap, and WishOf then raises the preferred
// size to 250.
SizeWish LayoutElement::Amend(SizeWish wish, Axis axis) const {
  const SizeWish& own = wishes_[static_cast<int>(axis)];
  if (own.preferred >= 0) wish.min = wish.preferred = own.preferred;
  if (const float max = Along(maxPreferred_, axis); max >= 0) {
    wish.min = std::min(wish.min, max);
    wish.preferred = std::min(wish.preferred, max);
  }
  if (own.min >= 0) wish.min = own.min;
  if (own.flexible >= 0) wish.flexible = own.flexible;
  return wish;
}

void LayoutElement::OnEnable() {
  LayoutRecord::Of(GetNode()).element = this;
  MarkLayoutDirty(GetNode());
}

void LayoutElement::OnDisable() {
  LayoutRecord::Of(GetNode()).element = nullptr;
  MarkLayoutDirty(GetNode());
}

}  // namespace engine
