#pragma once

#include "engine/ui/controls/slider.h"

namespace engine {

// A slider, upright at first, whose handle is as long as the share of the content that is in view. Give it a handle
// that is stretched over its track.
class ScrollBar : public Slider {
 public:
  ScrollBar() {
    SetAxis(Axis::Vertical);
    handleShare_ = SmallestShare;
  }

  void SetShareInView(float share) {
    handleShare_ = std::clamp(share, SmallestShare, 1.0F);
    ShowValue();
  }

 private:
  static constexpr float SmallestShare = 0.08F;  // Still large enough to take hold of.
};

}  // namespace engine
