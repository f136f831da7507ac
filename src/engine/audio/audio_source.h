#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/spectrum.h"

namespace engine {

// Plays its own clip, once or looped, and any number of one-shot sounds over it. Playback advances with the frames,
// in unscaled time, whether or not a device makes it heard. It plays only while it is running: switching it off or
// destroying it ends all its sounds.
class AudioSource : public Component, private Animated {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);  // The copy is silent.

  // Both are read by Play.
  AudioClipPtr clip;
  bool loop = false;

  float Volume() const { return volume_; }
  void SetVolume(float volume);  // From 0 to 1; also of the sounds that are playing.

  void Play();                                  // From the start.
  void PlayOneShot(const AudioClipPtr& sound);  // Null is ignored.
  void Stop();                                  // The one-shot sounds too.

  bool IsPlaying() const { return !voices_.empty(); }
  std::vector<std::string> PlayingNames() const;  // Of the clips, oldest first.

  // Fills `bins` with the spectrum of what has just been played on that channel, before the volume is applied, at the
  // sample rate of `clip`. TurnIntoSpectrum says which sizes there are and what a bin means.
  void GetSpectrum(std::span<float> bins, int channel, SpectrumWindow window) const;

 private:
  struct Voice {
    AudioClipPtr clip;
    bool loops = false;
    bool oneShot = false;
    double seconds = 0;  // Played so far, as of the last frame.
    // Unscaled time at which it began to play, from its first frame on: rests between frames count too.
    std::optional<double> origin;
    std::optional<int> channel;

    bool IsOver() const { return !loops && seconds >= clip->Seconds(); }
    float SampleAt(double time, int clipChannel) const;
  };

  void OnDisable() override { Stop(); }
  bool Advance(float) override;
  double SecondsAtRest() const override;
  void Start(Voice voice);
  template <class Predicate>
  void EndVoices(Predicate shouldEnd);

  std::vector<Voice> voices_;
  float volume_ = 1;
};

}  // namespace engine
