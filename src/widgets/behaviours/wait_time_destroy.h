#pragma once

#include "engine/scene/node.h"

namespace Corvane::SingleComponent {

// Removes its node `time` seconds after it starts.
class WaitTimeDestroy : public engine::Component {
 public:
  float time = 0;

 private:
  void OnStart() override { GetNode().DestroyAfter(time); }
};

}  // namespace Corvane::SingleComponent

using WaitTimeDestroy = Corvane::SingleComponent::WaitTimeDestroy;
