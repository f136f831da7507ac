#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"

namespace engine {

// The sound card. It stays closed until the app opens it; a closed device is silent, and nothing else differs.
class AudioDevice {
 public:
  AudioDevice();
  ~AudioDevice();
  static AudioDevice& Instance();

  // False, with a warning in the log, on a machine without sound. Sounds started earlier stay silent.
  bool Open();
  bool IsOpen() const { return mixer_ != nullptr; }
  int BusyChannelCount() const;

 private:
  friend class AudioSource;
  struct Mixer;

  // Gives the channel, which stays the caller's until Release. Nothing when the device is closed or full.
  std::optional<int> Start(const AudioClipPtr& clip, bool loop, float volume);
  void SetVolume(int channel, float volume);
  void Halt(int channel);
  void Release(int channel);  // What is still in the card's buffer rings out.

  std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine
