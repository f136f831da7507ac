#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/clip.h"
#include "engine/core/event.h"

namespace engine {

// How far one playing of a clip has come.
class Playhead {
 public:
  Playhead() = default;
  explicit Playhead(ClipPtr clip) : clip_(std::move(clip)) {}

  const ClipPtr& Clip() const { return clip_; }
  float Seconds() const { return time_; }  // Into the current round.
  // It has reached the clip's end at least once. True without a clip.
  bool HasPlayedThrough() const { return !clip_ || playedThrough_; }
  bool IsMoving() const { return clip_ && (!playedThrough_ || (clip_->Loops() && clip_->Length() > 0)); }

  // Gives the events passed on the way. Whole rounds of a loop that fit into one step are skipped.
  std::vector<ClipEvent> Advance(float seconds);
  void Pose(Node& root, float weight = 1) const;

 private:
  void CollectDueEvents(std::vector<ClipEvent>& due);

  ClipPtr clip_;
  float time_ = 0;
  std::size_t nextEvent_ = 0;
  bool playedThrough_ = false;
};

// A component that plays clips on its node, and passes their events on.
class ClipHost : public Component, protected Animated {
 public:
  // Fires, with the event's text, for each clip event of that name: `OnEvent("ShowOver").Wire(card, &Card::ShowOver)`.
  Event<const std::string&>& OnEvent(const std::string& name) { return events_[name]; }

 protected:
  // Listeners may do anything to the host, so this comes last in a step.
  void RaiseEvents(const std::vector<ClipEvent>& events) const;

 private:
  std::map<std::string, Event<const std::string&>> events_;
};

}  // namespace engine
