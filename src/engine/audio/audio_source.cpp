/*
 * Keeps one voice for each sound begun and places it by the unscaled clock. Play and PlayOneShot
 * go through Start, which keeps the voice even when the device gives no channel, so timing is the
 * same in silence. Advance updates the positions; finished or stopped voices leave through
 * EndVoices, which returns their channels.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_device.h"
#include "engine/core/time.h"

namespace engine {

// The voices are not copied: two sources would otherwise halt and release the same channel.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), Animated(other), clip(other.clip), loop(other.loop), volume_(other.volume_) {}

template <class Predicate>
void AudioSource::EndVoices(Predicate shouldEnd) {
  for (const Voice& voice : voices_) {
    if (!voice.channel || !shouldEnd(voice)) continue;
    // Only a sound cut short is halted; one that is over by the clock may still have its tail in
    // the card's buffer.
    if (!voice.IsOver()) AudioDevice::Instance().Halt(*voice.channel);
    AudioDevice::Instance().Release(*voice.channel);
  }
  // The predicate is asked a second time here and must answer as it did above, or a channel is
  // lost or released twice.
  std::erase_if(voices_, shouldEnd);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0F, 1.0F);
  for (const Voice& voice : voices_) {
    if (voice.channel) AudioDevice::Instance().SetVolume(*voice.channel, volume_);
  }
}

void AudioSource::Play() {
  EndVoices([](const Voice& voice) { return !voice.oneShot; });
  Start({.clip = clip, .loops = loop});
}

void AudioSource::PlayOneShot(const AudioClipPtr& sound) { Start({.clip = sound, .oneShot = true}); }

void AudioSource::Stop() {
  EndVoices([](const Voice&) { return true; });
}

std::vector<std::string> AudioSource::PlayingNames() const {
  std::vector<std::string> names;
  for (const Voice& voice : voices_) names.push_back(voice.clip->name);
  return names;
}

void AudioSource::GetSpectrum(std::span<float> bins, int channel, SpectrumWindow window) const {
  std::ranges::fill(bins, 0.0F);
  for (const Voice& voice : voices_) {
    const double rate = (clip ? clip : voice.clip)->SampleRate();
    // The stretch ends at the play position: at 0.5 s, 32000 Hz and 1024 bins it covers samples
    // 14976 to 15999.
    const double first = std::floor(voice.seconds * rate) - static_cast<double>(bins.size());
    // Each is read in its middle, out of reach of rounding.
    for (std::size_t i = 0; i < bins.size(); ++i) bins[i] += voice.SampleAt((first + i + 0.5) / rate, channel);
  }
  TurnIntoSpectrum(bins, window);
}

float AudioSource::Voice::SampleAt(double time, int clipChannel) const {
  constexpr float FullScale = 32768;
  if (time < 0 || (!loops && time >= clip->Seconds())) return 0;
  const std::int64_t frame = static_cast<std::int64_t>(time * clip->SampleRate()) % clip->FrameCount();
  return clip->Samples()[frame * clip->Channels() + std::clamp(clipChannel, 0, clip->Channels() - 1)] / FullScale;
}

void AudioSource::Start(Voice voice) {
  // A clip without frames would make SampleAt take a remainder by zero.
  if (!IsRunning() || !voice.clip || voice.clip->FrameCount() == 0) return;
  voice.channel = AudioDevice::Instance().Start(voice.clip, voice.loops, volume_);
  voices_.push_back(std::move(voice));
  Wake(*this);
}

bool AudioSource::Advance(float) {
  const double now = Time::UnscaledElapsed();
  for (Voice& voice : voices_) {
    // The first frame counts as played: with the clock at 10 and a delta of 0.02, the origin is
    // 9.98.
    if (!voice.origin) voice.origin = now - Time::UnscaledDelta();
    voice.seconds = now - *voice.origin;
  }
  EndVoices([](const Voice& voice) { return voice.IsOver(); });
  return IsPlaying();
}

double AudioSource::SecondsAtRest() const {
  // Nothing is seen of a voice that plays on; one that ends must be let go when it does.
  double rest = std::numeric_limits<double>::infinity();
  for (const Voice& voice : voices_) {
    // The origin is only set by Advance, so a new voice needs the next frame.
    if (!voice.origin) return 0;
    if (!voice.loops) rest = std::min(rest, voice.clip->Seconds() - (Time::UnscaledElapsed() - *voice.origin));
  }
  return rest;
}

}  // namespace engine
