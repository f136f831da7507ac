#include "widgets/book/book_models.h"

#include <cmath>

namespace Corvane::Book {
namespace {

using namespace engine;

constexpr float UprightCrease = 90;

Vec3 Tethered(Vec3 point, Vec3 post, float length) {
  const Vec2 away = point - post;
  const float distance = glm::length(away);
  return distance > length ? post + Vec3(away / distance * length, 0) : point;
}

}  // namespace

BookModels::BookModels(const Rect& book)
    : PageWidth(book.width / 2),
      PageDiagonal(std::hypot(PageWidth, book.height)),
      BottomCenter(book.Center().x, book.y, 0),
      TopCenter(book.Center().x, book.Max().y, 0),
      RightCorner(book.Max().x, book.y, 0),
      LeftCorner(book.Min(), 0),
      ClippingPivotY(MaskSize().y > 0 ? PageWidth / MaskSize().y : 0) {}

Vec3 BookModels::LimitCorner(Vec3 click) const {
  return Tethered(Tethered(click, BottomCenter, PageWidth), TopCenter, PageDiagonal);
}

float BookModels::FoldAngle(Vec3 corner, Vec3 bookCorner, Vec3& bottomCrossPoint) const {
  const Vec3 middle = (corner + bookCorner) / 2.0F;
  const Vec3 outwards = bookCorner - middle;
  float x = middle.x - outwards.y * std::tan(std::atan2(outwards.y, outwards.x));
  const bool pastSpine = (bookCorner.x - BottomCenter.x) * (x - BottomCenter.x) < 0;
  if (pastSpine) x = BottomCenter.x;
  bottomCrossPoint = {x, BottomCenter.y, 0};

  // A corner on the bottom edge puts the middle on the crossing point itself.
  const float rise = BottomCenter.y - middle.y;
  if (std::abs(rise) < Tolerance) return UprightCrease;
  return glm::degrees(std::atan(rise / (x - middle.x)));
}

}  // namespace Corvane::Book
