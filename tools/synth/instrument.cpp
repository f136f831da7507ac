/*
 * Computes the samples of single notes from a fixed table of instruments. A caller looks an
 * instrument up by name and passes it to Play with a stroke, which sums sine overtones and
 * filtered noise sample by sample and shapes them with an attack and a decay. Play keeps its state
 * in local variables, so notes do not influence each other.
 */
#include "synth/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double HighestFrequency = 0.45 * SampleRate;  // anything above would fold back as a false tone
constexpr double RingDepth = 6.9;                       // e to the minus this is 60 dB down
constexpr double VibratoRate = 5.2;                     // Hz
constexpr double VibratoOnset = 0.4;                    // seconds until it is at full depth

// White noise through a band-pass filter whose centre may move. The filter keeps two integrator states, a form that
// stays stable at any centre.
class NoiseBand {
 public:
  double Next(double frequency) {
    constexpr double Width = 0.8;
    const double white = 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
    // Without the cap the tangent would run off to infinity as the frequency nears half the sample
    // rate.
    const double step = std::tan(std::numbers::pi * std::min(frequency, HighestFrequency) / SampleRate);
    // Solves for the new band value from both old states at once, so the states may only change
    // after this line.
    const double band = (band_ + step * (white - low_)) / (1 + step * (step + Width));
    band_ = 2 * band - band_;
    low_ += 2 * step * band;
    return band;
  }

 private:
  // Has the default seed in each new filter, which makes the noise of a note repeatable.
  std::minstd_rand random_;
  double band_ = 0;
  double low_ = 0;
};

// Twelve semitones double the frequency: pitch 81 gives 440 * 2 = 880 Hz.
double Frequency(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

}  // namespace

// The table is built on the first call and stays unchanged until the program ends, so callers may
// keep the pointer.
const Instrument* FindInstrument(std::string_view name) {
  // clang-format off
  static const std::vector<Instrument> Instruments = {
      {.name = "zither", .overtones = {{1, 1, 1}, {2.001, .55, .7}, {3.004, .38, .5}, {4.009, .2, .36},
                                       {5.017, .13, .25}, {6.03, .06, .18}, {8.07, .05, .1}, {10.14, .03, .06}},
       .ring = 2.2, .vibrato = .07},
      {.name = "bass", .overtones = {{1, 1, 1}, {2, .55, .7}, {3, .25, .45}, {4, .12, .3}}, .attack = .008, .ring = 1.6},
      {.name = "marimba", .overtones = {{1, 1, 1}, {4, .25, .3}, {9.9, .05, .1}}, .ring = .8},
      {.name = "bell", .overtones = {{1, 1, 1}, {2, .3, .6}, {2.76, .25, .4}, {5.4, .1, .2}}, .attack = .001, .ring = 1.4},
      {.name = "gong", .overtones = {{1, 1, 1}, {1.012, .5, .9}, {1.52, .6, .8}, {2.09, .55, .7}, {2.74, .45, .6},
                                     {3.43, .35, .5}, {4.31, .3, .45}, {5.57, .2, .35}, {7.13, .15, .25}, {9.4, .1, .2}},
       .noise = .3, .attack = .006, .ring = 2.8},
      {.name = "wood", .overtones = {{1, 1, 1}, {2.57, .35, .5}, {4.2, .12, .3}}, .noise = .5, .attack = .001, .ring = .11},
      {.name = "drum", .overtones = {{1, 1, 1}, {1.59, .5, .6}, {2.3, .3, .4}, {3.6, .15, .2}}, .noise = 1, .ring = .4},
      {.name = "drop", .overtones = {{1, 1, 1}}, .attack = .003, .ring = .14},
      {.name = "crack", .noise = 2, .attack = .001, .ring = .14},
      {.name = "flute", .overtones = {{1, 1, 1}, {2, .25, 1}, {3, .12, 1}, {4, .03, 1}},
       .noise = .12, .attack = .06, .ring = .22, .vibrato = .14, .held = true},
      {.name = "horn", .overtones = {{1, .7, 1}, {2, 1, 1}, {3, .8, 1}, {4, .5, .8}, {5, .3, .7}, {6, .15, .6}},
       .attack = .07, .ring = .14, .vibrato = .4, .held = true},
      {.name = "wind", .noise = 2, .attack = .2, .ring = .45, .held = true},
  };
  // clang-format on
  const auto found = std::ranges::find(Instruments, name, &Instrument::name);
  return found == Instruments.end() ? nullptr : &*found;
}

// The ring time of the stroke must be above zero, as the decay divides by it. The instrument's own
// ring time is not used here; the caller decides.
Samples Play(const Instrument& instrument, const Stroke& stroke) {
  const double seconds = stroke.hold + stroke.ring;
  Samples samples(static_cast<size_t>(seconds * SampleRate));
  NoiseBand noise;
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / SampleRate;
    const double vibrato =
        instrument.vibrato * std::min(time / VibratoOnset, 1.0) * std::sin(Turn * VibratoRate * time);
    const double frequency = Frequency(stroke.pitch + stroke.slide * time / seconds + vibrato);
    // Stays 0 during the hold, then grows evenly to 6.9 at the end of the note, where the sound is
    // down to a thousandth.
    const double fall = RingDepth * std::max(time - stroke.hold, 0.0) / stroke.ring;

    double value = instrument.noise > 0 ? instrument.noise * noise.Next(frequency) * std::exp(-fall) : 0;
    for (const Overtone& overtone : instrument.overtones) {
      // The limit is 0.45 * 32000 = 14400 Hz. For a note at 3000 Hz an overtone of ratio 5.4 would
      // lie at 16200 Hz and is left out.
      if (frequency * overtone.ratio > HighestFrequency) continue;
      // A life of .5 doubles the fall, so that overtone is 60 dB down after half the ring time.
      value += overtone.level * std::sin(phase * overtone.ratio) * std::exp(-fall / overtone.life);
    }
    // Rising from zero avoids a click at the start.
    samples[i] = static_cast<float>(value * std::min(time / instrument.attack, 1.0));
    // Adding up the phase keeps the wave continuous while vibrato and slide move the frequency. It
    // is not wrapped at a full turn, because overtones with ratios such as 2.76 would jump there.
    phase += Turn * frequency / SampleRate;
  }
  return samples;
}

}  // namespace synth
