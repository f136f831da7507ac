#pragma once

#include <vector>

#include "engine/graphics/texture.h"
#include "widgets/size_steps/size_step_data.h"

// The consumers that set a component on their own node.
namespace Corvane::StageSizeChangeUI {

class UISizeStepGridGroup : public UISizeStepConsumer {
 public:
  bool SmoothTransition = false;
  std::vector<engine::Vec2> StepToCellSize;
  std::vector<engine::Vec2> StepToSpaceSize;

 private:
  void Apply(UISizeStepData::Position position) override;
};

// Shows the sprite of the nearer step.
class UISizeStepImage : public UISizeStepConsumer {
 public:
  std::vector<engine::SpritePtr> StepToSprites;

 private:
  void Apply(UISizeStepData::Position position) override;
};

// Between two steps the font has a whole size between theirs.
class UISizeStepText : public UISizeStepConsumer {
 public:
  std::vector<int> StepToTextSizes;

 private:
  void Apply(UISizeStepData::Position position) override;
};

}  // namespace Corvane::StageSizeChangeUI
