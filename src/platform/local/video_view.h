#pragma once

#include <functional>

namespace platform {

// The panel that stands in for a rewarded video. It covers the game, says plainly what it is, and has one way out:
// "skip" while seconds are left, "close" once there are none.
class VideoView {
 public:
  virtual ~VideoView() = default;

  // Both buttons call `leave`, which answers with Hide. The first SetSecondsLeft follows at once.
  virtual void Show(std::function<void()> leave) = 0;
  virtual void SetSecondsLeft(int seconds) = 0;
  virtual void Hide() = 0;
};

}  // namespace platform
