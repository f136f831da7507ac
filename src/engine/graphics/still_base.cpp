#include "engine/graphics/still_base.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/frame_damage.h"

namespace engine {
namespace {

double Area(const DrawList& list, int first, int count) {
  double area = 0;
  for (int at = first; at + 2 < first + count; at += 3) {
    const Vec2 a = list.corners[at].position, b = list.corners[at + 1].position, c = list.corners[at + 2].position;
    area += std::abs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y))) / 2;
  }
  return area;
}

}  // namespace

StillBase::Plan StillBase::Follow(const DrawList& last, const DrawList& next, Vec2 screen,
                                  std::span<const Rect> damage) {
  // How many leading batches the frame has alike with the last, and what drawing them costs.
  const int alike = LeadingBatchesAlike(last, next);
  int corners = 0;
  for (int batch = 0; batch < alike; ++batch) corners += next.batches[static_cast<std::size_t>(batch)].count;
  stillFrames_ = alike == still_ ? stillFrames_ + 1 : 1;
  still_ = alike;

  // What changed under the kept picture makes it wrong; what is above it may move freely.
  if (alike < kept_) kept_ = 0;
  double damaged = 0;
  for (const Rect& area : damage) damaged += static_cast<double>(area.width) * area.height;
  const double screenArea = static_cast<double>(screen.x) * screen.y;
  const bool large = screenArea > 0 && damaged >= LargeDamage * screenArea;
  unused_ = large ? 0 : unused_ + 1;
  if (unused_ > FramesUnused) kept_ = 0;  // The picture is as large as the window; let it go when it rests.

  // Once kept, the picture serves small changes too: a copy is cheaper than the layers in any spot.
  Plan plan;
  if (!large && kept_ == 0) return plan;
  const bool movesAbove = alike < std::ssize(next.batches);
  if (large && stillFrames_ > FramesStill && alike > kept_ && movesAbove &&
      Area(next, 0, corners) >= CostlyLayers * screenArea) {
    kept_ = alike;
    plan.drawAnew = true;
  }
  plan.batches = kept_;
  for (int batch = 0; batch < kept_; ++batch) plan.corners += next.batches[static_cast<std::size_t>(batch)].count;
  return plan;
}

}  // namespace engine
