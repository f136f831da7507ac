#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Corvane::StageSingleComponent {

// Passes on the text of every clip event named "Trigger" that is raised on its node.
class AnimationListener : public engine::Component {
 public:
  using TriggerEvent = engine::Event<const std::string&>;

  TriggerEvent _TriggerEvent;

  void Trigger(const std::string& msg) { _TriggerEvent(msg); }

 private:
  // Twice: a clip may raise an event before this starts, and a player may be added after it was created.
  void OnCreate() override { Listen(); }
  void OnStart() override { Listen(); }
  void Listen();
};

}  // namespace Corvane::StageSingleComponent
