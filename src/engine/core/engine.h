#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"

namespace engine {

struct EngineOptions {
  std::filesystem::path dataDir;      // The player's own files. Made when missing, and held in its canonical form.
  std::filesystem::path assetsDir;    // What the build packed: built-in resources and packaged bundles. Read only.
  std::optional<std::uint64_t> seed;  // Of every random generator; without one, each run differs.
  std::optional<LogLevel> printLogFrom = LogLevel::Error;  // The lowest level that also goes to stderr.
  bool isEditor = false;                                   // Content is being authored rather than shipped.
  bool isPlaying = true;                                   // False while an editor only shows the scene.
};

// The steps of a frame, in order. The engine's own systems hang on them, each when it is first used; game code uses
// the component calls instead. Beside each step, who hangs on it, in the order in which they are called:
enum class Phase {
  Input,       // Pointer, keys and text become UI events: `Input` takes in what the window or a test pushed, then
               // `PointerRouter` hands each event to the control under it and refreshes what the pointer hovers.
  Poll,        // The calls made with `Engine::Post` run, then `WebClient` delivers finished web requests.
  Update,      // `Scene`: components start, take their fixed steps, then their frame call. The local ads' countdown.
  Jobs,        // `Scheduler`: waiting jobs go on.
  Animate,     // Clips, state machines and particles advance (every awake `Animated`).
  LateUpdate,  // `Scene`: newcomers start, then components take their late frame call.
  Sweep,       // `Scene`: doomed objects are destroyed, so that they are not drawn once more.
  Layout,      // `LayoutQueue`: rectangles of what was marked dirty are arranged.
  Draw,        // `Screen`: meshes are brought up to date and the frame is drawn.
  EndOfFrame,  // `Scheduler`: jobs that wait for the finished picture go on.
  Cleanup,     // `Scene`: what was doomed since is destroyed, and the memory of all of it is released.
};

// One run of the game: its frames, and every singleton that lives as long as it. One engine exists at a time, on the
// main thread. It knows none of its systems: each is a slot that subscribes to the phases it needs when first used.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  Engine(const Engine&) = delete;
  ~Engine();

  static bool IsRunning();
  static Engine& Current();  // Raises when no engine is running.

  const EngineOptions& Options() const { return options_; }

  // Runs one frame that stands for `seconds` of real time.
  void Step(float seconds);
  Event<>& On(Phase phase) { return phases_[static_cast<std::size_t>(phase)]; }

  // Calls `call` in the next Poll phase.
  void Post(std::function<void()> call) { posted_.push_back(std::move(call)); }

  // Between frames the game may rest: a window that knows that nothing needs a frame for a while waits for input
  // instead of stepping empty ones. Whoever hangs on a phase says, through a rest check, when it next needs a frame:
  // in how many seconds of real time, 0 (or less) for the very next frame, infinity when only something from outside
  // (input, the window) could give it work. A system that hangs on a phase and adds no check is not waited for, so
  // each of the engine's own adds one. `SecondsUntil` turns a moment of game time into such an answer.
  int AddRestCheck(std::function<double()> secondsAtRest);
  void RemoveRestCheck(int check);
  // Seconds of real time for which no frame is needed unless something comes from outside; 0 when the next is.
  double SecondsAtRest() const;
  static double SecondsUntil(double elapsed);  // `Time::Elapsed` reaches it; infinity while time stands still.
  // Lets `seconds` of real time go by with no frame. The clocks move on as they would have over frames that found
  // nothing to do; only the count of frames does not.
  void Rest(double seconds);

  // Asks whoever steps the frames to stop.
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // See Slot below.
  template <class T>
  T& Get() {
    static const std::size_t index = NewSlotIndex();
    if (index < slots_.size() && slots_[index]) return *static_cast<T*>(slots_[index]);
    T* made = new T();
    Keep(index, made, [](void* slot) { delete static_cast<T*>(slot); });
    return *made;
  }

 private:
  struct MadeSlot {
    std::size_t index;
    void (*destroy)(void*);
  };

  static std::size_t NewSlotIndex();
  void Keep(std::size_t index, void* slot, void (*destroy)(void*));
  void RunPosted();

  EngineOptions options_;
  std::array<Event<>, static_cast<std::size_t>(Phase::Cleanup) + 1> phases_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::pair<int, std::function<double()>>> restChecks_;
  int lastRestCheck_ = 0;
  std::vector<void*> slots_;
  std::vector<MadeSlot> made_;
  bool quitRequested_ = false;
};

// The running engine's one T, default-constructed on first use. This is what stands behind every `Instance()` and in
// place of every mutable static. When the engine ends, the scene and the jobs go first, then the slots, latest first.
template <class T>
T& Slot() {
  return Engine::Current().Get<T>();
}

}  // namespace engine
