/*
 * Cuts server tips to length and plays a queue of pop-ups, where each step gets a `done` callback
 * that starts the next one.
 */
#include "sim/screen_port.h"

#include <memory>

#include "engine/text/graphemes.h"

namespace {

constexpr std::size_t MaxTipLength = 200;

void ShowNext(const std::shared_ptr<ShowSteps>& waiting) {
  if (waiting->empty()) return;
  const ShowStep step = std::move(waiting->front());
  // Removed before the step runs, since a step may call `done` at once and re-enter here.
  waiting->pop_front();
  step([waiting] { ShowNext(waiting); });
}

}  // namespace

void ScreenPort::ShowServerTip(std::string_view words) { ShowTip(engine::GraphemePrefix(words, MaxTipLength)); }

void ShowInTurn(ShowSteps steps) { ShowNext(std::make_shared<ShowSteps>(std::move(steps))); }
