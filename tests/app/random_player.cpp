/*
 * Plays the game through simulated pointer and keyboard input, partly at random and partly towards
 * a goal. Wander makes random moves only, while the methods that must reach a certain state hand
 * Pursue a test and a helpful step, and Pursue mixes random moves in. Random clicks go through
 * ChooseTarget, which gathers the controls on screen and prefers those tried least, as counted in
 * tries_. Wait steps the engine between actions and notes the states seen, and trail_ records the
 * actions for Whereabouts to report.
 */
#include "app/random_player.h"

#include <fmt/ranges.h>

#include <array>

#include "app/mutations.h"
#include "app/trials.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/web/web_client.h"
#include "game/life.h"
#include "kit/dialogs/dialog_services.h"
#include "screens/awards/gift_code_entry.h"
#include "screens/life/chat/auto_size_split.h"
#include "screens/life/chat/choice_panel.h"
#include "screens/setup/set_panel.h"
#include "support/keyboard.h"

namespace test {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int FramesOfAnAd = 18;

SimulatorUI& UI() { return Player::UI(); }
Node& Video() { return *UI().GetNode().FindChild("VideoPanel"); }
const Node& StartButton() { return UI().setPanel->SetPanel_StartGameButton->GetNode(); }
bool IsOnScreen(const Node& node) { return Rect::FromCorners({}, Screen::Instance().Size()).Contains(CenterOf(node)); }
bool IsAWayBack(const Node& node) { return node.name == "back" || node.name == "close" || node.name == "保存并上传"; }

// How soon they tire of a control.
int TriesPerPress(const Node& node) {
  if (node.name == "分享" || node.name == "晒一晒") return 30;  // Its picture takes as long as a hundred moves.
  return IsAWayBack(node) ? 4 : 1;  // Or they would leave every panel before they have seen much of it.
}

bool HidesAllBehindIt(const Node& node) {
  const Vec2 canvas = UI().GetNode().Size();
  if (node.Size().x < canvas.x || node.Size().y < canvas.y || !node.Get<Graphic>()) return false;
  // Covering the canvas is not enough: unless the ray through the middle of the screen reports the
  // node's graphic, what lies behind still counts as in reach.
  const std::vector<Graphic*> hits = RayCast(Screen::Instance().Size() / 2.0F);
  return std::ranges::count(hits, node.Get<Graphic>()) > 0;
}

}  // namespace

void RandomPlayer::Wander(int moves) {
  for (int move = 0; move < moves; ++move) Move();
}

void RandomPlayer::Redeem(std::string giftCode) {
  Wait(2);
  InputField& field = *Scene::Instance().Find<GiftCodeEntry>()->RedemptionCodeInputField;
  ScrollIntoView(field.GetNode());
  TypeInto(field, std::move(giftCode));
  PressKey(Key::Enter);
  Wait(2);
}

// The state alone does not suffice, since a dialog may still cover the start button. A life under
// way is played on, as its own turns lead out of it.
bool RandomPlayer::ReturnToTheSetPanel(int maxMoves) {
  return Pursue([] { return UI().UIState() == UIStateType::Set && CanReach(StartButton()); },
                [this] { return UI().UIState() == UIStateType::Game ? TakeATurn() : TakeAWayBack(); }, maxMoves);
}

bool RandomPlayer::StartALife(int maxMoves) {
  return Pursue([] { return UI().GamePanelObj->IsActive(); },
                [this] { return ClickIfInReach(StartButton()) || TakeAWayBack(); }, maxMoves);
}

// The life is captured once at the start, so the test keeps watching that one whatever the panels
// show later.
bool RandomPlayer::FinishTheLife(int maxMoves) {
  return Pursue([life = UI().transfer] { return life->GameState == ITransfer::GameStateType::End; },
                [this] { return TakeATurn() || TakeAWayBack(); }, maxMoves);
}

std::string RandomPlayer::Whereabouts() const {
  constexpr std::size_t LastMoves = 20;
  return fmt::format("in state {} after {}, showing {}", static_cast<int>(UI().UIState()),
                     std::span(trail_).last(std::min(LastMoves, trail_.size())), Player::Texts());
}

bool RandomPlayer::Pursue(const std::function<bool()>& done, const std::function<bool()>& moveTowards, int maxMoves) {
  // The test comes before the limit, so a goal reached by the very last move still counts: with
  // maxMoves at 3 there are up to three moves and four tests.
  for (int move = 0; !done(); ++move) {
    if (move == maxMoves) return false;
    // A random move replaces the helpful step one time in twelve, and also whenever that step
    // finds nothing to do, which gets the player out of dead ends.
    if (OnceIn(12, random_) || !moveTowards()) Move();
  }
  return true;
}

bool RandomPlayer::ClickIfInReach(const Node& node) {
  if (!node.IsActiveInHierarchy() || !CanReach(node)) return false;
  trail_.push_back(node.name);
  ClickAt(CenterOf(node));
  Wait(1);
  return true;
}

bool RandomPlayer::TakeAWayBack() {
  std::vector<Target> targets = Targets();
  std::ranges::reverse(targets);  // The topmost first.
  // Stops at the first click that lands. That click steps a frame, which may change the scene, so
  // the remaining node pointers are not used after it.
  return std::ranges::any_of(
      targets, [this](const Target& target) { return IsAWayBack(*target.node) && ClickIfInReach(*target.node); });
}

bool RandomPlayer::TakeATurn() {
  // With the result card up there is no turn to take, and false lets the caller look for a way
  // back.
  if (ResultCard()) return false;
  const ChoicePanel& choices = *GamePanel().choicePanel;
  if (!choices.split->ShowAsk) {
    Wait(6);
    return true;
  }
  const std::vector<Node*>& buttons = choices.GamePanel_AskPanel_Rect->Children();
  return !buttons.empty() && ClickIfInReach(*OneOf(buttons, random_));
}

void RandomPlayer::Move() {
  if (Input::Instance().TextEntry() && !OnceIn(3, random_)) {
    UseKeyboard();
  } else if (OnceIn(20, random_)) {
    PressAKey();
  } else {
    UsePointer();
  }
  // With no pause at all, the next move lands on whatever is still on its way in or out.
  Wait(OnceIn(Video().IsActive() ? 2 : 40, random_) ? FramesOfAnAd : random_.Int(0, 3));
}

void RandomPlayer::UsePointer() {
  const Node* target = OnceIn(12, random_) ? nullptr : ChooseTarget();
  const Vec2 at = target ? CenterOf(*target) : Anywhere();
  trail_.push_back(target ? target->name : "anywhere");
  switch (random_.Int(0, 20)) {
    case 0: return DragBetween(at, Anywhere(), 3);
    case 1: PointerMove(at); return Deliver(WheelInput{{0, random_.Float(-12, 12)}});
    case 2:  // Held down, and perhaps dragged, while a second finger taps.
      PointerDown(at, 0);
      Wait(2);
      if (OnceIn(2, random_)) PointerMove(Anywhere(), 0);
      // Chosen only now, since the scene may have changed while the first finger was held.
      if (const Node* other = ChooseTarget()) ClickAt(CenterOf(*other));
      return Deliver(PointerInput{OnceIn(4, random_) ? PointerInput::Kind::Leave : PointerInput::Kind::Up, at, 0});
    case 3:  // Twice within one frame.
      Input::Instance().Push(PointerInput{PointerInput::Kind::Down, at});
      Input::Instance().Push(PointerInput{PointerInput::Kind::Up, at});
      return ClickAt(at);
    default: return ClickAt(at);
  }
}

void RandomPlayer::UseKeyboard() {
  constexpr std::array Phrases{"DALIBAO", "JINLI", "WOYAOCHUTI", "GUONIANHAO", "12", "-5", "大姑，过年好！", "a=b^c;d"};
  if (OnceIn(3, random_)) return PressAKey();
  const std::string phrase = OneOf(Phrases, random_);
  trail_.push_back("typing");
  if (OnceIn(8, random_)) return Compose(phrase);
  if (OnceIn(2, random_)) return Type(Mutate::Text(phrase, random_));
  PressWithControl(Key::A);
  Type(phrase);
  if (OnceIn(2, random_)) PressKey(Key::Enter);
}

void RandomPlayer::PressAKey() {
  const int key = random_.Int(0, static_cast<int>(Key::X) + 1);
  trail_.push_back(fmt::format("key {}", key));
  Deliver(KeyInput{.key = static_cast<Key>(key), .shift = OnceIn(4, random_), .control = OnceIn(3, random_)});
}

void RandomPlayer::Wait(int frames) {
  // The body runs once more than the frames asked for: Wait(0) steps nothing but still notes the
  // state and lets web answers in.
  for (int frame = 0; frame <= frames; ++frame) {
    if (frame > 0) Engine::Current().Step(Time::MaxDelta);
    statesSeen.insert(UI().UIState());
    // Under the mask few controls can be reached, so a short wait in real time for the answer
    // saves many wasted moves.
    const bool heldUp = UI().dialogs->Mask->IsRunning() && !Video().IsActive();
    WebClient::Instance().WaitForAnswer(waitsForAnswers ? 10s : heldUp ? 50ms : 0ms);
  }
}

void RandomPlayer::Collect(Node& node, std::size_t kind, std::vector<Target>& targets) {
  if (!node.IsActive()) return;
  // The kind hashes the names on the path from the root, so it stays the same when a panel is
  // built anew.
  kind = 31 * kind + std::hash<std::string>()(node.name);
  // Must come before the node and its children are added, or they would be cleared along with what
  // they cover.
  if (HidesAllBehindIt(node)) targets.clear();
  if (node.Get<PointerHandler>() && IsOnScreen(node)) targets.push_back({&node, kind});
  // Sisters that share a name but lie in no list are told apart by their place.
  const bool isList = node.ChildCount() > 4;
  for (Node* child : node.Children()) Collect(*child, kind + (isList ? 0 : child->SiblingIndex()), targets);
}

std::vector<RandomPlayer::Target> RandomPlayer::Targets() {
  std::vector<Target> targets;
  Collect(UI().GetNode(), 0, targets);
  Collect(Video(), 0, targets);  // It lies over what comes after it in the scene.
  Collect(UI().ExitUI->GetNode(), 0, targets);
  return targets;
}

const Node* RandomPlayer::ChooseTarget() {
  std::vector<Target> targets = Targets();
  // An untried control ranks between 0.1 and 1, one with nine tries between 1 and 10. The least
  // tried thus tend to come first, yet the order still varies.
  for (Target& target : targets) target.rank = static_cast<float>(tries_[target.kind] + 1) * random_.Float(0.1F, 1);
  std::ranges::stable_sort(targets, {}, &Target::rank);
  const auto chosen = std::ranges::find_if(targets, [](const Target& target) { return CanReach(*target.node); });
  if (chosen == targets.end()) return nullptr;
  tries_[chosen->kind] += TriesPerPress(*chosen->node);
  return chosen->node;
}

// Reaches 5 percent beyond each edge, so on a screen 1000 wide x runs from -50 to 1050 and some
// input falls outside.
Vec2 RandomPlayer::Anywhere() {
  return Screen::Instance().Size() * Vec2{random_.Float(-0.05F, 1.05F), random_.Float(-0.05F, 1.05F)};
}

}  // namespace test
