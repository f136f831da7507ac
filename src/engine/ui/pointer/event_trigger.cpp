/*
 * Keeps one event per pointer kind, and answers for a kind by looking it up without creating an
 * entry.
 */
#include "engine/ui/pointer/event_trigger.h"

namespace engine {

void EventTrigger::Clear() {
  // The entries themselves stay, so references obtained from On remain valid.
  for (auto& [kind, event] : events_) event.Clear();
}

bool EventTrigger::Takes(const PointerEvent& event) const {
  const auto found = events_.find(event.kind);
  return found != events_.end() && found->second.HasListeners();
}

}  // namespace engine
