/*
 * Plays a life through the pointer and reads its state back from the scene. `StartLife` leaves the
 * set panel, `AwaitChoices` gives the open buttons turn by turn, and a life is over when the
 * chat's last item is the result card. Everything is reached through the game's UI, so the game
 * must have been entered first. The remaining functions compare captures of the screen to find
 * award effects that cover words.
 */
#include "game/life.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "screens/awards/steam_tip.h"
#include "screens/life/chat/auto_size_split.h"
#include "screens/life/chat/choice_panel.h"
#include "screens/life/chat/talk_panel.h"
#include "screens/life/life_run.h"
#include "screens/main/panel_navigation.h"
#include "screens/setup/set_panel.h"

namespace test {

using namespace engine;

namespace {

void StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Engine::Current().Step(FrameSeconds);
}

bool IsPlayersTurn() { return GamePanel().choicePanel->split->ShowAsk; }

// Gives the lowest of the three values as the choice would leave them: 5, 3 and 8 with an effect
// of -4 on the first give 1. A button without an effect counts as no change, and a locked one gets
// the smallest int.
int WeakestValueAfter(const AskItemUI* button) {
  if (button->IsLocked()) return std::numeric_limits<int>::min();
  const auto* effect = button->Ask && button->Ask->AskUpdateParam ? &*button->Ask->AskUpdateParam : nullptr;
  const auto after = [&](int id) { return button->Transfer->GetProperty(id) + (effect ? effect->GetFixValue(id) : 0); };
  return std::min({after(RunningData::Mood), after(RunningData::NB), after(RunningData::Money)});
}

Rect ScreenAreaOf(const Node& node, const Rect& local) {
  const Camera* camera = Canvas::CameraOf(node);
  const Vec2 a = WorldToScreen(camera, node.ToWorld({local.Min(), 0}));
  const Vec2 b = WorldToScreen(camera, node.ToWorld({local.Max(), 0}));
  // The corners are sorted again because a transform that mirrors can swap them.
  return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

// Whether two pictures of the screen differ within an area, less a pixel along its edges.
bool Differ(const Picture& one, const Picture& other, const Rect& area) {
  // An area from 10.4 with a width of 20 gives columns 11 to 28, so soft edges do not count. What
  // lies off the picture is clipped, and an area left with no pixels never differs. The bounds
  // come from the first picture, so both must have the same size.
  const int left = std::max(static_cast<int>(area.x) + 1, 0), bottom = std::max(static_cast<int>(area.y) + 1, 0);
  const int right = std::min(static_cast<int>(area.x + area.width) - 1, one.Width());
  const int top = std::min(static_cast<int>(area.y + area.height) - 1, one.Height());
  for (int y = bottom; y < top; ++y) {
    for (int x = left; x < right; ++x) {
      if (one.At(x, y) != other.At(x, y)) return true;
    }
  }
  return false;
}

// Every 12 frames the same moment is captured twice, with the front effects visible and with them
// transparent. No frame is stepped in between, so nothing but the effects can make the two
// pictures differ.
testing::AssertionResult EffectsKeepOffTheWordsAtThisSize(Node& target, float seconds, std::string_view picture) {
  constexpr int FramesApart = 12;
  // Those behind the pop-up's own nodes show only where they let them, and are left out for speed.
  const std::vector<Node*>& children = target.Children();
  std::vector<Node*> behindEffects, effects;
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Children are drawn in order, so an effect at place 0 lies behind all the others.
    if (children[i]->name.starts_with("Effect_")) (i == 0 ? behindEffects : effects).push_back(children[i]);
  }
  if (effects.empty()) return testing::AssertionFailure() << "there are no effects in front";
  const auto show = [](const std::vector<Node*>& nodes, float alpha) {
    for (Node* node : nodes) node->GetOrAdd<AlphaGroup>().SetAlpha(alpha);
  };
  const Rect area = Rect::FromCorners({}, Screen::Instance().Size());
  // Must be a multiple of `FramesApart`, or the loop steps over it and no picture is saved.
  constexpr int PictureFrame = 36;  // When the confetti is at its widest.
  bool shown = false;
  for (int frame = FramesApart; frame <= seconds / FrameSeconds; frame += FramesApart) {
    StepFrames(FramesApart);
    // Taken before anything is hidden, so the saved picture shows the effects behind as well.
    if (frame == PictureFrame) Snapshot(picture);
    show(behindEffects, 0);
    const Picture with = Screen::Instance().Capture();
    show(effects, 0);
    const Picture without = Screen::Instance().Capture();
    // Both groups are shown again before the words are checked, so that an early return leaves the
    // scene as it was.
    show(effects, 1);
    show(behindEffects, 1);
    // Without this, effects that draw nothing at all would pass the check.
    shown = shown || !std::ranges::equal(with.Pixels(), without.Pixels());
    for (const Text* text : target.GetAllInChildren<Text>()) {
      if (!text->IsRunning()) continue;
      for (const TextLayout::Line& line : text->Layout().Lines()) {
        if (Differ(with, without, ScreenAreaOf(text->GetNode(), line.area).Intersection(area))) {
          return testing::AssertionFailure() << "an effect covers \"" << text->GetText() << "\" after "
                                             << static_cast<float>(frame) * FrameSeconds << " s";
        }
      }
    }
  }
  if (!shown) return testing::AssertionFailure() << "the effects never show";
  return testing::AssertionSuccess();
}

}  // namespace

GamePanelUI& GamePanel() { return *Player::UI().lifeRun->panel; }

std::vector<std::string> ChatLines() {
  std::vector<std::string> lines;
  for (const TalkItemUI* bubble : GamePanel().talkPanel->GamePanel_TalkPanel_Rect->GetAllInChildren<TalkItemUI>()) {
    lines.push_back(bubble->ValueText->GetText());
  }
  return lines;
}

ResultTalkItemUI* ResultCard() {
  const std::vector<Node*>& items = GamePanel().talkPanel->GamePanel_TalkPanel_Rect->Children();
  // The card is the last item when it is there; an ordinary bubble in that place has no such
  // component and gives null.
  return items.empty() ? nullptr : items.back()->Get<ResultTalkItemUI>();
}

void WaitUntil(const std::function<bool()>& done) {
  constexpr int MaxFrames = 600;
  // `done` is asked before the first frame, so a condition that already holds costs no time. It is
  // asked once more after the 600th frame, before giving up.
  for (int frame = 0; !done(); ++frame) {
    if (frame == MaxFrames) throw std::runtime_error("the life does not get to where the test waits for it");
    Engine::Current().Step(Time::MaxDelta);
  }
}

void LetSettle() { StepFrames(80); }

void StartLife() {
  const SetPanelUI& panel = *Player::UI().setPanel;
  if (const SteamTip& notice = *Player::UI().navigation->SteamTip; notice.IsRunning()) {
    // The notice can be up before it can be closed, and a click that comes too early would be
    // lost.
    WaitUntil([&] { return notice.CloseRect->IsInteractable(); });
    Click(*notice.CloseRect);
  }
  Click(*panel.SetPanel_StartGameButton);
  // The question comes up in answer to the click on the start button, so it can be looked for only
  // now.
  if (panel.NoSelectNaturalGiftTipUI->IsRunning()) Click(*panel.NoSelectNaturalGiftTipUI->YesButton);
}

std::vector<AskItemUI*> AwaitChoices() {
  // A life can end instead of offering another turn, so the card must end the wait too.
  WaitUntil([] { return IsPlayersTurn() || ResultCard(); });
  if (!IsPlayersTurn()) return {};
  constexpr int SlideFrames = 30;
  // The buttons slide in; once they have come to rest, a click on one lands where it was aimed.
  StepFrames(SlideFrames);
  return GamePanel().choicePanel->GamePanel_AskPanel_Rect->GetAllInChildren<AskItemUI>();
}

AskItemUI& AwaitChoice(std::string_view part) {
  for (AskItemUI* button : AwaitChoices()) {
    if (button->ValueText->GetText().find(part) != std::string::npos) return *button;
  }
  throw std::runtime_error(fmt::format("no choice says \"{}\"", part));
}

void Pick(std::string_view part) {
  Click(*AwaitChoice(part).SelfButton);
  StepFrames(1);
}

ResultTalkItemUI& PlayToResult(bool stays) {
  // Pairs compare their first member first. For a player who stays, a choice that leaves with 9
  // gives (false, 9) and loses to one that goes on with 1, (true, 1). Otherwise the first member
  // is true for all, and the value alone decides.
  const auto worth = [stays](const AskItemUI* button) {
    const bool leaves = button->Ask && button->Ask->AskTip.find("就此离场") != std::string::npos;
    return std::pair(!(stays && leaves), WeakestValueAfter(button));
  };
  for (auto buttons = AwaitChoices(); !buttons.empty(); buttons = AwaitChoices()) {
    // The loop condition guarantees a button here, as the largest of an empty list is undefined.
    // The first of equals wins.
    Click(*std::ranges::max(buttons, {}, worth)->SelfButton);
    // Until the turn has closed, `AwaitChoices` would return at once with the same buttons, and
    // the choice would be clicked again.
    WaitUntil([] { return !IsPlayersTurn(); });
  }
  // The loop ends only when it is not the player's turn and the card exists, so the pointer is not
  // null here. The card is there before it has faded in, hence the further wait.
  WaitUntil([] { return ResultCard()->Group->catchesPointer; });
  LetSettle();
  return *ResultCard();
}

std::vector<UIStateType> ClosePopUps() {
  constexpr std::array PopUps{UIStateType::SpecialResultAward, UIStateType::SpecialNaturalGiftAward,
                              UIStateType::AllEventPassAward};
  constexpr std::size_t MaxPopUps = 50;
  constexpr float NearTheBottom = 40;
  std::vector<UIStateType> closed;
  while (std::ranges::count(PopUps, Player::UI().UIState()) > 0) {
    if (closed.size() == MaxPopUps) throw std::runtime_error("a pop-up does not close");
    // The state is noted before the tap, as the tap may bring up the next pop-up. Several awards
    // of one kind give the same state several times.
    closed.push_back(Player::UI().UIState());
    ClickAt({CenterOf(Player::UI().GetNode()).x, NearTheBottom});
    StepFrames(3);
  }
  return closed;
}

testing::AssertionResult EffectsKeepOffTheWords(Node& target, float seconds, std::string_view picture) {
  // Pictures are drawn in software, so they are taken at half the size unless someone will look at them.
  Screen& screen = Screen::Instance();
  const Vec2 size = screen.Size();
  if (!std::getenv("TEATABLE_PICTURES")) screen.Resize(static_cast<int>(size.x) / 2, static_cast<int>(size.y) / 2);
  const testing::AssertionResult result = EffectsKeepOffTheWordsAtThisSize(target, seconds, picture);
  // Set back from the saved size and not by doubling, since halving drops the odd pixel: 1081
  // becomes 540.
  screen.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
  return result;
}

}  // namespace test
