#include "engine/core/engine.h"

#include <cmath>
#include <csignal>
#include <limits>

#include "engine/core/time.h"
#include "engine/disk/files.h"
#include "engine/jobs/scheduler.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

Engine* running = nullptr;

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (running) throw std::logic_error("an engine is already running");
  if (!options_.dataDir.empty()) {
    // Found once, through whatever links lead to it: those are the player's choice, and no later path to a file in
    // it has one above the folder.
    std::filesystem::create_directories(options_.dataDir);
    options_.dataDir = std::filesystem::canonical(options_.dataDir);
  }
  running = this;
  // A limit on the size of a file ends the process at the write that reaches it, with no word. Ignored, the write
  // fails instead, as on a full disk, which the game tells and tries again.
  std::signal(SIGXFSZ, SIG_IGN);

  // Made first so that they end last: any other slot may use them while it is destroyed.
  OnLog();
  Get<Time>();
  Get<Scheduler>();
  Get<Scene>();
  if (!options_.dataDir.empty()) RememberDataFolder();
  On(Phase::Poll).Subscribe([this] { RunPosted(); });
}

Engine::~Engine() {
  Get<Scene>().DestroyEverything();
  Get<Scheduler>().StopEverything();
  posted_.clear();
  while (!made_.empty()) {
    const MadeSlot slot = made_.back();
    made_.pop_back();
    slot.destroy(slots_[slot.index]);
    slots_[slot.index] = nullptr;
  }
  running = nullptr;
}

bool Engine::IsRunning() { return running != nullptr; }

Engine& Engine::Current() {
  if (!running) throw std::logic_error("no engine is running");
  return *running;
}

void Engine::Step(float seconds) {
  Get<Time>().BeginFrame(seconds);
  for (const Event<>& phase : phases_) phase();
}

int Engine::AddRestCheck(std::function<double()> secondsAtRest) {
  restChecks_.emplace_back(++lastRestCheck_, std::move(secondsAtRest));
  return lastRestCheck_;
}

void Engine::RemoveRestCheck(int check) {
  std::erase_if(restChecks_, [check](const auto& each) { return each.first == check; });
}

double Engine::SecondsAtRest() const {
  if (quitRequested_ || !posted_.empty()) return 0;
  double rest = std::numeric_limits<double>::infinity();
  for (const auto& [id, check] : restChecks_) {
    rest = std::min(rest, check());
    if (!(rest > 0)) return 0;
  }
  return rest;
}

double Engine::SecondsUntil(double elapsed) {
  const double left = elapsed - Time::Elapsed(), scale = Time::Scale();
  if (!(left > 0)) return 0;
  return scale > 0 ? left / scale : std::numeric_limits<double>::infinity();
}

void Engine::Rest(double seconds) {
  if (seconds > 0 && std::isfinite(seconds)) Get<Time>().Pass(seconds);
}

std::size_t Engine::NewSlotIndex() {
  static std::size_t next = 0;
  return next++;
}

void Engine::Keep(std::size_t index, void* slot, void (*destroy)(void*)) {
  if (index >= slots_.size()) slots_.resize(index + 1);
  slots_[index] = slot;
  made_.push_back({index, destroy});
}

void Engine::RunPosted() {
  for (const auto& call : std::exchange(posted_, {})) Guarded(call);
}

}  // namespace engine
