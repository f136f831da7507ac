/*
 * Both add-ons look up the double ring on their node at the start and redraw on its OnUpdate, when
 * the points of that frame are in place. The buoys remember a distance for each point and let it
 * shrink with time; the disc is built anew from the inner points as a fan of triangles.
 */
#include "widgets/visualisers/circle_spread_add_ons.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Corvane::AudioSampling::LineRenderer {

using namespace engine;

void CircleSpreadAddOn::OnStart() {
  targetHandle_ = GetNode().Get<AudioSamplingLineRendererCircleSpread>();
  if (targetHandle_) targetHandle_->OnUpdate.Subscribe(*this, &CircleSpreadAddOn::MyUpdate);
}

void AudioSamplingLineRendererCircleSpreadBuoy::MyUpdate() {
  if (!BuoyTemplate || !targetHandle_) return;
  int used = 0;
  // `used` runs on from one ring to the next: with 24 points each, the inner buoys are 1 to 24 and
  // the outer ones 25 to 48. Any beyond the final count are cleared.
  if (UseInnerBuoy) Float(targetHandle_->PointVecs1(), innerDises_, used);
  if (UseOuterBuoy) Float(targetHandle_->PointVecs2(), outerDises_, used);
  ClearCurrentBuoy(used);
}

Node& AudioSamplingLineRendererCircleSpreadBuoy::GetCurrentBuoy(int buoyUseCount) {
  Node& buoy = buoys_.Get(buoyUseCount, [this]() -> Node& { return MakeMarker(*BuoyTemplate, GetNode()); });
  buoy.SetLocalScale(Vec3(BuoySize));
  return buoy;
}

void AudioSamplingLineRendererCircleSpreadBuoy::Float(std::span<const Vec3> points, std::vector<float>& held,
                                                      int& used) {
  // Added entries start at 0, so a new buoy takes up its point's reach at once.
  held.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 middle = (targetHandle_->PointVecs1()[i] + targetHandle_->PointVecs2()[i]) / 2.0F;
    const float reach = glm::distance(middle, points[i]);
    // Rises at once but sinks by BuoySpeed a second, and not below the point. From 0.5, with a
    // reach of 0.2, a speed of 1 and a frame of 0.1 seconds, it comes to 0.4.
    held[i] = held[i] <= reach ? reach : std::max(reach, held[i] - BuoySpeed * Time::Delta());

    Node& buoy = GetCurrentBuoy(++used);
    // Dividing by the reach gives the direction; at a reach of 0 there is none, and the buoy goes
    // to the middle.
    buoy.SetWorldPosition(reach > 0 ? middle + (points[i] - middle) / reach * held[i] : middle);
    buoy.SetActive(reach < held[i]);
  }
}

void AudioSamplingLineRendererCircleSpreadPlan::MyUpdate() {
  if (!PlanMaterail || !targetHandle_ || targetHandle_->PointVecs1().size() < MinSampleCount) return;
  if (!UseSelf) return disc_.Hide();

  const AudioSamplingLineRendererCircleSpread& rings = *targetHandle_;
  MeshShape& shape = disc_.Show(GetNode(), PlanMaterail, rings.RingCenter());
  // Maps the circle's diameter to the texture's width: at a radius of 2, x from -2 to 2 gives 0 to
  // 1. A radius of 0 puts every corner at 0.5.
  const float uvPerUnit = rings.CircleRadius == 0 ? 0 : 1 / (2 * rings.CircleRadius);
  IndexedMesh fan;
  const auto addCorner = [&](Vec3 at) { fan.corners.push_back({at, 0.5F + Vec2(at.x, at.z) * uvPerUnit}); };
  addCorner({});
  for (const Vec3 point : rings.PointVecs1()) addCorner(shape.GetNode().ToLocal(point));

  const int last = static_cast<int>(rings.PointVecs1().size());
  // Corner 0 is the centre and the ring's points are 1 to `last`. Four points give three
  // triangles; the fourth, 0, 4, 1, closes the disc only when the ring itself is closed.
  for (int corner = 1; corner < last; ++corner) fan.triangles.push_back({0, corner, corner + 1});
  if (rings.MergeSEPoint) fan.triangles.push_back({0, last, 1});
  shape.SetMesh(std::move(fan));
}

}  // namespace Corvane::AudioSampling::LineRenderer
