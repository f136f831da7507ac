#pragma once

#include <string>

#include "synth/instrument.h"

namespace synth {

// The bytes of a mono, 16-bit WAV file.
std::string EncodeWav(const Samples& samples);

}  // namespace synth
