#pragma once

#include <array>

#include "engine/ui/layout/layout.h"

namespace engine {

// Overrules what its node would otherwise wish, or takes the node out of its parent's layout.
class LayoutElement : public Component {
 public:
  // Negative values leave that part of the wish alone. A preferred size without a minimum is rigid.
  void SetWish(Axis axis, SizeWish wish);
  void SetWidth(SizeWish wish) { SetWish(Axis::Horizontal, wish); }
  void SetHeight(SizeWish wish) { SetWish(Axis::Vertical, wish); }
  // Exactly this size, never stretched.
  void SetFixedSize(Vec2 size);
  // Caps the preferred size: a bubble hugs a short text and wraps a long one at this width.
  void SetMaxPreferred(Axis axis, float max);

  bool IsIgnored() const { return ignored_; }
  void SetIgnored(bool ignored);

  SizeWish Amend(SizeWish wish, Axis axis) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::array<SizeWish, 2> wishes_;
  Vec2 maxPreferred_{-1};
  bool ignored_ = false;
};

}  // namespace engine
