#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "kit/chat/ask_item.h"
#include "screens/awards/result_card.h"
#include "screens/life/game_panel.h"

// A player's way through a life, by pointer. Waits go by in long frames. Each of these raises when what it waits for
// never comes.
namespace test {

GamePanelUI& GamePanel();
// The texts of the chat's bubbles, oldest first.
std::vector<std::string> ChatLines();
// The newest one; null before the life has ended.
ResultTalkItemUI* ResultCard();

// Lets lines go by until `done` holds.
void WaitUntil(const std::function<bool()>& done);
// Lets sliding, scrolling and fading come to rest.
void LetSettle();

// From the set panel, as it is set; past the store notice and the question about talents, should they come.
void StartLife();
// Waits until it is the player's turn and the buttons have come up. Empty once the result card is there instead.
std::vector<AskItemUI*> AwaitChoices();
// The next turn's button whose title holds `part`.
AskItemUI& AwaitChoice(std::string_view part);
void Pick(std::string_view part);
// Takes the open choice that costs the weakest value least, turn by turn, until the result card has shown itself. One
// who stays passes over a choice that ends the visit while another is open, so that the life plays all its rounds.
ResultTalkItemUI& PlayToResult(bool stays = false);
// Taps the award pop-ups away one by one, and gives the state of each.
std::vector<UIStateType> ClosePopUps();

// Lets `seconds` of the award effects on `target` go by, and fails at the first moment at which those in front of it
// change a pixel of a line of any text under it. Saves a picture at 0.6 s.
testing::AssertionResult EffectsKeepOffTheWords(engine::Node& target, float seconds, std::string_view picture);

}  // namespace test
