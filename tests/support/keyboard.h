#pragma once

#include <string>

#include "engine/ui/controls/input_field.h"

// The player at the keyboard; each call steps one frame. A key on its own is PressKey in pointer.h.
namespace test {

void Type(std::string text);
// What an input method shows before the player chooses; Type then commits.
void Compose(std::string text);
void PressWithShift(engine::Key key);
void PressWithControl(engine::Key key);

// Clicks into the field and types over all that is in it. The edit is left open.
void TypeInto(engine::InputField& field, std::string text);

}  // namespace test
