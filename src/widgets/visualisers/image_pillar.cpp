/*
 * A new spectrum sets the target levels, shifted by MoveSampleCount. Each frame eases the shown
 * levels towards them, then sizes and places one image for each, making missing ones and dropping
 * the surplus.
 */
#include "widgets/visualisers/image_pillar.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace Corvane::AudioSampling::UI {

using namespace engine;

void AudioSamplingUIImagePillar::UpdateAudioSamplingShow(std::span<const float> samples, int startIndex, int endIndex) {
  if (!CanDraw()) return;
  levels_.Take(samples, startIndex, endIndex, SampleCount, Reduction::LastBin);
  levels_.Rotate(MoveSampleCount);
}

Node& AudioSamplingUIImagePillar::GetCurrentPillarTrans(int pillarCount) {
  return pillars_.Get(pillarCount, [this]() -> Node& {
    Node& pillar = GetNode().AddChild("频谱柱");
    pillar.Pin(Align::Bottom);
    pillar.Add<Image>().SetSprite(PillarSprite);
    return pillar;
  });
}

void AudioSamplingUIImagePillar::OnFrame() {
  if (!CanDraw() || levels_.Count() == 0) return;
  levels_.Ease(LerpCurve, IgnoreDis);
  const float gain = levels_.Gain(Mult, MaxHight);
  const float pitch = PillarWidth + PillarInterval;
  // The x of the first bar's middle, with the row centred on 0. Three bars of width 10 and
  // interval 2 span 34, so they stand at -12, 0 and 12.
  const float firstX = PillarWidth / 2 - (pitch * levels_.Count() - PillarInterval) / 2;
  for (int i = 0; i < levels_.Count(); ++i) {
    Node& pillar = GetCurrentPillarTrans(i + 1);
    // MinHight is the floor, so a silent bar keeps that height.
    pillar.SetSizeDelta({PillarWidth, std::max(levels_.Shown()[i] * gain, MinHight)});
    pillar.SetAnchoredPosition({firstX + pitch * i, 0});
  }
  pillars_.KeepOnly(levels_.Count());
}

}  // namespace Corvane::AudioSampling::UI
