/*
 * New spectra only set the target levels; OnFrame eases the shown levels towards them and redraws.
 * PlacePoints has to come first in a frame, since markers, rings and connectors are drawn from the
 * two point lists it fills. OnUpdate is raised last, so its listeners find finished points. Lines
 * and markers are made on demand, numbered from 1 within their Kind, and surplus ones are dropped
 * by KeepOnly.
 */
#include "widgets/visualisers/circle_spread.h"

#include <algorithm>
#include <array>

namespace Corvane::AudioSampling::LineRenderer {

using namespace engine;
using CircleSpread = AudioSamplingLineRendererCircleSpread;

namespace {

template <class Colored>
void SetBothColors(Colored& target, Color color) {
  target.SetColor(MainColorProperty, color);
  target.SetColor(EmissionColorProperty, color);
}

}  // namespace

void CircleSpread::UpdateAudioSamplingShow(std::span<const float> samples, int startIndex, int endIndex) {
  if (CanDraw()) levels_.Take(samples, startIndex, endIndex, SampleCount, Reduction::Mean);
}

void CircleSpread::SetMaterialColor(Material& material, Color color) { SetBothColors(material, color); }

void CircleSpread::SetLineRendererColor(Polyline& lr, Color color) {
  SetBothColors(materialPropertyBlock_, color);
  lr.SetOverrides(materialPropertyBlock_);
}

void CircleSpread::SetLinesRendererColor(std::span<Polyline* const> lrs, Color color) {
  for (Polyline* lr : lrs) {
    if (lr) SetLineRendererColor(*lr, color);
  }
}

Node& CircleSpread::GetCurrentPoint(int pointUseCount) {
  // The function runs only when no marker of that number exists, so a marker is set up once and
  // reused in later frames.
  return markers_.pieces.Get(pointUseCount, [this]() -> Node& {
    Node& marker = MakeMarker(PointTemplate->GetNode(), GetNode());
    marker.Get<Shape>()->SetMaterial(markers_.MaterialFrom(*PointTemplate));
    return marker;
  });
}

Polyline& CircleSpread::GetCurrentConnecterLR(int lrUseCount) {
  return LineOf(connecters_, *LineRendererConnecterTemplate, lrUseCount);
}

// The copy is made on the first call and returned from then on, so recolouring it leaves the
// template alone, and a material given to the template later is not picked up. A template without
// a material yields a default one.
const MaterialPtr& CircleSpread::Kind::MaterialFrom(const Shape& original) {
  if (!material) material = std::make_shared<Material>(original.GetMaterial() ? *original.GetMaterial() : Material());
  return material;
}

void CircleSpread::OnFrame() {
  // There are no levels until the first spectrum has been taken.
  if (!CanDraw() || levels_.Count() == 0) return;
  levels_.Ease(LerpCurve, IgnoreDis);
  PlacePoints();
  DrawMarkers();
  DrawRings();
  DrawConnecters();
  OnUpdate();
}

bool CircleSpread::CanDraw() const {
  return LineRendererInnerTemplate && LineRendererOuterTemplate && LineRendererConnecterTemplate && PointTemplate &&
         SampleCount >= MinSampleCount;
}

void CircleSpread::PlacePoints() {
  const int count = levels_.Count();
  // On a closed ring the last point must not fall on the first, so 24 values over 360 degrees are
  // 15 apart. An open arc has a value at both ends, so 23 gaps share the angle, about 15.65 each.
  const float angleStep = MaxAngle / (MergeSEPoint ? count : count - 1);
  const float gain = levels_.Gain(Mult, MaxDis);
  innerPoints_.resize(count);
  outerPoints_.resize(count);
  for (int i = 0; i < count; ++i) {
    const Vec3 direction = Direction(angleStep * i + StartAngle);
    const float spread = levels_.Shown()[i] * gain + BaseDis;
    // The inner ring stops at the centre instead of coming out on the far side. With a radius of
    // 1, a spread of 0.3 gives 0.7 and 1.3, and a spread of 1.4 gives 0 and 2.4.
    innerPoints_[i] = RingCenter() + direction * std::max(CircleRadius - spread, 0.0F);
    outerPoints_[i] = RingCenter() + direction * (CircleRadius + spread);
  }
}

void CircleSpread::DrawMarkers() {
  int used = 0;
  // Value i takes markers 2i + 1 and 2i + 2. With UsePoint off the loop does not run, and
  // KeepOnly(0) then drops the markers of earlier frames.
  for (int i = 0; UsePoint && i < levels_.Count(); ++i) {
    for (const Vec3 point : {innerPoints_[i], outerPoints_[i]}) {
      Node& marker = GetCurrentPoint(++used);
      marker.SetWorldPosition(point);
      marker.SetLocalScale(Vec3(PointSize));
    }
  }
  markers_.pieces.KeepOnly(used);
}

void CircleSpread::DrawRings() {
  const auto draw = [this](Polyline& ring, float width, const std::vector<Vec3>& points) {
    ring.SetWidths(width, width);
    ring.SetPoints(points);
    ring.SetLoop(MergeSEPoint);
  };
  draw(LineOf(inner_, *LineRendererInnerTemplate, 1), LineInnerWidth, innerPoints_);
  // Asked after LineOf, which creates the material: the first check is true and would otherwise
  // dereference a null pointer.
  if (Check_InnerLineColorChange()) SetMaterialColor(*inner_.material, InnerLineColor);
  draw(LineOf(outer_, *LineRendererOuterTemplate, 1), LineOuterWidth, outerPoints_);
  if (Check_OuterLineColorChange()) SetMaterialColor(*outer_.material, OuterLineColor);
}

void CircleSpread::DrawConnecters() {
  // In mesh mode the count of 0 makes KeepOnly below drop the lines; in line mode the mesh is
  // hidden. So the two forms do not show together.
  const int lineCount = UsePlanCreateLineConnect ? 0 : levels_.Count();
  UsePlanCreateLineConnect ? DrawConnecterMesh() : connecterMesh_.Hide();
  for (int i = 0; i < lineCount; ++i) {
    Polyline& line = GetCurrentConnecterLR(i + 1);
    line.SetWidths(LineConnectWidth, LineConnectWidth);
    line.SetPoints(std::array{innerPoints_[i], outerPoints_[i]});
  }
  // Either form has fetched the shared material by now, so one colour change serves both.
  if (Check_ConnecterLineColorChange()) SetMaterialColor(*connecters_.material, ConnecterLineColor);
  connecters_.pieces.KeepOnly(lineCount);
}

void CircleSpread::DrawConnecterMesh() {
  MeshShape& shape =
      connecterMesh_.Show(GetNode(), connecters_.MaterialFrom(*LineRendererConnecterTemplate), RingCenter());
  IndexedMesh mesh;
  for (int i = 0; i < levels_.Count(); ++i) {
    const Vec3 inner = shape.GetNode().ToLocal(innerPoints_[i]), outer = shape.GetNode().ToLocal(outerPoints_[i]);
    // A connector without length has no direction, and normalising it would give invalid corners.
    if (inner == outer) continue;
    const Vec3 along = outer - inner;
    // A quarter turn in the local x-z plane: a connector along (1, 0, 0) gets its side along (0,
    // 0, 1), and a width of 0.2 puts the corners 0.1 to either side.
    const Vec3 side = glm::normalize(Vec3(-along.z, along.y, along.x)) * (LineConnectWidth / 2);
    // Taken from the corners so far and not from i, since skipped connectors add none. The second
    // quad starts at 4 and gets the triangles 6, 5, 4 and 4, 7, 6, which wind the same way.
    const int first = static_cast<int>(mesh.corners.size());
    mesh.corners.insert(
        mesh.corners.end(),
        {{inner - side, {0, 0}}, {outer - side, {0, 1}}, {outer + side, {1, 1}}, {inner + side, {1, 0}}});
    mesh.triangles.push_back({first + 2, first + 1, first});
    mesh.triangles.push_back({first, first + 3, first + 2});
  }
  shape.SetMesh(std::move(mesh));
}

// A new line gets the material of its kind in place of the template's, so that SetMaterialColor
// reaches every line of that kind. Each ring is number 1 of a kind of its own.
Polyline& CircleSpread::LineOf(Kind& kind, const Polyline& original, int number) {
  const auto make = [&]() -> Node& {
    Node& line = MakeLine(original.GetNode(), GetNode());
    line.Get<Polyline>()->SetMaterial(kind.MaterialFrom(original));
    return line;
  };
  return *kind.pieces.Get(number, std::ref(make)).Get<Polyline>();
}

}  // namespace Corvane::AudioSampling::LineRenderer
