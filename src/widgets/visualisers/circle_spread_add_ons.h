#pragma once

#include <span>
#include <vector>

#include "widgets/visualisers/circle_spread.h"

namespace Corvane::AudioSampling::LineRenderer {

// Draws something more each time the double ring on its node has redrawn.
class CircleSpreadAddOn : public engine::Component {
 public:
  virtual void MyUpdate() = 0;

 protected:
  void OnStart() override;

  engine::Ref<AudioSamplingLineRendererCircleSpread> targetHandle_;
};

// Markers that hold the furthest reach of the rings and sink back slowly. One shows only while it floats free.
class AudioSamplingLineRendererCircleSpreadBuoy : public CircleSpreadAddOn {
 public:
  engine::Ref<engine::Node> BuoyTemplate;
  float BuoySize = 0;
  bool UseInnerBuoy = false;
  bool UseOuterBuoy = false;
  float BuoySpeed = 0;  // Units a second.

  void MyUpdate() override;
  // The one of that number, counted from 1; made when there are fewer.
  engine::Node& GetCurrentBuoy(int buoyUseCount);
  void ClearCurrentBuoy(int buoyCount) { buoys_.KeepOnly(buoyCount); }

 private:
  void Float(std::span<const engine::Vec3> points, std::vector<float>& held, int& used);

  Pieces buoys_;
  std::vector<float> innerDises_, outerDises_;  // From the middle of each connector.
};

// A filled disc inside the inner ring.
class AudioSamplingLineRendererCircleSpreadPlan : public CircleSpreadAddOn {
 public:
  engine::MaterialPtr PlanMaterail;
  bool UseSelf = false;  // Whether it is drawn.

  void MyUpdate() override;

 private:
  MeshPiece disc_{"Plan"};
};

}  // namespace Corvane::AudioSampling::LineRenderer
