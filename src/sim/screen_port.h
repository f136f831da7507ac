#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

class NaturalGiftData;

// What the rules need of the screens. The app plugs in the real ones. This base is a game without any, as tests and
// benchmarks play it: nothing shows, and a pop-up closes at once.
class ScreenPort {
 public:
  virtual ~ScreenPort() = default;

  // A passing line of text.
  virtual void ShowTip(const std::string& /*tip*/) {}
  // The same for a server's words, cut to what a tip can hold.
  void ShowServerTip(std::string_view words);
  // The award box. An empty title or value leaves the box's own; `showSpecial` adds the festive effect.
  virtual void ShowGetAward(const std::string& /*title*/, const std::string& /*value*/, std::function<void()> onClose,
                            bool /*showSpecial*/) {
    onClose();
  }
  virtual void ShowSpecialnaturalGiftAward(const NaturalGiftData& /*talent*/, std::function<void()> onClose) {
    onClose();
  }
  virtual void PlayOnShot(const std::string& /*clipName*/) {}
};

// Opens one pop-up, and calls `done` when it has closed.
using ShowStep = std::function<void(std::function<void()> done)>;
using ShowSteps = std::deque<ShowStep>;

// Each when the one before it has closed.
void ShowInTurn(ShowSteps steps);
