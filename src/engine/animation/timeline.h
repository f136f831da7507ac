#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/core/event.h"

namespace engine {

class TimelineDirector;

// What one clip of a timeline does during one showing. The director owns it.
class TimelineBehaviour {
 public:
  virtual ~TimelineBehaviour() = default;

  virtual void OnCreate(TimelineDirector&) {}
  virtual void OnPlay() {}   // The director has entered the clip's span, or goes on inside it after a pause.
  virtual void OnPause() {}  // It has left the span, or was paused or stopped inside it.
  virtual void OnDestroy() {}
};

// A span of a track, and the maker of what happens in it.
class TimelineClip {
 public:
  virtual ~TimelineClip() = default;
  virtual std::unique_ptr<TimelineBehaviour> CreateBehaviour() const = 0;

  float start = 0;
  float duration = 0;
};

class TimelineTrack {
 public:
  virtual ~TimelineTrack() = default;
  const std::vector<std::unique_ptr<TimelineClip>>& Clips() const { return clips_; }

 protected:
  std::vector<std::unique_ptr<TimelineClip>> clips_;
};

// A track that holds clips of one kind.
template <std::derived_from<TimelineClip> Clip>
class TrackOf : public TimelineTrack {
 public:
  Clip& AddClip(float start, float duration) {
    TimelineClip& clip = *clips_.emplace_back(std::make_unique<Clip>());
    clip.start = start;
    clip.duration = duration;
    return static_cast<Clip&>(clip);
  }
};

// Tracks that run side by side. It holds no playing state, so any number of directors share it.
class Timeline {
 public:
  template <std::derived_from<TimelineTrack> Track>
  Track& AddTrack() {
    return static_cast<Track&>(*tracks_.emplace_back(std::make_unique<Track>()));
  }
  const std::vector<std::unique_ptr<TimelineTrack>>& Tracks() const { return tracks_; }

 private:
  std::vector<std::unique_ptr<TimelineTrack>> tracks_;
};

// Shows a timeline. A showing, with one behaviour for each clip, lasts from Play until the last clip has ended, Stop
// is called or the director is switched off.
class TimelineDirector : public Component, private Animated {
 public:
  TimelineDirector() = default;
  TimelineDirector(const TimelineDirector& other);  // Without the showing.

  std::shared_ptr<const Timeline> timeline;  // Read when a showing begins.
  bool playOnEnable = true;

  void Play();  // Begins a showing, or goes on with a paused one.
  void Pause();
  void Stop();
  bool IsPlaying() const { return playing_; }

 private:
  struct Showing;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  bool Advance(float seconds) override;

  std::shared_ptr<Showing> showing_;  // Shared with the step in progress, which a behaviour may stop.
  bool playing_ = false;
};

}  // namespace engine
