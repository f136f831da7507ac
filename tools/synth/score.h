#pragma once

#include <istream>
#include <vector>

#include "synth/instrument.h"

namespace synth {

// Start and length are in beats.
struct Note {
  double start = 0;
  double length = 0;
  int pitch = 0;
  double level = 1;
};

// What one instrument plays.
struct Track {
  const Instrument* instrument = nullptr;
  double gain = 1;
  double ring = 0;   // seconds
  double slide = 0;  // semitones
  std::vector<Note> notes;
};

// A piece of music or a sound effect, as written in a .score file. docs/art_and_sound.md describes the notation.
struct Score {
  double tempo = 60;  // beats a minute
  double loop = 0;    // beats after which the piece starts over; 0 for a sound that is played once
  double reverb = 0;  // level of the room's echo
  double peak = -3;   // dB below full scale of the loudest sample
  std::vector<Track> tracks;
};

// Throws std::runtime_error, naming the line, when the text is no valid score.
Score ReadScore(std::istream& text);

}  // namespace synth
