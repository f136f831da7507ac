#pragma once

#include <optional>

#include "engine/input/input.h"

union SDL_Event;

namespace engine {

// What a desktop event means to the game, if anything. `screen` is in pixels.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vec2 screen, float pixelsPerPoint);

}  // namespace engine
