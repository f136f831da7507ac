#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace test {

// A root canvas of 720 × 1280 on white: seen by a camera 10 units high as in the game, or as an overlay.
engine::Node& MakeCanvas();
engine::Node& MakeOverlay();

// Saves the screen as <name>.png in the folder named by the environment variable TEATABLE_PICTURES, for a person to
// look at. Does nothing without it.
void Snapshot(std::string_view name);

}  // namespace test
