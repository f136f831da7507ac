#pragma once

#include "kit/look/view.h"

namespace kit {

// A label that wishes for no more than `maxWidth`, and for no more than its longest line when its text wraps into
// even lines.
View BalancedLabel(const theme::TextLook& look, float maxWidth);

}  // namespace kit
