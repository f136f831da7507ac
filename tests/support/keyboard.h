#pragma once

#include <optional>
#include <string>

#include "engine/ui/controls/input_field.h"

// The player at the keyboard; each call steps one frame. A key on its own is PressKey in pointer.h.
namespace test {

void Type(std::string text);
// What an input method shows before the player chooses, with its cursor after `cursor` characters (at the end when
// none is given). It comes as the desktop sends it, through the window's translation. Type then commits.
void Compose(std::string text, std::optional<int> cursor = std::nullopt);
void PressWithShift(engine::Key key);
void PressWithControl(engine::Key key);

// Clicks into the field and types over all that is in it. The edit is left open.
void TypeInto(engine::InputField& field, std::string text);

}  // namespace test
