/*
 * Plays music, one-shots and loops through the sources that Create sets up. OnCreate registers the
 * manager for Instance, then OnStart begins the music and turns the switch on. The switch sets the
 * volume of music and one-shots directly and reaches running loops through OnChangeSystemVolumn.
 */
#include "kit/sound/sound_manager.h"

#include "data/loading/res_loader.h"
#include "engine/core/engine.h"

using namespace engine;

namespace {

AudioClipPtr BuiltInSound(const std::string& name) {
  return ResLoader::Instance().GetAsset<AudioClip>("Music/" + name, ResLoader::ResType::None, SoundManager::suffixes);
}

}  // namespace

Ref<SoundManager> SoundManager::Instance() { return Slot<Ref<SoundManager>>(); }

SoundManager& SoundManager::Create() {
  Node& node = Node::Create("SoundManager");
  return node.Add<SoundManager>([&](SoundManager& manager) {
    manager.BGSource = node.AddChild("Music").Add<AudioSource>();
    manager.BGSource->loop = true;
    manager.BGSource_OneShot = node.AddChild("OneShot").Add<AudioSource>();
    manager.BGSource_Template = node.AddChild("Loop").Add<AudioSource>();
  });
}

void SoundManager::OnCreate() { Slot<Ref<SoundManager>>() = this; }

void SoundManager::OnStart() {
  BGSource->clip = BuiltInSound("background");
  BGSource->Play();
  SetOpenSystemVolumn(true);
}

void SoundManager::SetOpenSystemVolumn(bool on) {
  _systemVolumn = on ? 1 : 0;
  // Switching off mutes the music without stopping it: at a rate of 0.45 the volume goes from 0.45
  // to 0.
  BGSource->SetVolume(BGSourseRate * _systemVolumn);
  BGSource_OneShot->SetVolume(_systemVolumn);
  OnChangeSystemVolumn(on);
}

void SoundManager::PlayOnShot(const std::string& clipName) {
  // Tested before the clip is fetched, so nothing is loaded while the switch is off.
  if (OpenSystemVolumn()) PlayOnShot(BuiltInSound(clipName));
}

void SoundManager::PlayOnShot(const AudioClipPtr& audioClip) {
  if (OpenSystemVolumn()) BGSource_OneShot->PlayOneShot(audioClip);
}

SoundManager::StopAction SoundManager::PlaySoundLoop(const std::string& clipName) {
  return OpenSystemVolumn() ? PlaySoundLoop(BuiltInSound(clipName)) : nullptr;
}

SoundManager::StopAction SoundManager::PlaySoundLoop(const AudioClipPtr& audioClip) {
  if (!OpenSystemVolumn() || !audioClip) return nullptr;
  AudioSource& player = Instantiate(*BGSource_Template, &GetNode());
  player.clip = audioClip;
  player.loop = true;
  player.Play();
  // The player owns this subscription because the lambda holds a plain reference to it.
  OnChangeSystemVolumn.Subscribe(player, [&player](bool on) { player.SetVolume(on ? 1 : 0); });
  // The player may be gone by the time this runs, for instance on a second call, so the Ref is
  // tested first.
  return [player = Ref(player)] {
    if (player) player->GetNode().DestroyNow();
  };
}
