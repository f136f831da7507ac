/*
 * Plays clips through SDL_mixer on a fixed set of channels. Open starts SDL's audio and makes the
 * Mixer, whose presence marks the device as open. Start finds a free channel, gives it the clip's
 * cached chunk and lends it out until Release. The other calls take a channel number that Start
 * gave.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <bitset>
#include <map>

#include "engine/audio/pcm.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

// The format of our own sounds, which are so played from where they lie.
constexpr int SampleRate = 32000;
constexpr int Speakers = 1;
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 32;

}  // namespace

struct AudioDevice::Mixer {
  struct Chunk {
    std::vector<std::int16_t> converted;
    Mix_Chunk chunk;
  };

  // Runs before the members are destroyed, so mixing has stopped by the time the chunks go.
  ~Mixer() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Mix_Chunk& ChunkOf(const AudioClipPtr& clip) {
    if (const auto known = chunks.find(clip); known != chunks.end()) return known->second.chunk;
    std::span<const std::int16_t> samples = clip->Samples();
    std::vector<std::int16_t> converted;
    if (clip->Channels() != Speakers || clip->SampleRate() != SampleRate) {
      converted = ConvertPcm(std::as_bytes(samples), {AUDIO_S16SYS, clip->Channels(), clip->SampleRate()}, Speakers,
                             SampleRate);
      samples = converted;
    }
    // Neither move nor map disturbs what the mixer points at: a moved vector keeps its buffer, so
    // `samples` stays valid, and map nodes stay put as others are added.
    Chunk& made = chunks[clip];
    made.converted = std::move(converted);
    made.chunk = {.allocated = 0,
                  .abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())),  // It is only read.
                  .alen = static_cast<Uint32>(samples.size_bytes()),
                  .volume = MIX_MAX_VOLUME};
    return made.chunk;
  }

  // Every clip played so far, in the mixer's format. The mixing thread reads them, so they stay until it has ended.
  std::map<AudioClipPtr, Chunk> chunks;
  // A channel whose sound has ended stays lent until Release, so its holder cannot halt or adjust
  // someone else's sound.
  std::bitset<ChannelCount> lent;
};

AudioDevice::AudioDevice() = default;
AudioDevice::~AudioDevice() = default;

AudioDevice& AudioDevice::Instance() { return Slot<AudioDevice>(); }

bool AudioDevice::Open() {
  if (mixer_) return true;
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!hasDriver || Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Speakers, BufferFrames, nullptr, 0) != 0) {
    LogWarning("没有声音设备，游戏将保持安静：{}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mixer_ = std::make_unique<Mixer>();
  Mix_AllocateChannels(ChannelCount);
  return true;
}

int AudioDevice::BusyChannelCount() const { return mixer_ ? Mix_Playing(-1) : 0; }

std::optional<int> AudioDevice::Start(const AudioClipPtr& clip, bool loop, float volume) {
  if (!mixer_) return std::nullopt;
  for (int channel = 0; channel < ChannelCount; ++channel) {
    // A released channel may still be ringing out, so both tests are needed.
    if (mixer_->lent[channel] || Mix_Playing(channel)) continue;
    // Set before playing, or the sound could begin at the volume of the channel's last one.
    SetVolume(channel, volume);
    // -1 repeats without end, 0 plays once.
    if (Mix_PlayChannel(channel, &mixer_->ChunkOf(clip), loop ? -1 : 0) < 0) break;
    mixer_->lent.set(channel);
    return channel;
  }
  return std::nullopt;
}

void AudioDevice::SetVolume(int channel, float volume) { Mix_Volume(channel, TruncateToInt(volume * MIX_MAX_VOLUME)); }

void AudioDevice::Halt(int channel) { Mix_HaltChannel(channel); }

void AudioDevice::Release(int channel) { mixer_->lent.reset(channel); }

}  // namespace engine
