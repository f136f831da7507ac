/*
 * Answers two questions that spare drawing work: what a part of a picture holds, and which parts
 * of the screen are painted over. `TexelBlocks` scans the picture once into tables of running
 * sums, so that a later question about any range of blocks takes a few lookups. `CoveredCells`
 * must be given the screen's size by `Reset` before shapes are marked with `Cover`; `Uncovered`
 * then joins the unmarked cells into rectangles. Both err towards more drawing: a block or cell
 * that qualifies only in part does not count.
 */
#include "engine/graphics/opaque_cover.h"

#include <algorithm>
#include <cmath>

namespace engine {

TexelBlocks::TexelBlocks(const Picture& pixels) : size_(pixels.Width(), pixels.Height()) {
  if (pixels.IsEmpty()) return;
  // Rounded up, so that 20 texels make 3 blocks, the last only 4 texels wide.
  blocks_ = (size_ + (Block - 1)) / Block;
  const bool withColors = size_.x * size_.y <= MostTexelsForColors;
  const auto corners = static_cast<std::size_t>((blocks_.x + 1) * (blocks_.y + 1));
  seeThrough_.assign(corners, 0);
  if (withColors) {
    mixed_.assign(corners, 0), changeAcross_.assign(corners, 0), changeUp_.assign(corners, 0);
    colors_.resize(static_cast<std::size_t>(blocks_.x * blocks_.y));
  }
  const auto corner = [this](int x, int y) { return static_cast<std::size_t>(y * (blocks_.x + 1) + x); };
  const auto add = [&](std::vector<int>& sums, int bx, int by, bool counts) {
    // The sums on the left and below are added and their overlap is taken away, so blocks must
    // come row by row from the bottom, left to right. Row 0 and column 0 of the table stay zero,
    // which spares the picture's edge a special case.
    sums[corner(bx + 1, by + 1)] =
        sums[corner(bx, by + 1)] + sums[corner(bx + 1, by)] - sums[corner(bx, by)] + (counts ? 1 : 0);
  };
  int total = 0;
  for (int by = 0; by < blocks_.y; ++by) {
    for (int bx = 0; bx < blocks_.x; ++bx) {
      const Color32 first = pixels.At(bx * Block, by * Block);
      bool opaque = true, oneColor = true;
      for (int y = by * Block; y < std::min((by + 1) * Block, size_.y); ++y) {
        for (int x = bx * Block; x < std::min((bx + 1) * Block, size_.x); ++x) {
          opaque = opaque && pixels.At(x, y).a == 255;
          oneColor = oneColor && pixels.At(x, y) == first;
        }
      }
      total += opaque ? 0 : 1;
      add(seeThrough_, bx, by, !opaque);
      if (!withColors) continue;
      const auto block = [this](int x, int y) { return static_cast<std::size_t>(y * blocks_.x + x); };
      colors_[block(bx, by)] = first;
      add(mixed_, bx, by, !oneColor);
      add(changeAcross_, bx, by, bx > 0 && colors_[block(bx - 1, by)] != first);
      add(changeUp_, bx, by, by > 0 && colors_[block(bx, by - 1)] != first);
    }
  }
  whole_ = total == 0;
  // `IsOpaque` looks at `whole_` first, so the table is no longer needed.
  if (whole_) seeThrough_.clear();
}

std::optional<std::pair<glm::ivec2, glm::ivec2>> TexelBlocks::BlocksOf(Vec2 low, Vec2 high) const {
  // Written as a negation so that coordinates that are not numbers are turned away too.
  if (blocks_.x == 0 || !(low.x <= high.x && low.y <= high.y)) return std::nullopt;
  // Linear filtering reads the texel on either side of a sample's place; one more on each side is for rounding. The
  // picture's edge is clamped to.
  const Vec2 size(size_);
  // With 64 texels across, 0.25 to 0.5 becomes texels 14 to 33, and so blocks 1 to 4.
  const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(low * size - 1.5F)), glm::ivec2(0), size_ - 1);
  const glm::ivec2 last = glm::clamp(glm::ivec2(glm::floor(high * size + 1.5F)), glm::ivec2(0), size_ - 1);
  return std::pair(first / Block, last / Block);
}

int TexelBlocks::Count(const std::vector<int>& sums, glm::ivec2 from, glm::ivec2 to) const {
  // `OneColor` asks for such an empty range when its blocks form a single column or row.
  if (from.x > to.x || from.y > to.y) return 0;
  const auto at = [&](int x, int y) { return sums[static_cast<std::size_t>(y * (blocks_.x + 1) + x)]; };
  return at(to.x + 1, to.y + 1) - at(from.x, to.y + 1) - at(to.x + 1, from.y) + at(from.x, from.y);
}

bool TexelBlocks::IsOpaque(Vec2 low, Vec2 high) const {
  if (whole_) return true;
  const auto blocks = BlocksOf(low, high);
  return blocks && !seeThrough_.empty() && Count(seeThrough_, blocks->first, blocks->second) == 0;
}

std::optional<Color32> TexelBlocks::OneColor(Vec2 low, Vec2 high) const {
  const auto blocks = BlocksOf(low, high);
  // Without colour tables, as for a picture above `MostTexelsForColors`, the answer is none even
  // if it has one colour.
  if (!blocks || mixed_.empty()) return std::nullopt;
  const auto [from, to] = *blocks;
  // Each block of one colour, and none other than its neighbour on the left and below.
  if (Count(mixed_, from, to) != 0 || Count(changeAcross_, from + glm::ivec2(1, 0), to) != 0 ||
      Count(changeUp_, from + glm::ivec2(0, 1), to) != 0) {
    return std::nullopt;
  }
  // All the blocks are alike by now, so the first speaks for the rest.
  return colors_[static_cast<std::size_t>(from.y * blocks_.x + from.x)];
}

void CoveredCells::Reset(glm::ivec2 screen) {
  screen_ = glm::max(screen, glm::ivec2(0));
  // A screen 1000 pixels wide gets 32 cells, the last only 8 pixels wide.
  cells_ = (screen_ + (Cell - 1)) / Cell;
  covered_.assign(static_cast<std::size_t>(cells_.x * cells_.y), false);
  any_ = false;
}

void CoveredCells::Cover(std::span<const DrawList::Corner, 3> triangle) {
  const Vec2 a = triangle[0].position, b = triangle[1].position, c = triangle[2].position;
  // Twice the signed area: its sign lets corners in either turning direction pass the same test,
  // and zero means there is no area to cover.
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
  // Only cells within the triangle's bounds are tried: from 40 to 200 pixels, those are cells 2 to
  // 5. A narrower cell at the screen's edge is tried only if the bounds reach the end of a
  // full-sized one.
  const glm::ivec2 last = glm::min(glm::ivec2(glm::floor(high / static_cast<float>(Cell))), cells_) - 1;
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec2 from = Vec2(x, y) * static_cast<float>(Cell);
      const Vec2 to = glm::min(from + static_cast<float>(Cell), Vec2(screen_));
      // A triangle is convex, so a cell whose four corners lie inside lies inside whole.
      if (inside(from) && inside(to) && inside({from.x, to.y}) && inside({to.x, from.y})) {
        covered_[static_cast<std::size_t>(y * cells_.x + x)] = true;
        any_ = true;
      }
    }
  }
}

void CoveredCells::Cover(const Rect& rectangle) {
  if (cells_.x == 0) return;
  // The cells wholly inside; the last cell of a row or column may end at the screen's edge.
  const glm::ivec2 first = glm::max(glm::ivec2(glm::ceil(rectangle.Min() / static_cast<float>(Cell))), glm::ivec2(0));
  glm::ivec2 last = glm::ivec2(glm::floor(rectangle.Max() / static_cast<float>(Cell))) - 1;
  for (int axis = 0; axis < 2; ++axis) {
    // On a screen 1000 pixels wide, a rectangle that ends at 1000 would stop at cell 30; this
    // takes in the narrow cell 31.
    if (rectangle.Max()[axis] >= static_cast<float>(screen_[axis])) last[axis] = cells_[axis] - 1;
  }
  last = glm::min(last, cells_ - 1);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) covered_[static_cast<std::size_t>(y * cells_.x + x)] = true;
  }
  any_ = any_ || (first.x <= last.x && first.y <= last.y);
}

// Cuts each row into runs of uncovered cells and stacks equal runs of adjoining rows, so that the
// rectangles never overlap. With nothing covered, the result is one rectangle of the whole screen;
// with only the lower-left cell covered, it is the rest of the bottom row and one rectangle for
// all the rows above.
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
    // A rectangle that this row did not continue drops out here, so a later run of the same width
    // cannot grow it across the gap.
    std::swap(open, next);
  }
  return rects;
}

}  // namespace engine
