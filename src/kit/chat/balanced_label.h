#pragma once

#include "kit/look/view.h"

namespace kit {

// A label that wishes for no more than `maxWidth`, and for less when that evens its lines out: a text should
// not end in a line of one character.
View BalancedLabel(const theme::TextLook& look, float maxWidth);

}  // namespace kit
