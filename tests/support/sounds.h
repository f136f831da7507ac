#pragma once

#include <string>

#include "engine/audio/audio_clip.h"

namespace test {

inline constexpr int ToneSampleRate = 44100;
inline constexpr float ToneLoudness = 0.5F;

// A mono sine wave.
engine::AudioClipPtr Tone(std::string name, double hertz, double seconds);

}  // namespace test
