#include "engine/graphics/still_base.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool AreAlike(const DrawList& a, std::size_t batchA, int firstA, const DrawList& b, std::size_t batchB, int firstB) {
  const DrawList::Batch &one = a.batches[batchA], &other = b.batches[batchB];
  if (one.texture != other.texture || one.halvings != other.halvings || one.count != other.count) return false;
  // Pixels edited since the last frame change what the batch draws.
  if (one.texture && one.texture->EditedArea()) return false;
  return std::equal(a.corners.begin() + firstA, a.corners.begin() + firstA + one.count, b.corners.begin() + firstB);
}

double Area(const DrawList& list, int first, int count) {
  double area = 0;
  for (int at = first; at + 2 < first + count; at += 3) {
    const Vec2 a = list.corners[at].position, b = list.corners[at + 1].position, c = list.corners[at + 2].position;
    area += std::abs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y))) / 2;
  }
  return area;
}

}  // namespace

StillBase::Plan StillBase::Follow(const DrawList& next, Vec2 screen, std::span<const Rect> damage) {
  // How many leading batches the frame has alike with the last, and what drawing them costs.
  int alike = 0, corners = 0;
  if (last_.background == next.background) {
    const std::size_t common = std::min(last_.batches.size(), next.batches.size());
    while (static_cast<std::size_t>(alike) < common &&
           AreAlike(last_, static_cast<std::size_t>(alike), corners, next, static_cast<std::size_t>(alike), corners)) {
      corners += next.batches[static_cast<std::size_t>(alike)].count;
      ++alike;
    }
  }
  stillFrames_ = alike == still_ ? stillFrames_ + 1 : 1;
  still_ = alike;
  last_ = next;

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
