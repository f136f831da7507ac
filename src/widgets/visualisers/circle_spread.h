#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/shapes/polyline.h"
#include "widgets/visualisers/base_audio_sampling.h"
#include "widgets/visualisers/levels.h"
#include "widgets/visualisers/pieces.h"

namespace Corvane::AudioSampling::LineRenderer {

// An inner and an outer ring that spread apart with the spectrum, joined by a connector at each value and, when asked,
// with a marker on each point. It needs all four templates, and copies their materials when it first draws.
class AudioSamplingLineRendererCircleSpread : public BaseAudioSampling {
 public:
  engine::Event<> OnUpdate;  // After each frame's redraw.

  int SampleCount = 24;
  engine::Ref<engine::Polyline> LineRendererInnerTemplate;
  engine::Ref<engine::Polyline> LineRendererOuterTemplate;
  engine::Ref<engine::Polyline> LineRendererConnecterTemplate;
  engine::Ref<engine::Shape> PointTemplate;

  float CircleRadius = 1;
  float Mult = 10;
  float MaxDis = 1;   // The most that the sound moves each ring.
  float BaseDis = 0;  // How far each is from the radius in silence.
  // See Levels::Ease.
  engine::Curve LerpCurve;
  float IgnoreDis = 0;
  float MaxAngle = 360;
  float StartAngle = 0;
  bool MergeSEPoint = false;  // Closes the rings; otherwise the first and last values lie at the ends of the arc.

  bool UsePoint = false;
  float PointSize = 0;
  float LineInnerWidth = 0;
  float LineOuterWidth = 0;
  float LineConnectWidth = 0;
  bool UsePlanCreateLineConnect = false;  // Draws the connectors as one mesh instead of as lines.
  engine::Color InnerLineColor = engine::Color::Clear();
  engine::Color OuterLineColor = engine::Color::Clear();
  engine::Color ConnecterLineColor = engine::Color::Clear();

  void UpdateAudioSamplingShow(std::span<const float> samples, int startIndex, int endIndex) override;

  const std::vector<float>& LastDisArray() const { return levels_.Shown(); }
  const std::vector<float>& TargetDisArray() const { return levels_.Latest(); }
  const std::vector<engine::Vec3>& PointVecs1() const { return innerPoints_; }
  const std::vector<engine::Vec3>& PointVecs2() const { return outerPoints_; }

  // Whether the colour differs from what it was when last asked; true the first time.
  bool Check_InnerLineColorChange() { return inner_.Remember(InnerLineColor); }
  bool Check_OuterLineColorChange() { return outer_.Remember(OuterLineColor); }
  bool Check_ConnecterLineColorChange() { return connecters_.Remember(ConnecterLineColor); }

  // The first colours all that share the material; the others colour single lines.
  static void SetMaterialColor(engine::Material& material, engine::Color color);
  void SetLineRendererColor(engine::Polyline& lr, engine::Color color);
  void SetLinesRendererColor(std::span<engine::Polyline* const> lrs, engine::Color color);

  // The one of that number, counted from 1; made when there are fewer.
  engine::Node& GetCurrentPoint(int pointUseCount);
  engine::Polyline& GetCurrentConnecterLR(int lrUseCount);

 private:
  // The pieces made from one template, which share one copy of its material.
  struct Kind {
    const engine::MaterialPtr& MaterialFrom(const engine::Shape& original);
    bool Remember(engine::Color color) { return std::exchange(rememberedColor, color) != color; }

    Pieces pieces;
    engine::MaterialPtr material;
    std::optional<engine::Color> rememberedColor;
  };

  void OnFrame() override;
  bool CanDraw() const;
  void PlacePoints();
  void DrawMarkers();
  void DrawRings();
  void DrawConnecters();
  void DrawConnecterMesh();
  engine::Polyline& LineOf(Kind& kind, const engine::Polyline& original, int number);

  Levels levels_;
  std::vector<engine::Vec3> innerPoints_, outerPoints_;
  Kind inner_, outer_, connecters_, markers_;
  MeshPiece connecterMesh_{"PlanConnect"};
  engine::MaterialProperties materialPropertyBlock_;
};

}  // namespace Corvane::AudioSampling::LineRenderer
