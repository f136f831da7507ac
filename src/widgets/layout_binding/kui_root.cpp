#include "widgets/layout_binding/kui_root.h"

using namespace engine;

Vec2 KUIRoot::TranlateCanvasToScreenPos(Vec2 canvasPos) const {
  return (canvasPos + GetNode().Size() / 2.0F) * Scale();
}

KUIRect KUIRoot::GetTransfromRect(const Node& element) const {
  const Vec2 size = GetNode().Size();
  const Vec3 pivot = element.WorldPosition() / Scale() - Vec3(size / 2.0F, 0);
  const Vec2 min = element.LocalRect().Min(), max = element.LocalRect().Max();
  const auto rateOf = [size](Vec3 position) { return (Vec2(position) + size / 2.0F) / size; };

  KUIRect rect{.LeftUpPos = pivot + Vec3(min.x, max.y, 0),
               .LeftDownPos = pivot + Vec3(min, 0),
               .RightUpPos = pivot + Vec3(max, 0),
               .RightDownPos = pivot + Vec3(max.x, min.y, 0),
               .CenterPos = pivot};
  rect.LeftUpRate = rateOf(rect.LeftUpPos);
  rect.LeftDownRate = rateOf(rect.LeftDownPos);
  rect.RightUpRate = rateOf(rect.RightUpPos);
  rect.RightDownRate = rateOf(rect.RightDownPos);
  rect.CenterRate = rateOf(rect.CenterPos);
  return rect;
}
