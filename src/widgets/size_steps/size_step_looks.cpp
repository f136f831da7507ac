/*
 * Turns a position between two size steps into a grid's cell size and spacing, an image's sprite
 * or a text's font size, and changes nothing when the node lacks the component or a list does not
 * reach the position.
 */
#include "widgets/size_steps/size_step_looks.h"

#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/text.h"

namespace Corvane::StageSizeChangeUI {

using namespace engine;

void UISizeStepGridGroup::Apply(UISizeStepData::Position position) {
  const auto bothReach = [this](UISizeStepData::Position at) {
    return Reaches(StepToCellSize, at) && Reaches(StepToSpaceSize, at);
  };
  auto* grid = GetNode().Get<GridLayout>();
  if (!grid || !bothReach(position)) return;
  // Cell size and spacing blend together or not at all: if either list ends at this step, the
  // fraction is dropped for both.
  if (!SmoothTransition || !bothReach({.step = position.step + 1})) position.fraction = 0;
  grid->SetCellSize(EntriesAt(StepToCellSize, position).Blend());
  grid->SetSpacing(EntriesAt(StepToSpaceSize, position).Blend());
}

void UISizeStepImage::Apply(UISizeStepData::Position position) {
  auto* image = GetNode().Get<Image>();
  if (image && Reaches(StepToSprites, position)) image->SetSprite(EntriesAt(StepToSprites, position).Nearer());
}

void UISizeStepText::Apply(UISizeStepData::Position position) {
  auto* text = GetNode().Get<Text>();
  if (!text || !Reaches(StepToTextSizes, position)) return;
  text->SetStyle(&TextStyle::size, static_cast<float>(RoundedBlend(EntriesAt(StepToTextSizes, position))));
}

}  // namespace Corvane::StageSizeChangeUI
