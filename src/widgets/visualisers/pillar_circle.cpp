/*
 * Draws one two-point line per level, outwards from a ring. UpdateAudioSamplingShow only stores
 * new levels; OnFrame eases them and places every bar, so the bars can go on moving between two
 * updates.
 */
#include "widgets/visualisers/pillar_circle.h"

#include <array>

namespace Corvane::AudioSampling::LineRenderer {

using namespace engine;

void AudioSamplingLineRendererPillarCircle::UpdateAudioSamplingShow(std::span<const float> samples, int startIndex,
                                                                    int endIndex) {
  if (CanDraw()) levels_.Take(samples, startIndex, endIndex, SampleCount, Reduction::LastBin);
}

void AudioSamplingLineRendererPillarCircle::OnFrame() {
  if (!CanDraw()) return;
  const int count = levels_.Count();
  bars_.KeepOnly(count);
  levels_.Ease(LerpCurve, ignoreDis);
  const float gain = levels_.Gain(Mult, MaxDis);
  for (int i = 0; i < count; ++i) {
    // The step divides by the count, not by one less: 24 bars over 360 degrees stand 15 apart, the
    // last at 345, so none falls on the first.
    const Vec3 direction = Direction(MaxAngle / count * i + StartAngle);
    const Vec3 base = RingCenter() + direction * CircleRadius;
    Node& bar = bars_.Get(i + 1, [this]() -> Node& { return MakeLine(LineRendererTemplate->GetNode(), GetNode()); });
    bar.SetWorldPosition(base);
    bar.Get<Polyline>()->SetPoints(std::array{base, base + direction * (PillarMinDis + levels_.Shown()[i] * gain)});
  }
}

}  // namespace Corvane::AudioSampling::LineRenderer
