/*
 * Plays the chosen sound at each click. The button must be on the node before this wakes. Without
 * a sound manager, or with None chosen, a click stays silent.
 */
#include "kit/sound/click_button_play_on_shot_sound.h"

#include "kit/sound/sound_manager.h"

void ClickButtonPlayOnShotSound::OnCreate() {
  SelfButton = GetNode().Get<engine::Button>();
  SelfButton->OnClick.Subscribe(*this, &ClickButtonPlayOnShotSound::Play);
}

void ClickButtonPlayOnShotSound::Play() const {
  const engine::Ref<SoundManager> sound = SoundManager::Instance();
  if (sound && ClickSound == ClickSoundType::Click) sound->PlayOnShot("click1");
  if (sound && ClickSound == ClickSoundType::Click2) sound->PlayOnShot("click2");
}
