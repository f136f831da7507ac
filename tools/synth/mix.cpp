/*
 * Renders a score to one finished sound. Tracks are added note by note into a buffer that grows as
 * needed, then reverb, loop folding and normalising work on the whole buffer in that order.
 */
#include "synth/mix.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace synth {
namespace {

size_t SampleCount(double seconds) { return static_cast<size_t>(std::llround(seconds * SampleRate)); }

// Grows the mix when the sound reaches past its end; where sounds overlap they add up.
void AddAt(Samples& mix, size_t start, const Samples& sound, double gain) {
  mix.resize(std::max(mix.size(), start + sound.size()));
  for (size_t i = 0; i < sound.size(); ++i) mix[start + i] += static_cast<float>(gain * sound[i]);
}

void AddTrack(Samples& mix, const Track& track, double secondsPerBeat) {
  // A tune uses few different notes, and playing one costs far more than adding it.
  std::map<std::pair<int, double>, Samples> played;
  for (const Note& note : track.notes) {
    // A struck instrument ignores the written length, so its notes of one pitch share a single
    // rendering. Level and gain are applied later and need not be part of the key.
    const double hold = track.instrument->held ? note.length * secondsPerBeat : 0;
    Samples& sound = played[{note.pitch, hold}];
    if (sound.empty()) {
      sound = Play(*track.instrument,
                   {.pitch = static_cast<double>(note.pitch), .hold = hold, .ring = track.ring, .slide = track.slide});
    }
    AddAt(mix, SampleCount(note.start * secondsPerBeat), sound, track.gain * note.level);
  }
}

// Adds the sound's echoes between two walls, each duller and quieter than the last.
void AddEchoes(Samples& room, const Samples& sound, size_t delay) {
  constexpr float Feedback = 0.76f;
  constexpr float Dullness = 0.4f;
  Samples line(delay);
  float dulled = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    float& slot = line[i % delay];
    // The slot still holds what went in one delay ago. Only echoes go to the room, not the sound
    // itself.
    room[i] += slot;
    // Mixes 0.6 of the new echo with 0.4 of the previous value, which takes off the high tones on
    // every round.
    dulled = slot + Dullness * (dulled - slot);
    slot = sound[i] + Feedback * dulled;
  }
}

// Smears single echoes into a wash without colouring them.
void Diffuse(Samples& sound, size_t delay) {
  constexpr float Feedback = 0.6f;
  Samples line(delay);
  for (size_t i = 0; i < sound.size(); ++i) {
    float& slot = line[i % delay];
    const float fed = sound[i] + Feedback * slot;
    // A single 1 comes out as -0.6 at once and as 1 - 0.6 * 0.6 = 0.64 one delay later.
    sound[i] = slot - Feedback * fed;
    slot = fed;
  }
}

void AddReverb(Samples& mix, double level) {
  constexpr double TailSeconds = 1.2;
  // In samples; primes, so that the echoes do not pile up on one pitch.
  constexpr size_t WallDelays[] = {887, 1049, 1217, 1399, 1543};
  constexpr size_t DiffusionDelays[] = {311, 107};
  // Makes room for the echoes to fade after the last note: 1.2 * 32000 = 38400 samples.
  mix.resize(mix.size() + SampleCount(TailSeconds));
  Samples room(mix.size());
  for (const size_t delay : WallDelays) AddEchoes(room, mix, delay);
  for (const size_t delay : DiffusionDelays) Diffuse(room, delay);
  AddAt(mix, 0, room, level / std::size(WallDelays));
}

void FoldIntoLoop(Samples& mix, size_t length) {
  // The tail past the loop's end sounds over its beginning: with a length of 100, sample 250 is
  // added to sample 50. A mix shorter than the loop is filled up with silence.
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

void Normalise(Samples& mix, double peakDecibels) {
  float loudest = 0;
  for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
  // Silence has no peak to scale by, and dividing by it would spoil every sample.
  if (loudest == 0) return;
  const auto gain = static_cast<float>(std::pow(10, peakDecibels / 20) / loudest);
  for (float& sample : mix) sample *= gain;
}

void TrimSilentEnd(Samples& mix) {
  constexpr float Inaudible = 1e-4f;
  while (!mix.empty() && std::abs(mix.back()) < Inaudible) mix.pop_back();
}

}  // namespace

Samples Mix(const Score& score) {
  // At a tempo of 120 a beat lasts 60 / 120 = 0.5 seconds.
  const double secondsPerBeat = 60 / score.tempo;
  Samples mix;
  for (const Track& track : score.tracks) AddTrack(mix, track, secondsPerBeat);
  if (score.reverb > 0) AddReverb(mix, score.reverb);
  if (score.loop > 0) FoldIntoLoop(mix, SampleCount(score.loop * secondsPerBeat));
  // Follows the folding, which can raise the peak, and precedes the trimming, whose threshold is
  // an absolute level.
  Normalise(mix, score.peak);
  // A loop keeps its exact length, or it would come round too early.
  if (score.loop == 0) TrimSilentEnd(mix);
  return mix;
}

}  // namespace synth
