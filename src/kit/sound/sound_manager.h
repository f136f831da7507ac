#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

// The scene's one sound service: music, one-shot and looped sounds, all behind one switch. Sounds by name are the
// built-in ones under "Music/". A missing sound is silence.
class SoundManager : public engine::Component {
 public:
  using StopAction = std::function<void()>;

  // The file kinds that a sound may come in, by name.
  static inline const std::vector<std::string> suffixes{"mp3", "wav"};

  // Gone when the scene has none.
  static engine::Ref<SoundManager> Instance();
  // A manager with its three players, as a root of the scene.
  static SoundManager& Create();

  engine::Ref<engine::AudioSource> BGSource;
  engine::Ref<engine::AudioSource> BGSource_OneShot;
  engine::Ref<engine::AudioSource> BGSource_Template;  // Copied for each looped sound.
  float BGSourseRate = 0.45F;                          // The music's volume.
  engine::Event<bool> OnChangeSystemVolumn;

  // On at the start of every run; it is not stored.
  bool OpenSystemVolumn() const { return _systemVolumn == 1; }
  void SetOpenSystemVolumn(bool on);

  void PlayOnShot(const std::string& clipName);
  void PlayOnShot(const engine::AudioClipPtr& audioClip);
  // Empty when nothing was started.
  StopAction PlaySoundLoop(const std::string& clipName);
  StopAction PlaySoundLoop(const engine::AudioClipPtr& audioClip);

 private:
  void OnCreate() override;
  void OnStart() override;

  int _systemVolumn = 0;
};
