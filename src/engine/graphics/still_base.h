#pragma once

#include <span>

#include "engine/graphics/draw_list.h"

namespace engine {

// The bottom of the picture that stays as it is while something moves above it: a screen behind a pop-up whose light
// turns, say. A display draws that bottom once into a picture of its own and then copies it, every frame, instead of
// drawing all its layers again; only what moves is drawn afresh.
//
// It follows the frames and tells, for each, how many of its leading batches the kept picture stands for; the display
// hands it the frame before, which it keeps anyway. It keeps a
// bottom only when it has stood still for a few frames, when drawing it would cost more than a copy does, and when the
// frame is to be drawn over much of the screen: where frames change in small spots only, redrawing them is cheap
// enough not to hold a picture as large as the window. Once kept, the picture serves every frame until the bottom
// changes, or until only small spots have changed for a while.
class StillBase {
 public:
  static constexpr int FramesStill = 2;        // Before a bottom is kept: a list that scrolls changes every frame.
  static constexpr float CostlyLayers = 1.5F;  // Drawn over one another, in screens; a copy costs about one.
  static constexpr float LargeDamage = 0.5F;   // Of the screen, that the frame is to be drawn over.
  static constexpr int FramesUnused = 60;      // After which the kept picture is let go.

  struct Plan {
    int batches = 0;        // Of the frame, that the kept picture stands for; none when 0.
    int corners = 0;        // In those batches.
    bool drawAnew = false;  // The kept picture must first be drawn from those batches.
  };

  // `damage` is where the frame `next` is to be drawn, in pixels; `last` is the frame before it, or an empty one.
  Plan Follow(const DrawList& last, const DrawList& next, Vec2 screen, std::span<const Rect> damage);
  // The display has lost the kept picture, or never made it.
  void Forget() { kept_ = 0; }
  int Kept() const { return kept_; }

 private:
  int still_ = 0;        // Leading batches alike in the last two frames,
  int stillFrames_ = 0;  // and for how many frames in a row there were that many.
  int kept_ = 0;
  int unused_ = 0;  // Frames in a row that were drawn over a small part of the screen only.
};

}  // namespace engine
