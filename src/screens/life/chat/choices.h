#pragma once

#include <functional>

#include "kit/chat/ask_item.h"

class ScreenShell;

// What a choice does in the running life.
namespace Choices {

// Puts the choice on a button. `onChosen` is called when it is clicked while it is open. A locked one can be opened by
// trying its talent out: for an ad, or for nothing in a level of the player's own.
void Offer(ScreenShell& shell, AskItemUI& button, const EventData::Ask& choice, bool selfCustomEvent,
           std::function<void()> onChosen);

// Changes the shell's life, remembers the choice in the save record, and plays its sound and its effect.
void Take(ScreenShell& shell, const EventData::Ask& choice);

}  // namespace Choices
