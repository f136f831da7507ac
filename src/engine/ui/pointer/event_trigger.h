#pragma once

#include <map>

#include "engine/ui/pointer/pointer_event.h"

namespace engine {

// Offers a node's pointer events to listeners that are not components of it. It takes only the kinds that have a
// listener; the others climb on.
class EventTrigger : public Component, public PointerHandler {
 public:
  Event<const PointerEvent&>& On(PointerEvent::Kind kind) { return events_[kind]; }
  // Removes every listener of every kind.
  void Clear();

  bool Takes(const PointerEvent& event) const override;
  void OnPointer(const PointerEvent& event) override { On(event.kind)(event); }

 private:
  std::map<PointerEvent::Kind, Event<const PointerEvent&>> events_;
};

}  // namespace engine
