#include "kit/sound/timeline_sound.h"

#include "data/loading/ab_loader.h"

using namespace engine;

void PlaySoundimeLineBehaviour::OnPlay() {
  const Ref<SoundManager> sound = SoundManager::Instance();
  if (SoundName.empty() || !sound) return;
  const auto clip =
      ABLoader::Instance().GetAsset<AudioClip>(BasePath + "/" + SoundName, AssetBundleType, {"mp3", "wav"});
  if (!Loop) {
    sound->PlayOnShot(clip);
  } else if (!CloseSoundAction) {
    CloseSoundAction = sound->PlaySoundLoop(clip);
  }
}

void PlaySoundimeLineBehaviour::OnPause() {
  if (const auto stop = std::exchange(CloseSoundAction, nullptr)) stop();
}
