#include "engine/graphics/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Drawn by the graphics card, an edge pixel may come out a little differently than on paper.
constexpr float Margin = 1;
// Areas that come closer than this are drawn as one, which saves a call for a few pixels.
constexpr float NearEnough = 16;

// Walks the triangles of a frame with the texture that each samples.
class Triangles {
 public:
  explicit Triangles(const DrawList& list) : list_(list) {
    batchOf_.reserve(list.corners.size() / 3);
    for (int batch = 0; batch < std::ssize(list.batches); ++batch)
      batchOf_.insert(batchOf_.end(), list.batches[batch].count / 3, batch);
  }

  std::ptrdiff_t Count() const { return std::ssize(batchOf_); }
  const DrawList::Corner* Corners(std::ptrdiff_t triangle) const { return list_.corners.data() + 3 * triangle; }
  const DrawList::Batch& Batch(std::ptrdiff_t triangle) const { return list_.batches[batchOf_[triangle]]; }

 private:
  const DrawList& list_;
  std::vector<int> batchOf_;
};

bool AreAlike(const Triangles& a, std::ptrdiff_t i, const Triangles& b, std::ptrdiff_t j) {
  const DrawList::Batch &batchA = a.Batch(i), &batchB = b.Batch(j);
  return batchA.texture == batchB.texture && batchA.halvings == batchB.halvings &&
         std::equal(a.Corners(i), a.Corners(i) + 3, b.Corners(j));
}

Rect Union(const Rect& a, const Rect& b) {
  return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

Rect Widened(const Rect& rect, float by) { return Rect::FromCorners(rect.Min() - by, rect.Max() + by); }

}  // namespace

Rect TriangleBounds(const DrawList::Corner* first) {
  const Vec2 low = glm::min(first[0].position, glm::min(first[1].position, first[2].position));
  const Vec2 high = glm::max(first[0].position, glm::max(first[1].position, first[2].position));
  return Rect::FromCorners(low, high);
}

int LeadingBatchesAlike(const DrawList& shown, const DrawList& next) {
  if (shown.background != next.background) return 0;
  const Triangles before(shown), after(next);
  const std::size_t common = std::min(shown.batches.size(), next.batches.size());
  std::ptrdiff_t triangle = 0;
  std::size_t batch = 0;
  for (; batch < common; ++batch) {
    const DrawList::Batch& one = next.batches[batch];
    if (one.count != shown.batches[batch].count || (one.texture && one.texture->EditedArea())) break;
    const std::ptrdiff_t end = triangle + one.count / 3;
    while (triangle < end && AreAlike(before, triangle, after, triangle)) ++triangle;
    if (triangle < end) break;
  }
  return static_cast<int>(batch);
}

std::vector<Rect> FrameDamage::Whole(Vec2 screen) { return {Rect::FromCorners({0, 0}, screen)}; }

std::vector<Rect> FrameDamage::Between(const DrawList& shown, const DrawList& next, Vec2 screen) {
  if (shown.background != next.background) return Whole(screen);
  const Triangles before(shown), after(next);
  const std::ptrdiff_t common = std::min(before.Count(), after.Count());
  std::ptrdiff_t start = 0, end = 0;  // Alike from the start, and from the end.
  while (start < common && AreAlike(before, start, after, start)) ++start;
  while (end < common - start && AreAlike(before, before.Count() - 1 - end, after, after.Count() - 1 - end)) ++end;

  FrameDamage damage(screen);
  if (before.Count() == after.Count()) {
    for (std::ptrdiff_t i = start; i < after.Count() - end; ++i) {
      if (AreAlike(before, i, after, i)) continue;
      damage.Add(TriangleBounds(before.Corners(i)));
      damage.Add(TriangleBounds(after.Corners(i)));
    }
  } else {
    for (std::ptrdiff_t i = start; i < before.Count() - end; ++i) damage.Add(TriangleBounds(before.Corners(i)));
    for (std::ptrdiff_t i = start; i < after.Count() - end; ++i) damage.Add(TriangleBounds(after.Corners(i)));
  }
  for (std::ptrdiff_t i = 0; i < after.Count(); ++i) {
    const DrawList::Batch& batch = after.Batch(i);
    if (batch.texture && batch.texture->EditedArea()) damage.Add(TriangleBounds(after.Corners(i)));
  }
  return damage.Finish();
}

void FrameDamage::Add(Rect bounds) {
  bounds = Widened(bounds, Margin).Intersection(Rect::FromCorners({0, 0}, screen_));
  if (bounds.IsEmpty() || !std::isfinite(bounds.width) || !std::isfinite(bounds.height)) return;
  // Neighbouring triangles usually belong to one picture, which so grows one area.
  for (Rect& area : areas_) {
    if (Widened(area, NearEnough).Overlaps(bounds)) return void(area = Union(area, bounds));
  }
  areas_.push_back(bounds);
  if (std::ssize(areas_) > 4 * MostAreas) MergeDownTo(MostAreas);
}

void FrameDamage::MergeDownTo(int count) {
  // The two whose union covers least that neither covered go together first: twinkles scattered along the top and
  // the bottom of the screen so stay two strips, and the still middle is not drawn again.
  const auto area = [](const Rect& rect) { return static_cast<double>(rect.width) * rect.height; };
  while (std::ssize(areas_) > count) {
    std::size_t bestI = 0, bestJ = 1;
    double bestWaste = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < areas_.size(); ++i) {
      for (std::size_t j = i + 1; j < areas_.size(); ++j) {
        const double waste = area(Union(areas_[i], areas_[j])) - area(areas_[i]) - area(areas_[j]);
        if (waste < bestWaste) bestWaste = waste, bestI = i, bestJ = j;
      }
    }
    areas_[bestI] = Union(areas_[bestI], areas_[bestJ]);
    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(bestJ));
  }
}

std::vector<Rect> FrameDamage::Finish() {
  // Growing, an area may have come to touch another.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < areas_.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < areas_.size() && !merged; ++j) {
        if (!Widened(areas_[i], NearEnough).Overlaps(areas_[j])) continue;
        areas_[i] = Union(areas_[i], areas_[j]);
        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  MergeDownTo(MostAreas);
  // Whole pixels, out to the edges of all that is touched.
  for (Rect& area : areas_) area = Rect::FromCorners(glm::floor(area.Min()), glm::ceil(area.Max()));
  return std::move(areas_);
}

}  // namespace engine
