#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/clip_host.h"

namespace engine {

// Plays one of its clips at a time, by name. A clip that ends or is stopped leaves its last pose. Switching the player
// off stops it; a clip asked for while it is off starts when it is switched on.
class ClipPlayer : public ClipHost {
 public:
  bool playOnEnable = true;  // Whether the default clip starts whenever the player is switched on.

  // Replaces a clip of the same name. Null is ignored.
  void AddClip(ClipPtr clip);
  void RemoveAllClips();
  const std::vector<ClipPtr>& Clips() const { return clips_; }
  ClipPtr FindClip(std::string_view name) const;

  const ClipPtr& DefaultClip() const { return defaultClip_; }
  void SetDefaultClip(ClipPtr clip);  // Adds it, too.

  // Shows the clip's first pose at once. A clip that is already playing goes on. False when there is no such clip.
  bool Play(std::string_view name);
  bool Play();  // The default clip.
  void Stop() { playhead_ = {}; }

  bool IsPlaying() const { return playhead_.IsMoving(); }
  bool IsPlaying(std::string_view name) const { return IsPlaying() && playhead_.Clip()->Name() == name; }

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  bool Advance(float seconds) override;
  void Begin();

  std::vector<ClipPtr> clips_;
  ClipPtr defaultClip_;
  Playhead playhead_;
};

}  // namespace engine
