#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace Corvane::StageSingleComponent {

// Keeps a slider and one axis of a scroll view in step, both ways.
class SliderBindScrollView : public engine::Component {
 public:
  enum class SliderType { None, Horizontal, Vertical };

  SliderType CurrentSliderType = SliderType::None;
  engine::Ref<engine::Slider> Slider;
  engine::Ref<engine::ScrollView> ScrollRect;

 private:
  void OnCreate() override;
  std::optional<engine::Axis> LinkedAxis() const;
};

}  // namespace Corvane::StageSingleComponent

using SliderBindScrollView = Corvane::StageSingleComponent::SliderBindScrollView;
