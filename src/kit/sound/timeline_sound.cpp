#include "kit/sound/timeline_sound.h"

#include "data/loading/ab_loader.h"

using namespace engine;

void PlaySoundimeLineBehaviour::OnPlay() {
  const Ref<SoundManager> sound = SoundManager::Instance();
  if (SoundName.empty() || !sound) return;
  const auto clip =
      ABLoader::Instance().GetAsset<AudioClip>(BasePath + "/" + SoundName, AssetBundleType, SoundManager::suffixes);
  if (!Loop) {
    sound->PlayOnShot(clip);
  } else if (!CloseSoundAction) {
    CloseSoundAction = sound->PlaySoundLoop(clip);
  }
}

void PlaySoundimeLineBehaviour::OnPause() {
  const auto stop = std::exchange(CloseSoundAction, nullptr);
  if (!stop) return;
  // The timeline is pausing or going away: a loop that cannot be stopped is no reason to hold it up.
  try {
    stop();
  } catch (...) {
  }
}
