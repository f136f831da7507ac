#pragma once

#include <optional>

#include "engine/input/input.h"

union SDL_Event;
struct SDL_Rect;

namespace engine {

// What a desktop event means to the game, if anything. `screen` is in pixels.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vec2 screen, float pixelsPerPoint);

// An area of the screen in pixels, y up, as the desktop counts in the window: points from the top left, rounded
// outwards so that nothing of it is lost.
SDL_Rect ToWindowArea(const Rect& area, Vec2 screen, float pixelsPerPoint);

}  // namespace engine
