/*
 * Fills the chat by copying hidden template bubbles into the scrolling column, then glides the
 * view down to the newest. Reset stores the cast, which decides the player's avatar and whether
 * Say lets a bubble read tags, so it comes before a life's first line. Scrolling is a job of its
 * own, started by Say or by a direct call.
 */
#include "screens/life/chat/talk_panel.h"

#include "engine/core/time.h"
#include "engine/ui/mask.h"
#include "framework/scene/transform_tools.h"
#include "screens/awards/result_card.h"
#include "sim/rules/talk_line.h"

using namespace engine;

namespace {

template <class T>
T& ShowCopy(const T& pattern, Node& parent) {
  T& copy = Instantiate(pattern, &parent);
  // The patterns are kept hidden, so a copy has to be switched on.
  copy.GetNode().SetActive(true);
  return copy;
}

// A long life leaves hundreds of lines above the visible few, and a frame should cost only those in view.
TalkItemUI& ShowLine(const TalkItemUI& pattern, Node& parent) {
  TalkItemUI& line = ShowCopy(pattern, parent);
  if (!line.GetNode().Get<Mask>()) line.GetNode().Add<Mask>().skipsUnseen = true;
  return line;
}

}  // namespace

void TalkPanel::Reset(const Cast& cast) {
  cast_ = cast;
  PlayerAvatar->SetSprite(kit::ThemeSprite(cast.playerIsWoman ? "avatar_woman" : "avatar_man"));
  Corvane::Tools::TransformTools::ClearAllChild(GamePanel_TalkPanel_Rect);
}

const TalkItemUI* TalkPanel::TemplateFor(int speaker) const {
  switch (speaker) {
    case TalkLine::Player: return GamePanel_PlayerTalkItemTemplate.Get();
    case TalkLine::Relative: return GamePanel_EnemyTalkItemTemplate.Get();
    case TalkLine::Narrator: return GamePanel_CenterTalkItemTemplate.Get();
    default: return nullptr;
  }
}

TalkItemUI* TalkPanel::Say(int speaker, std::string text, TalkItemUI::Speed speedFunc) {
  const TalkItemUI* pattern = TemplateFor(speaker);
  if (!pattern) return nullptr;
  TalkItemUI& bubble = ShowLine(*pattern, *GamePanel_TalkPanel_Rect);
  bubble.SetReadsTags(!cast_.writtenByPlayer);
  bubble.SetText(std::move(text), std::move(speedFunc));
  SetTalkPanelDown(0);
  return &bubble;
}

// Does not scroll by itself; after a life's talents, the result card's SetTalkPanelDown does it.
void TalkPanel::Announce(std::string text) {
  TalkItemUI& bubble = ShowLine(*AnnouncementTemplate, *GamePanel_TalkPanel_Rect);
  bubble.SetText(std::move(text), nullptr);
  bubble.SetTextColor(theme::Unlocked);
}

ResultTalkItemUI& TalkPanel::AddResultCard() {
  return ShowCopy(*GamePanel_ResultTalkItemTemplate, *GamePanel_TalkPanel_Rect);
}

void TalkPanel::SetTalkPanelDown(float stayTime) {
  if (IsRunning()) StartJob("SetTalkPanelDownTask", SetTalkPanelDownTask(stayTime));
}

Job TalkPanel::SetTalkPanelDownTask(float stayTime) {
  constexpr float Bottom = 0, SharePerFrame = 0.15F;
  // In canvas units: measured as a share of the whole, a long chat would stop with its newest line cut off.
  constexpr float Arrived = 1;
  ScrollView& scroll = *GamePanel_TalkPanel_ScrollRect;
  co_await NextFrame();
  // With a stayTime of 0 the first test still passes, and after that the distance decides. In a
  // column 5000 high, position 0.001 is 5 units away and goes on, while 0.0001 is half a unit and
  // stops.
  for (; stayTime >= 0 || scroll.Position() * GamePanel_TalkPanel_Rect->Size().y > Arrived; stayTime -= Time::Delta()) {
    // Covers 15% of what is left, so the glide slows as it nears the end: 1, 0.85, 0.7225.
    scroll.SetPosition(Lerp(scroll.Position(), Bottom, SharePerFrame));
    co_await NextFrame();
  }
}
