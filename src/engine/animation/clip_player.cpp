/*
 * Keeps a set of clips and runs one playhead over them: asking for a clip replaces the playhead,
 * and each step advances it, poses the node and raises the passed events.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

namespace engine {

void ClipPlayer::AddClip(ClipPtr clip) {
  if (!clip) return;
  std::erase(clips_, FindClip(clip->Name()));
  clips_.push_back(std::move(clip));
}

void ClipPlayer::RemoveAllClips() {
  Stop();
  clips_.clear();
  defaultClip_ = nullptr;
}

ClipPtr ClipPlayer::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips_, name, &AnimationClip::Name);
  return found == clips_.end() ? nullptr : *found;
}

void ClipPlayer::SetDefaultClip(ClipPtr clip) {
  AddClip(clip);
  // Null adds nothing but still clears the default, so Play() then returns false.
  defaultClip_ = std::move(clip);
}

bool ClipPlayer::Play(std::string_view name) {
  ClipPtr clip = FindClip(name);
  if (!clip) return false;
  if (IsPlaying() && playhead_.Clip() == clip) return true;
  playhead_ = Playhead(std::move(clip));
  // While the player is off only the playhead is set; OnEnable finds it moving and begins it.
  if (IsRunning()) Begin();
  return true;
}

bool ClipPlayer::Play() { return defaultClip_ && Play(defaultClip_->Name()); }

void ClipPlayer::OnEnable() {
  if (IsPlaying()) {
    Begin();
  } else if (playOnEnable) {
    Play();
  }
}

void ClipPlayer::Begin() {
  Wake(*this);
  playhead_.Pose(GetNode());
}

bool ClipPlayer::Advance(float seconds) {
  const std::vector<ClipEvent> events = playhead_.Advance(seconds);
  playhead_.Pose(GetNode());
  // A listener may start or stop a clip, so the result below is read afterwards.
  RaiseEvents(events);
  return IsPlaying();
}

}  // namespace engine
