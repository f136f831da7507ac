#pragma once

#include <string>

#include "engine/animation/state_machine.h"
#include "engine/ui/controls/button.h"
#include "kit/look/view.h"

// What goes around the contents of a screen or a box.
namespace kit {

// The paper that every screen lies on, filling its parent and stopping the pointer.
View Paper();
// The red strip along the top of a screen; a row with the margins of one.
View TopBar();
// The pale strip along the bottom of a screen; a row as high as a button with its margins.
View BottomBar();

// A whole screen over the one before: a bar with a back button and the title, then `body` in all the room below.
// `trailing` goes at the right end of the bar.
View Page(View title, engine::Ref<engine::Button>& backButton, View body, View trailing = {});
View Page(std::string title, engine::Ref<engine::Button>& backButton, View body, View trailing = {});

// A section of a screen, or a row of a list: a column on a card.
View Card(const StackOptions& options = {.padding = theme::CardPadding});
template <class... Views>
View Card(const Views&... children) requires(std::same_as<Views, View>&&...) {
  return Card({.padding = theme::CardPadding}).Holding(children...);
}

// The first child of something that floats over a screen.
View DropShadow();
// Marks the ribbon that carries a box's title, so that what floats over boxes can keep clear of it.
class TitleRibbon : public engine::Component {};

// The framed box of a dialog under a ribbon with `title`: a column, as high as what it holds.
View Box(View title);
View Box(std::string title);

// A close button for the upper right corner of a box.
View CloseCorner(engine::Ref<engine::Button>& button);

// Dims the screen, stops the pointer, and shows `box` in the middle as the child "Box". The box springs open whenever
// the dialog is shown, and again at the trigger "Show" of the dialog's StateMachine.
View Dialog(View box);

// A track with a bar over it, which shows a share through Image::SetFillAmount.
View ProgressBar(engine::Ref<engine::Image>& bar, engine::Color color);

}  // namespace kit
