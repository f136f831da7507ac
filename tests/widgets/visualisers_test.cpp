/*
 * Drives the visualiser components with a known tone and checks what they compute and what reaches
 * the screen. The fixture builds a camera, a playing source and two drawing templates; its helpers
 * put a view and a feeder on one node, so that stepping the engine carries the spectrum from
 * source to feeder to view. Tests then read the view's points, its active children or single
 * pixels of a capture. Expected positions follow from the tone's bin: point 6 of 24 lies at 90
 * degrees. The levels arithmetic is checked apart, without an engine.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/graphics/screen.h"
#include "support/pictures.h"
#include "support/shell.h"
#include "support/sounds.h"
#include "widgets/visualisers/audio_sampling_component.h"
#include "widgets/visualisers/circle.h"
#include "widgets/visualisers/circle_spread_add_ons.h"
#include "widgets/visualisers/image_pillar.h"
#include "widgets/visualisers/pillar_circle.h"

namespace {

using namespace engine;
using namespace Corvane::AudioSampling;
using namespace Corvane::AudioSampling::LineRenderer;
using testing::ElementsAre;
using testing::FloatEq;
using testing::FloatNear;

constexpr Color Red = Color::Rgb(0xFF0000), Green = Color::Rgb(0x00A000), Blue = Color::Rgb(0x0000FF);
constexpr Color Gold = Color::Rgb(0xE8B04A), White = Color::White();

MaterialPtr Paint(Color color) {
  auto material = std::make_shared<Material>();
  material->SetColor(MainColorProperty, color);
  return material;
}

// The source plays a tone that falls into bin 6 of the 25 that a feeder selects by default.
class VisualisersTest : public test::EngineTest {
 protected:
  // The members declared at the end of the class are initialised before this body runs, so it can
  // already use the source and both templates. The white background is what a pixel probe finds
  // where nothing is drawn.
  VisualisersTest() {
    Screen::Instance().background = White;
    Node::Create().Add<Camera>().viewHeight = 12.8F;
    source.clip = test::Tone("tone", 6.0 * test::ToneSampleRate / 1024, 2);
    source.Play();
    line.SetMaterial(Paint(Blue));
    square.SetMesh(IndexedMesh::Square());
    square.SetMaterial(Paint(Color::Black()));
  }

  template <class View>
  View& Fed(Node& node) {
    View& view = node.Add<View>();
    node.Add<AudioSamplingComponent>().AudioSource = source;
    return view;
  }

  // Turned so that an angle of 90 degrees points up the screen.
  template <class View>
  View& FedRing() {
    Node& node = Node::Create();
    node.SetLocalRotation(FromEuler({90, 0, 0}));
    return Fed<View>(node);
  }

  // At rest the rings lie at 2 - 0.25 = 1.75 and 2 + 0.25 = 2.25, the radii from which the
  // expected numbers in the tests below are worked out. Each kind of line gets its own colour, so
  // one pixel tells which kind was drawn there.
  AudioSamplingLineRendererCircleSpread& DoubleRing() {
    auto& rings = FedRing<AudioSamplingLineRendererCircleSpread>();
    rings.LineRendererInnerTemplate = rings.LineRendererOuterTemplate = rings.LineRendererConnecterTemplate = line;
    rings.PointTemplate = square;
    rings.CircleRadius = 2;
    rings.BaseDis = 0.25F;
    rings.LerpCurve = {{0, 1}};
    rings.MergeSEPoint = true;
    rings.LineInnerWidth = rings.LineOuterWidth = rings.LineConnectWidth = 0.06F;
    rings.InnerLineColor = Red;
    rings.OuterLineColor = Green;
    rings.ConnecterLineColor = Gold;
    return rings;
  }

  // Takes a new capture on each call, so it shows the state after the latest step. The point is
  // given in world units on the plane z = 0.
  static Color32 Seen(Vec2 world) {
    const glm::ivec2 pixel = WorldToScreen(Camera::Main(), {world, 0});
    return Screen::Instance().Capture().At(pixel.x, pixel.y);
  }

  static int ActiveChildren(const Component& view) {
    return static_cast<int>(std::ranges::count_if(view.GetNode().Children(), &Node::IsActive));
  }

  AudioSource& source = Node::Create().Add<AudioSource>();
  Polyline& line = Node::Draft().Add<Polyline>();
  MeshShape& square = Node::Draft().Add<MeshShape>();
};

// Compares for equality, with no tolerance, so probes must avoid the blended edge of a shape.
MATCHER_P(Is, color, "") { return arg == Color32::From(color); }

TEST_F(VisualisersTest, TheFeederSelectsTheBinsOfItsFrequenciesWhileTheSourcePlays) {
  // Keeps only what the last update handed over. A range that stays the same after a step can
  // therefore mean that no update came.
  struct Probe : BaseAudioSampling {
    void UpdateAudioSamplingShow(std::span<const float> samples, int startIndex, int endIndex) override {
      range = {startIndex, endIndex};
      loudest = static_cast<int>(std::ranges::max_element(samples) - samples.begin());
    }
    std::pair<int, int> range;
    int loudest = 0;
  };
  Probe& probe = Fed<Probe>(Node::Create());
  auto& feeder = *probe.GetNode().Get<AudioSamplingComponent>();
  Step(5);
  EXPECT_EQ(probe.range, std::pair(0, 24));
  EXPECT_EQ(probe.loudest, 6);
  probe.Reversal = true;
  Step();
  // Reversal mirrors the 25 bins: 24 - 6 = 18.
  EXPECT_EQ(probe.loudest, 18);

  using Range = std::pair<int, int>;
  // A range that ends below its start shrinks to its first bin, and one that reaches beyond the
  // spectrum is cut to its first and last bin.
  for (const auto& [hertz, bins] : {std::pair<Range, Range>{{431, 0}, {10, 10}}, {{-500, 99999}, {0, 1023}}}) {
    std::tie(feeder.AudioStartSampling, feeder.AudioEndSampling) = hertz;
    Step();
    EXPECT_EQ(probe.range, bins);
  }
  // The bounds 5 and 7 fall on 2.5 and 3.5, which round to 2 and 4.
  probe.SetCurrentSampling(source, 6, 128, 5, 7);
  EXPECT_EQ(probe.range, std::pair(2, 4)) << "halves go to the even bin";
  EXPECT_THROW(probe.SetCurrentSampling(source, 40, 128, 0, 1), std::invalid_argument);

  // A feeder that still ran would put its own range of 0 to 1023 back over the 2 to 4 set by hand.
  source.Stop();
  Step();
  EXPECT_EQ(probe.range, std::pair(2, 4));
}

TEST(LevelsTest, ReducesRotatesEasesAndLimits) {
  // The 9s lie just outside bins 1 to 6, so reading one bin too far on either side would show up
  // in the levels.
  const std::vector<float> bins{9, 0, 1, 2, 3, 4, 5, 9};
  Levels levels;
  levels.Take(bins, 1, 6, 3, Reduction::Mean);
  EXPECT_THAT(levels.Latest(), ElementsAre(0, 1, 3));
  // Four levels from two bins: bin 2 holds 1 and bin 3 holds 2, and each serves two levels.
  levels.Take(bins, 2, 3, 4, Reduction::LastBin);
  EXPECT_THAT(levels.Latest(), ElementsAre(1, 1, 2, 2));
  // Four steps are a full turn of four levels and change nothing; five act as one, which brings
  // the last level to the front.
  levels.Rotate(4);
  levels.Rotate(5);
  EXPECT_THAT(levels.Latest(), ElementsAre(2, 1, 1, 2));

  levels.Ease({{0, 0}, {8, 1}}, 1.5F);
  EXPECT_THAT(levels.Shown(), ElementsAre(0.5F, 0, 0, 0.5F));
  // The loudest shown level is 0.5. A gain of 10 would lift it to 5, which is over the limit of 1,
  // so the gain drops to 2; under a limit of 6 it stays at 10.
  EXPECT_THAT(levels.Gain(10, 1), FloatEq(2));
  EXPECT_THAT(levels.Gain(10, 6), FloatEq(10));
  // The end bin is inclusive, so 8 is already one past the last of the eight bins.
  EXPECT_THROW(levels.Take(bins, 0, 8, 3, Reduction::Mean), std::out_of_range);
}

TEST_F(VisualisersTest, TheCircleBulgesAtTheToneAndClosesOnItself) {
  auto& circle = FedRing<AudioSamplingLineRendererCircle>();
  // Steps once before the view has a line, which it has to survive.
  Step();
  circle.LineRenderer = Instantiate(line, nullptr);
  circle.Mult = 4;
  Step(5);
  test::Snapshot("visualiser_circle");
  const std::vector<Vec3>& points = circle.LineRenderer->Points();
  // 24 points and a repeat of the first, which closes the ring.
  ASSERT_EQ(points.size(), 25);
  EXPECT_EQ(points.front(), points.back());
  EXPECT_NEAR(points[6].y, 1 + 4 * test::ToneLoudness / 2, 0.01);
  EXPECT_THAT(Seen({0, -1}), Is(Blue));
  // The bulge has carried the line away from its resting radius of 1 at the top, while the bottom
  // is still there. InitSampling brings the top back.
  EXPECT_THAT(Seen({0, 1}), Is(White));

  circle.InitSampling();
  EXPECT_THAT(Seen({0, 1}), Is(Blue));
}

TEST_F(VisualisersTest, RadialBarsReachTheirLimitAndComeFromAPool) {
  auto& bars = FedRing<AudioSamplingLineRendererPillarCircle>();
  bars.LineRendererTemplate = line;
  bars.LerpCurve = {{0, 1}};
  bars.CircelCenter = Vec3(1, 0, 0);
  Step(5);
  test::Snapshot("visualiser_radial_bars");
  // The two pairs of probes bracket the ends of the bars, measured from the centre at (1, 0): the
  // loud bar ends just past 2 and the silent one just past 1.
  EXPECT_THAT(Seen({1, 2.02F}), Is(Blue));
  EXPECT_THAT(Seen({1, 2.08F}), Is(White));
  EXPECT_THAT(Seen({1, -1.02F}), Is(Blue));
  EXPECT_THAT(Seen({1, -1.08F}), Is(White));

  // Going down to 8 switches 16 bars off but keeps them as children, and going back to 24 uses
  // them again, so the child count stays the same.
  for (const int count : {8, 24}) {
    bars.SampleCount = count;
    Step(2);
    EXPECT_EQ(ActiveChildren(bars), count);
    EXPECT_EQ(bars.GetNode().ChildCount(), 24);
  }
}

TEST_F(VisualisersTest, TheDoubleRingSpreadsAndColoursEachKindOfLineApart) {
  auto& rings = DoubleRing();
  rings.UsePoint = true;
  rings.PointSize = 0.12F;
  Step(5);
  test::Snapshot("visualiser_double_ring");
  // The tone moves each ring by 1 away from its resting radius: 1.75 - 1 = 0.75 inwards and 2.25 +
  // 1 = 3.25 outwards.
  EXPECT_NEAR(rings.PointVecs1()[6].y, 0.75F, 0.01);
  EXPECT_NEAR(rings.PointVecs2()[6].y, 3.25F, 0.01);
  // Two rings, 24 connecters and a point mark for each of the 24 points on both rings.
  EXPECT_EQ(ActiveChildren(rings), 2 + 24 + 48);
  // The mark at the foot of the outer ring is centred on (0, -2.25) and reaches 0.06 each way, so
  // this probe sits just inside its corner.
  EXPECT_THAT(Seen({-0.05F, -2.3F}), Is(Color::Black()));
  EXPECT_THAT(Seen({0, 2}), Is(Gold));
  // Halfway between the last point and the first, where only the closing stretch of a merged ring
  // is drawn.
  EXPECT_THAT(Seen((rings.PointVecs1()[23] + rings.PointVecs1()[0]) / 2.0F), Is(Red));
  EXPECT_THAT(Seen((rings.PointVecs2()[23] + rings.PointVecs2()[0]) / 2.0F), Is(Green));
  // Colouring the rings must leave the material of the shared template as it was.
  EXPECT_EQ(line.GetMaterial()->GetColor(MainColorProperty), Blue);

  source.Stop();
  rings.ConnecterLineColor = Red;
  // Lines count from 1, so this is the connecter at angle 0. Its own colour has to outlast the
  // step that turns the others red, even with the source stopped.
  rings.SetLinesRendererColor(std::array{&rings.GetCurrentConnecterLR(1)}, Blue);
  Step();
  EXPECT_THAT(Seen({0, 2}), Is(Red));
  EXPECT_THAT(Seen({2, 0}), Is(Blue));

  rings.UsePoint = rings.MergeSEPoint = false;
  rings.MaxDis = 5;
  Step();
  EXPECT_EQ(ActiveChildren(rings), 2 + 24);
  // With so much room to spread, the inner ring would pass through the centre; it stops there
  // instead.
  EXPECT_EQ(rings.PointVecs1()[6], Vec3(0));
  EXPECT_NEAR(glm::distance(rings.PointVecs2().front(), rings.PointVecs2().back()), 0, 0.01);
}

TEST_F(VisualisersTest, TheConnectorMeshAndTheDiscStayWithRingsThatLieOffTheNode) {
  auto& rings = DoubleRing();
  rings.UsePlanCreateLineConnect = true;
  rings.CircelCenter = Vec3(1, 2, 0);
  auto& disc = rings.GetNode().Add<AudioSamplingLineRendererCircleSpreadPlan>();
  disc.PlanMaterail = Paint(Blue);
  disc.UseSelf = true;
  Step(5);
  test::Snapshot("visualiser_disc");
  // Two rings, one mesh in place of the 24 connecters, and the disc.
  EXPECT_EQ(ActiveChildren(rings), 4);
  EXPECT_THAT(Seen({1, 4}), Is(Gold));
  EXPECT_THAT(Seen({2, 1.9F}), Is(Blue));
  // The picture spans the circle's diameter of 4, so the inner ring's edge at 1.75 falls on 0.5 +
  // 1.75 / 4 = 0.9375.
  EXPECT_THAT(rings.GetNode().FindChild("Plan")->Get<MeshShape>()->GetMesh().corners[1].uv.x,
              FloatNear(0.9375F, 0.01F));

  const float radius = std::exchange(rings.CircleRadius, 0);
  Step();
  // A circle without radius puts the corner in the middle of the picture; a division by zero would
  // give no such number.
  EXPECT_EQ(rings.GetNode().FindChild("Plan")->Get<MeshShape>()->GetMesh().corners[1].uv, Vec2(0.5F));
  rings.CircleRadius = radius;

  disc.UseSelf = rings.UsePlanCreateLineConnect = false;
  Step();
  EXPECT_EQ(ActiveChildren(rings), 2 + 24);
  EXPECT_THAT(Seen({2, 1.9F}), Is(White));
}

TEST_F(VisualisersTest, BuoysHoldThePeakAndSinkUntilTheyMeetTheirRing) {
  auto& rings = DoubleRing();
  auto& buoys = rings.GetNode().Add<AudioSamplingLineRendererCircleSpreadBuoy>();
  buoys.BuoyTemplate = square.GetNode();
  buoys.BuoySize = 0.15F;
  buoys.BuoySpeed = 1;
  buoys.UseInnerBuoy = buoys.UseOuterBuoy = true;
  StepSeconds(1.5F);
  const Node &inner = buoys.GetCurrentBuoy(7), &outer = buoys.GetCurrentBuoy(24 + 7);

  // The source has to stop before the reset, or the next step would push the rings out again and
  // hold the buoys up.
  source.Stop();
  rings.InitSampling();
  StepSeconds(0.5F);
  test::Snapshot("visualiser_buoys");
  // Half a second at speed 1 covers half the way from the peaks at 0.75 and 3.25 to the resting
  // rings at 1.75 and 2.25. After 1.1 seconds the whole way of 1 is done and the buoys vanish.
  EXPECT_NEAR(inner.WorldPosition().y, 1.25F, 0.01);
  EXPECT_NEAR(outer.WorldPosition().y, 2.75F, 0.01);
  EXPECT_THAT(Seen({0, 2.75F}), Is(Color::Black()));
  StepSeconds(0.6F);
  EXPECT_FALSE(inner.IsActive() || outer.IsActive());
}

TEST_F(VisualisersTest, TheRowOfBarsIsCentredShiftedAndKeptBetweenItsHeights) {
  auto& row = Fed<UI::AudioSamplingUIImagePillar>(test::MakeOverlay().AddChild());
  // A sliced sprite keeps the bars' round ends whatever their height.
  row.PillarSprite = Resources::Load<Sprite>("UI/pill");
  Screen::Instance().background = Color::Rgb(0x5A3A22);
  row.PillarWidth = 20;
  row.PillarInterval = 10;
  row.Mult = 1000;
  row.MinHight = 20;
  row.MoveSampleCount = 18;
  row.LerpCurve = {{0, 1}};
  row.FFTWindow = SpectrumWindow::Hann;
  Step(5);
  test::Snapshot("visualiser_row");
  // Bars start 20 + 10 = 30 apart, so bar 16 begins at 125 + 15 * 30 = 575. Both end bars are
  // equally far from x = 360.
  EXPECT_EQ(row.GetCurrentPillarTrans(1).WorldBounds(), (Rect{125, 640, 20, 20}));
  EXPECT_EQ(row.GetCurrentPillarTrans(16).WorldBounds(), (Rect{575, 640, 20, 20}));
  // A shift of 18 on 16 bars acts as 2, which moves the tone from bar 5 to bar 7.
  EXPECT_FLOAT_EQ(row.GetCurrentPillarTrans(5 + 2).Size().y, 128);

  row.SampleCount = 4;
  Step(2);
  EXPECT_EQ(ActiveChildren(row), 4);
}

}  // namespace
