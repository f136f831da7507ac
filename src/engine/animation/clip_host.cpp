/*
 * Moves a playhead through a clip, gathers the events it passes, poses a node at the time reached,
 * and hands events to listeners by name.
 */
#include "engine/animation/clip_host.h"

#include <cmath>

namespace engine {

std::vector<ClipEvent> Playhead::Advance(float seconds) {
  std::vector<ClipEvent> due;
  if (!IsMoving()) return due;
  time_ += seconds;
  CollectDueEvents(due);
  if (time_ < clip_->Length()) return due;

  playedThrough_ = true;
  if (IsMoving()) {
    // With a length of 2, a step of 0.5 from 1.75 gives 2.25: the old round's events are already
    // in `due`, then time wraps to 0.25. IsMoving() has ruled out a length of 0.
    time_ = std::fmod(time_, clip_->Length());
    nextEvent_ = 0;
    CollectDueEvents(due);
  } else {
    time_ = clip_->Length();
  }
  return due;
}

void Playhead::Pose(Node& root, float weight) const {
  // A copy, since a node that the clip switches on may make the player drop the clip.
  if (const ClipPtr clip = clip_) clip->Pose(root, time_, weight);
}

void Playhead::CollectDueEvents(std::vector<ClipEvent>& due) {
  const std::vector<ClipEvent>& events = clip_->Events();
  while (nextEvent_ < events.size() && events[nextEvent_].time <= time_) due.push_back(events[nextEvent_++]);
}

void ClipHost::RaiseEvents(const std::vector<ClipEvent>& events) const {
  for (const ClipEvent& event : events) {
    if (const auto found = events_.find(event.name); found != events_.end()) found->second(event.text);
  }
}

}  // namespace engine
