/*
 * Subscribes the listener to the "Trigger" event of each clip host on its node.
 */
#include "widgets/animation_hooks/animation_listener.h"

#include "engine/animation/clip_host.h"
#include "engine/scene/node.h"

namespace Corvane::StageSingleComponent {

void AnimationListener::Listen() {
  for (engine::ClipHost* host : GetNode().GetAll<engine::ClipHost>()) {
    TriggerEvent& event = host->OnEvent("Trigger");
    // Listen runs twice, and a second subscription would pass each text on twice.
    if (!event.IsSubscribed(*this, &AnimationListener::Trigger)) event.Subscribe(*this, &AnimationListener::Trigger);
  }
}

}  // namespace Corvane::StageSingleComponent
