/*
 * Turns the text of a score into a Score, one line at a time. ReadScore hands each line to a
 * Reader, which takes lines before the first track as options of the whole score, a track line as
 * the start of a new track, and later lines as notes. The place and note length carry over from
 * word to word and line to line, so the order of the text decides where a note falls. Helpers
 * throw without knowing their place, and ReadScore adds the line number. Finish moves the score
 * out, so it comes last.
 */
#include "synth/score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <ranges>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace synth {
namespace {

constexpr double BeatsPerBar = 4;
constexpr double MostBeats = 1024;
constexpr double TremoloLevel = 0.5;  // of the strokes after the first

template <typename Number>
Number ParseNumber(std::string_view text, Number least, Number most) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over after the number, as in "3x", is refused, and empty text is already an error of
  // from_chars. The range is tested as a negated "inside" because from_chars reads "nan", which
  // would pass a test for "below or above".
  if (error != std::errc() || end != text.data() + text.size() || !(value >= least && value <= most)) {
    throw std::runtime_error(fmt::format("'{}' is not a number from {} to {}", text, least, most));
  }
  return value;
}

// The text before and after the first separator; the second is empty when there is none.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

// "C4" is middle C, "F#5" a sharp.
int ParsePitch(std::string_view name) {
  // A letter's index is its distance from C in semitones, and the dots hold the places of the
  // sharps. "C4" gives 12 * 5 + 0 = 60 and "F#5" gives 12 * 6 + 5 + 1 = 78.
  constexpr std::string_view Keys = "C.D.EF.G.A.B";
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
    throw std::runtime_error(fmt::format("'{}' is not a note", name));
  }
  const int sharp = name[1] == '#' ? 1 : 0;
  const int octave = ParseNumber(name.substr(1 + sharp), 0, 9);
  return 12 * (octave + 1) + static_cast<int>(Keys.find(name[0])) + sharp;
}

// Builds a score line by line, keeping the place and the note length that the current track has reached.
class Reader {
 public:
  void ReadLine(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word.starts_with('#')) return;
    if (word == "track") {
      words >> word;
      StartTrack(word);
      while (words >> word) SetTrackOption(word);
    } else if (score_.tracks.empty()) {
      do SetOption(word);
      while (words >> word);
    } else {
      ReadNotes(line);
    }
  }

  Score Finish() {
    if (score_.tracks.empty()) throw std::runtime_error("the score has no track");
    return std::move(score_);
  }

 private:
  void SetOption(std::string_view option) {
    const auto [key, value] = SplitAt(option, '=');
    if (key == "tempo") {
      score_.tempo = ParseNumber(value, 20.0, 600.0);
    } else if (key == "loop") {
      // The least value is 1, so a sound that plays once has to leave the option out.
      score_.loop = ParseNumber(value, 1.0, MostBeats);
    } else if (key == "reverb") {
      score_.reverb = ParseNumber(value, 0.0, 1.0);
    } else if (key == "peak") {
      score_.peak = ParseNumber(value, -60.0, 0.0);
    } else {
      throw std::runtime_error(fmt::format("'{}' is not an option of a score", key));
    }
  }

  void StartTrack(std::string_view name) {
    const Instrument* instrument = FindInstrument(name);
    if (!instrument) throw std::runtime_error(fmt::format("'{}' is not an instrument", name));
    // The instrument's own ring stands unless a ring option on the track line replaces it.
    score_.tracks.push_back({.instrument = instrument, .ring = instrument->ring});
    beat_ = 0;
    length_ = 1;
  }

  void SetTrackOption(std::string_view option) {
    Track& track = score_.tracks.back();
    const auto [key, value] = SplitAt(option, '=');
    if (key == "gain") {
      track.gain = ParseNumber(value, 0.0, 10.0);
    } else if (key == "ring") {
      track.ring = ParseNumber(value, 0.01, 10.0);
    } else if (key == "slide") {
      track.slide = ParseNumber(value, -60.0, 60.0);
    } else if (key == "start") {
      beat_ = ParseNumber(value, 0.0, MostBeats);
    } else {
      throw std::runtime_error(fmt::format("'{}' is not an option of a track", key));
    }
  }

  // A line that opens with "x3" is played three times.
  void ReadNotes(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    const bool repeated = words.front().starts_with('x');
    // ReadLine has already found a word in this line, so front() exists.
    const int times = repeated ? ParseNumber(words.front().substr(1), 1, 256) : 1;
    for (int pass = 0; pass < times; ++pass) {
      for (const std::string& word : words | std::views::drop(repeated ? 1 : 0)) {
        // Place and length run on between passes. With a length of 1 before it, "x2 C4 D4:2" plays
        // the first C4 for 1 beat but the second for 2.
        word == "|" ? CheckBarLine() : AddNote(word);
      }
    }
  }

  // One miscounted length would shift the rest of a track against the others, so bar lines are held to their place.
  void CheckBarLine() const {
    constexpr double Tolerance = 1e-6;
    // The remainder is taken to the nearest bar, so a sum rounded to just under 4 counts as on the
    // line. Bars are counted from beat 0, even for a track with a later start.
    if (std::abs(std::remainder(beat_, BeatsPerBar)) > Tolerance) {
      throw std::runtime_error(fmt::format("a bar line falls on beat {}", beat_));
    }
  }

  // PITCH[*STROKES][:BEATS], or "-" in place of the pitch for a rest.
  void AddNote(std::string_view word) {
    const auto [sound, beats] = SplitAt(word, ':');
    const auto [pitch, tremolo] = SplitAt(sound, '*');
    // A length holds until another is given: in "C4:0.5 D4" both notes last half a beat.
    if (!beats.empty()) length_ = ParseNumber(beats, 0.001, MostBeats);
    if (beat_ + length_ > MostBeats) throw std::runtime_error("the track is too long");
    if (pitch != "-") {
      const int strokes = tremolo.empty() ? 1 : ParseNumber(tremolo, 1, 64);
      for (int i = 0; i < strokes; ++i) {
        // Strokes share the length evenly and fade after the first. "C4*4:2" at beat 0 starts at
        // 0, 0.5, 1 and 1.5, with levels 1, 0.375, 0.25 and 0.125.
        score_.tracks.back().notes.push_back({.start = beat_ + length_ * i / strokes,
                                              .length = length_ / strokes,
                                              .pitch = ParsePitch(pitch),
                                              .level = i == 0 ? 1 : TremoloLevel * (strokes - i) / strokes});
      }
    }
    beat_ += length_;
  }

  Score score_;
  double beat_ = 0;
  double length_ = 1;
};

}  // namespace

Score ReadScore(std::istream& text) {
  Reader reader;
  std::string line;
  for (int number = 1; std::getline(text, line); ++number) {
    try {
      reader.ReadLine(line);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
  return reader.Finish();
}

}  // namespace synth
