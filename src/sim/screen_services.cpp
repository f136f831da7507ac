/*
 * Plays pop-ups one after another; the shared queue lives as long as a pending `done` still holds
 * it.
 */
#include "sim/screen_services.h"

#include <memory>

namespace {

void ShowNext(const std::shared_ptr<ShowSteps>& waiting) {
  if (waiting->empty()) return;
  const ShowStep step = std::move(waiting->front());
  waiting->pop_front();
  step([waiting] { ShowNext(waiting); });
}

}  // namespace

void ShowInTurn(ShowSteps steps) { ShowNext(std::make_shared<ShowSteps>(std::move(steps))); }
