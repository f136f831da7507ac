#pragma once

#include "synth/instrument.h"
#include "synth/score.h"

namespace synth {

// Plays all tracks of a score in its room and brings the result to the score's peak level. A loop is exactly as long
// as it says, and what still rings at its end is heard at its start, so that it has no seam.
Samples Mix(const Score& score);

}  // namespace synth
