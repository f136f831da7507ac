/*
 * Runs showings of a timeline: Play makes a cue with its own behaviour for each clip, and each
 * step plays or pauses the cues as time enters and leaves their spans. Behaviours may call back
 * into the director, so its methods hold their own pointer to the showing while they loop over the
 * cues.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

struct TimelineDirector::Showing {
  struct Cue {
    void SetPlaying(bool play) {
      // The flag flips before the call, so OnPlay and OnPause alternate and a repeated request
      // does nothing.
      if (std::exchange(playing, play) != play) Guarded([&] { play ? behaviour->OnPlay() : behaviour->OnPause(); });
    }

    float start;
    float end;
    std::unique_ptr<TimelineBehaviour> behaviour;
    bool playing = false;
  };

  explicit Showing(const Timeline& timeline) {
    for (const auto& track : timeline.Tracks()) {
      for (const auto& clip : track->Clips()) {
        cues.push_back({clip->start, clip->start + clip->duration, clip->CreateBehaviour()});
        length = std::max(length, cues.back().end);
      }
    }
  }

  std::vector<Cue> cues;
  float length = 0;
  float time = 0;
};

TimelineDirector::TimelineDirector(const TimelineDirector& other)
    : Component(other), Animated(other), timeline(other.timeline), playOnEnable(other.playOnEnable) {}

void TimelineDirector::Play() {
  if (!IsRunning() || (!showing_ && !timeline)) return;
  playing_ = true;
  Wake(*this);
  if (showing_) return;
  const auto showing = showing_ = std::make_shared<Showing>(*timeline);
  for (Showing::Cue& cue : showing->cues) Guarded([&] { cue.behaviour->OnCreate(*this); });
}

void TimelineDirector::Pause() {
  playing_ = false;
  if (const auto showing = showing_) {
    for (Showing::Cue& cue : showing->cues) cue.SetPlaying(false);
  }
}

void TimelineDirector::Stop() {
  playing_ = false;
  // Detached first, so a Play from OnPause or OnDestroy begins a new showing instead of resuming
  // this one.
  const auto showing = std::exchange(showing_, nullptr);
  if (!showing) return;
  for (Showing::Cue& cue : showing->cues) {
    cue.SetPlaying(false);
    Guarded([&] { cue.behaviour->OnDestroy(); });
  }
}

void TimelineDirector::OnEnable() {
  if (playOnEnable) Play();
}

bool TimelineDirector::Advance(float seconds) {
  if (!playing_) return false;
  const auto showing = showing_;
  const auto goesOn = [&] { return playing_ && showing_ == showing; };
  const float before = std::exchange(showing->time, showing->time + seconds);
  for (Showing::Cue& cue : showing->cues) {
    // A clip shorter than the frame still gets its turn.
    const bool touched = cue.start <= showing->time && (before < cue.end || before == 0);
    // A cue from 1 to 1.02 in a step from 0.99 to 1.04 gets OnPlay here and OnPause below. Once a
    // behaviour has paused or stopped the showing, no further cue starts.
    if (touched && goesOn()) cue.SetPlaying(true);
    if (cue.end <= showing->time) cue.SetPlaying(false);
  }
  if (goesOn() && showing->time >= showing->length) Stop();
  return playing_;
}

}  // namespace engine
