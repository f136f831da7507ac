#include "engine/animation/animated.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace engine {

class AwakeAnimations {
 public:
  AwakeAnimations() {
    Engine::Current().On(Phase::Animate).Subscribe([this] { AdvanceAll(); });
    Engine::Current().AddRestCheck([this] {
      double rest = std::numeric_limits<double>::infinity();
      for (const Entry& entry : entries_) {
        if (entry.component && entry.component->IsRunning()) rest = std::min(rest, entry.animated->SecondsAtRest());
      }
      return rest;
    });
  }

  void Add(Component& component, Animated& animated) { entries_.push_back({component, &animated}); }

 private:
  struct Entry {
    Ref<Component> component;
    Animated* animated;
  };

  void AdvanceAll() {
    // What a clip switches on joins the list under the loop, and so still moves in this frame.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (!entries_[i].component) continue;
      Animated& animated = *entries_[i].animated;
      animated.wanted_ = false;
      if (!entries_[i].component->IsRunning()) continue;
      Guarded([&] {
        if (animated.Advance(Time::Delta())) animated.wanted_ = true;
      });
    }
    std::erase_if(entries_, [](const Entry& entry) {
      if (!entry.component) return true;
      entry.animated->listed_ = entry.animated->wanted_;
      return !entry.animated->listed_;
    });
  }

  std::vector<Entry> entries_;
};

void Animated::Wake(Component& self) {
  if (!self.IsRunning()) return;
  wanted_ = true;
  if (!std::exchange(listed_, true)) Slot<AwakeAnimations>().Add(self, *this);
}

}  // namespace engine
