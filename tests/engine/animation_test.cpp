/*
 * Drives the animation classes through small scenes and compares the nodes, or a text trace, with
 * values worked out by hand. Most tests build a node with one component, advance the clock with
 * Step in quarter seconds, and then read the result. Listeners and behaviours write to a shared
 * trace through Note, and TakeTrace reads and empties it, so the expected strings also fix the
 * order of calls. The template tests at the end decode JSON into node trees, with the fixture
 * itself supplying the one sprite.
 */
#include <gmock/gmock.h>

#include "engine/animation/clip_player.h"
#include "engine/animation/particle_emitter.h"
#include "engine/animation/state_machine.h"
#include "engine/animation/timeline.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/templates/object_template.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/image.h"
#include "support/pictures.h"
#include "support/shell.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A quarter is exact in binary, so four steps add up to exactly 1 and exact comparisons at a
// clip's end are possible.
constexpr float Quarter = 0.25F;
constexpr Color32 Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

SpritePtr Square(Color32 color) { return std::make_shared<Sprite>(std::make_shared<Texture>(Picture(20, 20, color))); }

// The empty path means the node that is posed. The clip lasts one second and is linear, so x after
// t seconds is toX * t: 75 after three quarters for toX = 100.
ClipPtr Slide(std::string name, float toX) {
  return AnimationClip(std::move(name)).Position("", {{0, {0, 0}}, {1, {toX, 0}}}).Share();
}

struct Trace {
  std::string text;
};
// The space follows each note, which is why the expected traces end in one.
void Note(std::string_view what) { Slot<Trace>().text += fmt::format("{} ", what); }
// Taking also clears, so each expectation covers only what was noted since the last take.
std::string TakeTrace() { return std::exchange(Slot<Trace>().text, {}); }

using AnimationTest = test::EngineTest;

// The keys are given out of order on purpose, since the curve sorts them. An easing belongs to the
// key it leads to: at 2.5 the way from 20 to the key at 3 is half done, In turns 0.5 into 0.25,
// and 20 - 20 * 0.25 = 15. Step holds the old value until its key, so 3.9 still gives 0 and 4
// gives 8. Outside the keys the nearest one counts.
TEST(CurveTest, HoldsItsEndsAndEasesTowardsEachKey) {
  const Curve curve{{3, 0, Easing::In}, {1, 10}, {2, 20}, {4, 8, Easing::Step}};
  for (const auto& [time, value] : {std::pair{0.0F, 10.0F}, {1.5F, 15}, {2.5F, 15}, {3.9F, 0}, {4, 8}, {99, 8}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  }
  EXPECT_EQ(Curve().Evaluate(1), 0);
  EXPECT_GT(Eased(Easing::Overshoot, 0.6F), 1);
  EXPECT_EQ(Eased(Easing::Overshoot, 0), 0);
}

TEST_F(AnimationTest, AClipWritesEveryKindOfPropertyByPath) {
  Node& root = Node::Create();
  Node& leaf = root.AddChild("A").AddChild("B");
  Image& image = leaf.Add<Image>();
  const SpritePtr second = Square(Blue);
  // Pose writes one moment directly, without a player or a step. The path "Missing" matches no
  // node and must be passed over, not end the call.
  AnimationClip("All")
      .Position("A/B", {{0, {0, 0}}, {1, {10, 20}}})
      .Size("A/B", {{0, {0, 0}}, {1, {4, 8}}})
      .Rotation("A/B", {{0, 0}, {1, 500}})
      .Scale("A/B", {{0, 1}, {1, 3}})
      .Colors("A/B", {{0, Color::Black()}, {1, Color::White()}})
      .Sprites("A/B", {{0, Square(Red)}, {0.5F, second}})
      .Active("A", {{0, false}, {0.6F, true}})
      .Alpha("", {{0, 1}, {1, 0}})
      .Scale("Missing", {{0, 0}})
      .Pose(root, 0.5F);

  EXPECT_EQ(leaf.AnchoredPosition(), Vec2(5, 10));
  EXPECT_EQ(leaf.Size(), Vec2(2, 4));
  // Halfway to 500 degrees is 250. The angle is interpolated as a plain number; taking the shorter
  // way round would give another result.
  EXPECT_NEAR(ToEuler(leaf.LocalRotation()).z, 250, 0.01);
  EXPECT_EQ(leaf.LocalScale(), Vec3(2, 2, 1));
  EXPECT_EQ(image.GetColor(), (Color{0.5F, 0.5F, 0.5F, 1}));
  // A sprite changes exactly at its key, so the second one shows at 0.5 already, while the Active
  // key at 0.6 is still ahead and leaves A off.
  EXPECT_EQ(image.GetSprite(), second);
  EXPECT_FALSE(leaf.IsActiveInHierarchy());
  // The test adds no AlphaGroup to the root, so posing an alpha track has to create one.
  EXPECT_EQ(root.Get<AlphaGroup>()->Alpha(), 0.5F);
}

TEST_F(AnimationTest, APlayerRunsAClipToItsEndAndThenLeavesTheNodeAlone) {
  Node& node = Node::Create();
  node.SetAnchoredPosition({-7, 0});
  ClipPlayer& player = node.Add<ClipPlayer>();
  player.AddClip(Slide("Out", 100));
  // An unknown name and a missing default clip are both answered with false and leave the node
  // where it is.
  EXPECT_FALSE(player.Play("Unknown"));
  EXPECT_FALSE(player.Play());

  player.Play("Out");
  // Play poses the first frame at once: x is 0 before any step has run.
  EXPECT_EQ(node.AnchoredPosition().x, 0);
  Step(2, Quarter);
  // Playing the clip that already runs does not restart it. Two steps and one more give 0.75
  // seconds and x = 75; a restart would give 25.
  player.Play("Out");
  Step(1, Quarter);
  EXPECT_EQ(node.AnchoredPosition().x, 75);
  // This step goes past the end, to 1.05 seconds. The last pose must still be written exactly, as
  // 100 and not 105.
  Step(1, 0.3F);
  EXPECT_EQ(node.AnchoredPosition().x, 100);
  EXPECT_FALSE(player.IsPlaying());

  node.SetAnchoredPosition({1, 0});
  Step();
  EXPECT_EQ(node.AnchoredPosition().x, 1);
}

// A clip with fewer poses a second holds each pose until the next, so that the scene asks for no frame in between, and
// still keeps to the clock: after a second it is where the smooth clip is.
TEST_F(AnimationTest, AClipWithFewerPosesASecondHoldsEachAndAsksForNoFrameInBetween) {
  test::FrameCountingDisplay display;
  Node& node = Node::Create();
  ClipPlayer& player = node.Add<ClipPlayer>();
  player.AddClip(AnimationClip("Sway").Rotation("", {{0, 0}, {0.5F, 90}, {1, 0}}).Loop().Fps(30).Share());
  player.Play("Sway");
  // This step comes before the display is attached, so its frame is not counted. It also lines up
  // the pairs below: with 60 steps a second, the second and third steps share pose 1, and these
  // give angles[0] and angles[1].
  Step();
  Screen::Instance().Attach(&display);
  std::vector<float> angles;
  for (int frame = 1; frame <= 60; ++frame) {
    Step();
    angles.push_back(glm::degrees(glm::eulerAngles(node.LocalRotation()).z));
  }
  Screen::Instance().Attach(nullptr);
  EXPECT_EQ(display.frames, 30);
  for (std::size_t frame = 0; frame < angles.size(); frame += 2) EXPECT_EQ(angles[frame], angles[frame + 1]) << frame;
  // Index 28 is read after 30 steps, counting the one before the loop: half a second, where the
  // key of 90 degrees lies.
  EXPECT_NEAR(angles[28], 90, 0.01);
  EXPECT_NEAR(angles.back(), 0, 0.01);  // A whole round.
}

// The last event at 0.5 sets the length of the looping clip. Three quarters of a second therefore
// give start, end and the start of the second round, though the events were added in another
// order.
TEST_F(AnimationTest, EventsComeOncePerRoundAndTheirListenersMayChangeTheClip) {
  ClipPlayer& player = Node::Create().Add<ClipPlayer>();
  player.AddClip(AnimationClip("Loop").Raise(0.5F, "Say", "end").Raise(0, "Say", "start").Loop().Share());
  player.AddClip(AnimationClip("Once").Raise(Quarter, "Next").Share());
  player.OnEvent("Say").Subscribe(Note);
  // This listener replaces the clip while the player is still raising an event of the old one.
  player.OnEvent("Next").Subscribe([&] { player.Play("Loop"); });

  player.Play("Once");
  Step(1, Quarter);
  EXPECT_TRUE(player.IsPlaying("Loop"));
  Step(3, Quarter);
  EXPECT_EQ(TakeTrace(), "start end start ");
}

// The clip ends with its event at a quarter second, so each enabling gives one call, and switching
// the node off and on makes two. The listener is wired to the Card of the draft, yet the copy must
// call its own Card: the original's count stays 0.
TEST_F(AnimationTest, ACopyPlaysItsDefaultClipAtEachEnableAndCallsItsOwnListener) {
  struct Card : Component {
    void ShowOver() { ++shown; }
    int shown = 0;
  };
  Node& draft = Node::Draft();
  Card& original = draft.Add<Card>();
  draft.Add<ClipPlayer>().SetDefaultClip(AnimationClip("Show").Raise(Quarter, "ShowOver").Share());
  draft.Get<ClipPlayer>()->OnEvent("ShowOver").Wire(original, &Card::ShowOver);

  Card& card = Instantiate(original, nullptr);
  Step(3, Quarter);
  card.GetNode().SetActive(false);
  card.GetNode().SetActive(true);
  Step(3, Quarter);
  EXPECT_EQ(card.shown, 2);
  EXPECT_EQ(original.shown, 0);
}

// Leaves a trace of the calls a state makes: "+" for entering, "." for an update and "-" for
// leaving.
struct Reporter : StateBehaviour {
  void OnStateEnter(StateMachine&, const StateInfo& state, int) override { Note("+" + state.name); }
  void OnStateUpdate(StateMachine&, const StateInfo&, int) override { Note("."); }
  void OnStateExit(StateMachine&, const StateInfo& state, int) override { Note("-" + state.name); }
};

// The transition to Shown names no source state, so it also applies in Shown itself, and the
// second trigger leaves and enters it again. Entering takes a whole step without an update: two
// steps move x to 50 but note one dot. Once used, the trigger is gone, so after its clip the
// machine stays in Idle.
TEST_F(AnimationTest, ATriggerIsUsedUpAndAStateCanWaitForItsClip) {
  StateMachine& original = Node::Draft().Add<StateMachine>();
  original.AddState("Idle");
  original.AddState("Shown", Slide("Show", 100));
  original.AddTransition({.to = "Shown", .when = {{"Show"}}});
  original.AddTransition({.from = "Shown", .to = "Idle", .afterClip = true});
  original.AddBehaviour<Reporter>("Shown");
  EXPECT_THROW(original.AddTransition({.to = "Misspelt"}), std::invalid_argument);

  StateMachine& machine = Instantiate(original, nullptr);
  // Each machine owns its behaviours; sharing them would mix the state of two copies.
  EXPECT_NE(machine.Behaviours<Reporter>(), original.Behaviours<Reporter>());
  machine.SetTrigger("Show");
  Step(2, Quarter);
  EXPECT_EQ(machine.GetNode().AnchoredPosition().x, 50);
  machine.SetTrigger("Show");
  Step(9, Quarter);
  EXPECT_EQ(TakeTrace(), "+Shown . -Shown +Shown . . . -Shown ");
  EXPECT_EQ(machine.CurrentState().name, "Idle");
}

TEST_F(AnimationTest, ParametersWakeARestingMachineAndLayersBlendByWeight) {
  using Test = Condition::Test;
  Node& node = Node::Create();
  StateMachine& machine = node.Add<StateMachine>();
  machine.AddState("Idle");
  machine.AddState("Shown", Slide("Show", 100));
  // Both conditions must hold, and Greater is strict: with Level at 2 the machine rests in Idle,
  // and setting 3 wakes it.
  machine.AddTransition({.to = "Shown", .when = {{"Show", Test::IsTrue}, {"Level", Test::Greater, 2}}});
  machine.SetBool("Show", true);
  machine.SetInt("Level", 2);
  Step(5, Quarter);
  EXPECT_EQ(machine.CurrentState().name, "Idle");
  machine.SetInt("Level", 3);
  Step(9, Quarter);
  EXPECT_EQ(node.AnchoredPosition().x, 100) << "a condition that keeps holding must not restart the state";

  // The only state of the new layer starts without a transition. Its weight of 0.25 moves the
  // lower layer's 100 a quarter of the way to 200, which gives 125.
  machine.AddState("Over", Slide("Over", 200), machine.AddLayer(0.25F));
  Step(9, Quarter);
  EXPECT_EQ(node.AnchoredPosition().x, 125);
}

// Particles are emitted from 0.5 to 1.5 seconds. At 1.75 there are 5 from the burst and 4 * 1 from
// the rate, so 9. The last of them live until about 3.5, so nothing is noted at 3.25, and the stop
// has come by 4.5.
TEST_F(AnimationTest, AnEmitterReportsItsStopOnceItsLastParticleHasDied) {
  ParticleEmitter& emitter = Node::Create().Add<ParticleEmitter>();
  emitter.OnStopped.Subscribe([] { Note("stopped"); });
  emitter.SetStyle({.delay = 0.5F, .duration = 1, .burst = 5, .rate = 4, .lifetime = 2});
  Step(1, Quarter);
  EXPECT_EQ(emitter.ParticleCount(), 0);
  Step(6, Quarter);
  EXPECT_EQ(emitter.ParticleCount(), 9);
  Step(6, Quarter);
  EXPECT_EQ(TakeTrace(), "");
  Step(5, Quarter);
  EXPECT_EQ(TakeTrace(), "stopped ");

  // The huge burst must be cut to MaxParticles. Stop ends only the emission: the emitter still
  // counts as playing until the remaining particles have lived out their second.
  emitter.SetStyle({.duration = 0.5F, .loop = true, .burst = 1'000'000, .lifetime = 1});
  emitter.Play();
  Step(20, Quarter);
  EXPECT_EQ(emitter.ParticleCount(), ParticleEmitter::MaxParticles);
  emitter.Stop();
  EXPECT_TRUE(emitter.IsPlaying());
  Step(4, Quarter);
  EXPECT_EQ(TakeTrace(), "stopped ");
}

// Each count looks at a row one pixel high across the whole width. Row 840 is 200 away from row
// 640, half a second of flight at speed 400; the lower row must be empty by then.
TEST_F(AnimationTest, ParticlesOfSeveralSpritesAreDrawnWhereTheyFly) {
  test::MakeOverlay().AddChild().Add<ParticleEmitter>().SetStyle(
      {.sprites = {Square(Red), Square(Blue)}, .burst = 30, .lifetime = 9, .area = {600, 0}, .speed = 400});
  Step(3, Quarter);

  const Picture screen = Screen::Instance().Capture();
  const auto count = [&screen](Color32 color, int y) {
    return std::ranges::count(screen.Crop({0, 1.0F * y, 720, 1}).Pixels(), color);
  };
  EXPECT_GT(count(Red, 840), 0);
  EXPECT_GT(count(Blue, 840), 0);
  EXPECT_EQ(count(Red, 640) + count(Blue, 640), 0);
}

// Each clip creates a behaviour that holds its own copy of the name and notes "+" for play, "-"
// for pause and "~" for destruction.
struct NoteClip : TimelineClip {
  struct Behaviour : TimelineBehaviour {
    explicit Behaviour(std::string name) : name(std::move(name)) {}
    void OnPlay() override { Note("+" + name); }
    void OnPause() override { Note("-" + name); }
    void OnDestroy() override { Note("~" + name); }
    std::string name;
  };
  std::unique_ptr<TimelineBehaviour> CreateBehaviour() const override { return std::make_unique<Behaviour>(name); }
  std::string name;
};

// The blip lasts from 0.55 to 0.56, between the steps at 0.5 and 0.75, and must still be played
// and paused. Pausing the director pauses the running clip, and reaching the end destroys the
// behaviours of both. In the last part the blip was never reached, so it is destroyed without a
// pause.
TEST_F(AnimationTest, ADirectorPlaysEachClipInItsSpanAndPausesItOnTheWayOut) {
  const auto timeline = std::make_shared<Timeline>();
  auto& track = timeline->AddTrack<TrackOf<NoteClip>>();
  track.AddClip(0, 1).name = "long";
  track.AddClip(0.55F, 0.01F).name = "blip";
  // The timeline is set inside the callback, and the director then starts by itself, with no call
  // to Play.
  auto& director = Node::Create().Add<TimelineDirector>([&](auto& made) { made.timeline = timeline; });

  Step(1, Quarter);
  director.Pause();
  Step(9, Quarter);
  EXPECT_EQ(TakeTrace(), "+long -long ");
  director.Play();
  Step(9, Quarter);
  EXPECT_EQ(TakeTrace(), "+long +blip -blip -long ~long ~blip ");

  director.Play();
  Step(1, Quarter);
  director.GetNode().DestroyNow();
  EXPECT_EQ(TakeTrace(), "+long -long ~long ~blip ");
}

// The fixture is also the asset source handed to Decode, so image names in the templates end up in
// Fetch.
class TemplateTest : public test::EngineTest, public AssetSource {
 protected:
  std::shared_ptr<ObjectTemplate> Decode(std::string text) { return ObjectTemplate::Decode({std::move(text)}, *this); }

  // Any name but "red" gives null, which the broken template with "blue" relies on.
  std::shared_ptr<Asset> Fetch(std::string_view name, AssetKind, Decoder, Reach) override {
    return name == "red" ? Square(Red) : nullptr;
  }
};

TEST_F(TemplateTest, EachInstanceIsAWholeTreeThatPlaysByItself) {
  const auto loaded = Decode(R"({"name": "Root", "size": [100, 100], "alpha": 0.5, // A comment.
    "children": [
      {"name": "Head", "tag": "face", "image": "red", "color": "#00FF00", "anchor": [0, 1], "scale": 2},
      {"name": "Dust", "stretch": true, "active": false, "particles": {"sprites": ["red"], "burst": 3}}],
    "defaultClip": "Idle",
    "clips": {"Idle": {"events": [[1, "Done"]], "tracks": {
      "Head": {"position": [[0, [0, 0]], [1, [40, 0], "in"]]}, "Dust": {"active": [[0, false], [0.5, true]]}}}}})");
  // The scene changes between decoding and instantiating, so the template must not depend on nodes
  // of the old scene.
  Scene::Instance().Change();

  Node& first = loaded->Instantiate(&Node::Create());
  Step(2, Quarter);
  Node& second = loaded->Instantiate(nullptr);

  const Node& head = *first.FindChild("Head");
  EXPECT_EQ(head.tag, "face");
  // The eased track is at 40 * 0.25 = 10. The anchor is the parent's top left corner, (-50, 50),
  // so the centre is (-40, 50), and the 20 pixel sprite at scale 2 reaches 20 to each side: x from
  // -60, y from 30.
  EXPECT_EQ(head.WorldBounds(), (Rect{-60, 30, 40, 40}));
  EXPECT_EQ(head.Get<Image>()->GetColor(), Color::Rgb(0x00FF00));
  EXPECT_EQ(first.Get<AlphaGroup>()->Alpha(), 0.5F);
  EXPECT_EQ(first.FindChild("Dust")->Size(), Vec2(100));
  EXPECT_EQ(first.GetInChildren<ParticleEmitter>()->ParticleCount(), 3);
  // The second instance was made half a second later and has its own clock, so its Dust is still
  // off.
  EXPECT_FALSE(second.FindChild("Dust")->IsActive());
}

TEST_F(TemplateTest, BrokenInputIsAnErrorThatNamesThePlaceAndLeavesNoNode) {
  std::string deep;
  // These objects are never closed. The limit on depth has to strike before the parser reaches the
  // missing end.
  for (int i = 0; i < 5000; ++i) deep += R"({"children": [)";
  // Pairs of a template and a part of the message it must cause. Unlike a Curve built in code, a
  // track in a template has to list its keys in order of time.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"name": )", "parse error"},
      {"[]", "expected an object"},
      {deep, "too deeply"},
      {R"({"children": [{}, {"sise": 1}]})", "/children/1/sise: unknown key"},
      {R"({"size": [1]})", "/size: the list is too short"},
      {R"({"rotation": 1e300})", "too large"},
      {R"({"image": "blue"})", "no sprite \"blue\""},
      {R"({"particles": {}})", "need a sprite"},
      {R"({"defaultClip": "Idle"})", "no such clip"},
      {R"({"clips": {"A": {"tracks": {"Leg": {}}}}})", "Leg: there is no such node"},
      {R"({"clips": {"A": {"tracks": {"": {"alpha": [[1, 0], [0, 1]]}}}}})", "order of time"},
      {R"({"clips": {"A": {"tracks": {"": {"alpha": [[0, 0, "wobbly"]]}}}}})", "unknown easing"},
      {R"({"clips": {"A": {"fps": 0, "tracks": {}}}})", "more than 0"},
  };
  for (const auto& broken : cases) {
    EXPECT_THAT([&] { Decode(broken.first); }, ThrowsMessage<std::exception>(HasSubstr(broken.second)));
  }
  EXPECT_EQ(Scene::Instance().NodeCount(), 0);
}

}  // namespace
