#include "widgets/behaviours/slider_bind_scroll_view.h"

namespace Corvane::StageSingleComponent {

using namespace engine;

void SliderBindScrollView::OnCreate() {
  if (!Slider || !ScrollRect) return;
  ScrollRect->OnScrolled.Subscribe(*this, [this](Vec2 position) {
    if (const auto axis = LinkedAxis()) Slider->SetValue(Along(position, *axis));
  });
  Slider->OnValueChanged.Subscribe(*this, [this](float value) {
    if (const auto axis = LinkedAxis()) ScrollRect->SetPosition(value, *axis);
  });
}

std::optional<Axis> SliderBindScrollView::LinkedAxis() const {
  if (!Slider || !ScrollRect || CurrentSliderType == SliderType::None) return std::nullopt;
  return CurrentSliderType == SliderType::Horizontal ? Axis::Horizontal : Axis::Vertical;
}

}  // namespace Corvane::StageSingleComponent
