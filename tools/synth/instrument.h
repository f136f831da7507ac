#pragma once

#include <string_view>
#include <vector>

namespace synth {

constexpr int SampleRate = 32000;

// Mono sound at SampleRate; full scale is 1.
using Samples = std::vector<float>;

// One sine wave of an instrument's tone.
struct Overtone {
  double ratio = 1;  // to the note's frequency
  double level = 1;
  double life = 1;  // share of the note's ring time that it lasts
};

// A timbre: some overtones and a band of noise around the note's pitch. A struck instrument rings out by itself, and
// a held one sounds for as long as the note is written.
struct Instrument {
  std::string_view name;
  std::vector<Overtone> overtones;
  double noise = 0;       // level of the noise band
  double attack = 0.002;  // seconds
  double ring = 1;        // seconds to die away, unless the track says otherwise
  double vibrato = 0;     // semitones
  bool held = false;
};

// One note as an instrument is asked to play it.
struct Stroke {
  double pitch = 0;  // semitones; 69 is the A at 440 Hz
  double hold = 0;   // seconds before it begins to die away
  double ring = 0;   // seconds that it takes to die away
  double slide = 0;  // semitones that the pitch moves from start to end
};

// Null when there is no instrument of that name.
const Instrument* FindInstrument(std::string_view name);

// The same stroke always gives the same samples.
Samples Play(const Instrument& instrument, const Stroke& stroke);

}  // namespace synth
