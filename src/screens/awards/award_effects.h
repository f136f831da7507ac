#pragma once

#include "engine/scene/node.h"

// The rays behind an award and the glitter in front of it. There is one set at a time, whichever pop-up it is on.
class AwardEffects : public engine::Component {
 public:
  void ShowOn(engine::Node& target);
  void Clear();

 private:
  engine::Ref<engine::Node> back_, front_;
};
