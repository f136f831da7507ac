#include "engine/graphics/opaque_cover.h"

#include <algorithm>
#include <cmath>

namespace engine {

OpaqueTexels::OpaqueTexels(const Picture& pixels) : size_(pixels.Width(), pixels.Height()) {
  if (pixels.IsEmpty()) return;
  blocks_ = (size_ + (Block - 1)) / Block;
  seeThrough_.assign(static_cast<std::size_t>((blocks_.x + 1) * (blocks_.y + 1)), 0);
  const auto at = [this](int x, int y) -> int& {
    return seeThrough_[static_cast<std::size_t>(y * (blocks_.x + 1) + x)];
  };
  int total = 0;
  for (int by = 0; by < blocks_.y; ++by) {
    for (int bx = 0; bx < blocks_.x; ++bx) {
      bool opaque = true;
      for (int y = by * Block; opaque && y < std::min((by + 1) * Block, size_.y); ++y) {
        for (int x = bx * Block; opaque && x < std::min((bx + 1) * Block, size_.x); ++x)
          opaque = pixels.At(x, y).a == 255;
      }
      total += opaque ? 0 : 1;
      at(bx + 1, by + 1) = at(bx, by + 1) + at(bx + 1, by) - at(bx, by) + (opaque ? 0 : 1);
    }
  }
  whole_ = total == 0;
  if (whole_) seeThrough_.clear();
}

int OpaqueTexels::Count(glm::ivec2 from, glm::ivec2 to) const {
  const auto at = [this](int x, int y) { return seeThrough_[static_cast<std::size_t>(y * (blocks_.x + 1) + x)]; };
  return at(to.x + 1, to.y + 1) - at(from.x, to.y + 1) - at(to.x + 1, from.y) + at(from.x, from.y);
}

bool OpaqueTexels::Covers(Vec2 low, Vec2 high) const {
  if (whole_) return true;
  if (seeThrough_.empty() || !(low.x <= high.x && low.y <= high.y)) return false;
  // Linear filtering reads the texel on either side of a sample's place; one more on each side is for rounding. The
  // picture's edge is clamped to.
  const Vec2 size(size_);
  const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(low * size - 1.5F)), glm::ivec2(0), size_ - 1);
  const glm::ivec2 last = glm::clamp(glm::ivec2(glm::floor(high * size + 1.5F)), glm::ivec2(0), size_ - 1);
  return Count(first / Block, last / Block) == 0;
}

void CoveredCells::Reset(glm::ivec2 screen) {
  screen_ = glm::max(screen, glm::ivec2(0));
  cells_ = (screen_ + (Cell - 1)) / Cell;
  covered_.assign(static_cast<std::size_t>(cells_.x * cells_.y), false);
  any_ = false;
}

void CoveredCells::Cover(std::span<const DrawList::Corner, 3> triangle) {
  const Vec2 a = triangle[0].position, b = triangle[1].position, c = triangle[2].position;
  const float turn = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (turn == 0 || cells_.x == 0) return;
  const float sign = turn > 0 ? 1.0F : -1.0F;
  // On the inner side of all three edges, or on one: the pixels' centres then lie strictly inside.
  const auto inside = [&](Vec2 p) {
    const auto side = [&](Vec2 from, Vec2 to) {
      return sign * ((to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x));
    };
    return side(a, b) >= 0 && side(b, c) >= 0 && side(c, a) >= 0;
  };
  const Vec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
  const glm::ivec2 first = glm::max(glm::ivec2(glm::ceil(low / static_cast<float>(Cell))), glm::ivec2(0));
  const glm::ivec2 last = glm::min(glm::ivec2(glm::floor(high / static_cast<float>(Cell))), cells_) - 1;
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec2 from = Vec2(x, y) * static_cast<float>(Cell);
      const Vec2 to = glm::min(from + static_cast<float>(Cell), Vec2(screen_));
      if (inside(from) && inside(to) && inside({from.x, to.y}) && inside({to.x, from.y})) {
        covered_[static_cast<std::size_t>(y * cells_.x + x)] = true;
        any_ = true;
      }
    }
  }
}

std::vector<Rect> CoveredCells::Uncovered() const {
  std::vector<Rect> rects;
  std::vector<std::size_t> open;  // Of `rects`, those that reach the row below the one in hand.
  std::vector<std::size_t> next;
  for (int y = 0; y < cells_.y; ++y) {
    next.clear();
    const float bottom = static_cast<float>(y * Cell), top = std::min(bottom + Cell, static_cast<float>(screen_.y));
    for (int x = 0; x < cells_.x;) {
      if (covered_[static_cast<std::size_t>(y * cells_.x + x)]) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < cells_.x && !covered_[static_cast<std::size_t>(y * cells_.x + x)]) ++x;
      const float left = static_cast<float>(start * Cell),
                  right = std::min(static_cast<float>(x * Cell), static_cast<float>(screen_.x));
      // The same run in the row below grows upwards.
      const auto same =
          std::ranges::find_if(open, [&](std::size_t at) { return rects[at].x == left && rects[at].Max().x == right; });
      if (same != open.end()) {
        rects[*same].height = top - rects[*same].y;
        next.push_back(*same);
      } else {
        next.push_back(rects.size());
        rects.push_back(Rect{left, bottom, right - left, top - bottom});
      }
    }
    std::swap(open, next);
  }
  return rects;
}

}  // namespace engine
