#include "kit/chat/balanced_label.h"

#include <cmath>

#include "engine/ui/layout/layout_element.h"

namespace kit {

using namespace engine;

namespace {

class LineBalancer : public Component {
 public:
  float maxWidth = 0;

 private:
  void OnCreate() override {
    GetNode().Get<Text>()->OnLayoutChanged.Subscribe(*this, &LineBalancer::Balance);
    Balance();
  }

  void Balance() {
    constexpr float SlackCharacters = 2;  // A line may have to break early, for the sake of its punctuation.
    const Text& text = *GetNode().Get<Text>();
    const float unwrapped = text.PreferredWidth();
    if (std::exchange(balancedFor_, unwrapped) == unwrapped) return;
    const float lines = std::max(std::ceil(unwrapped / maxWidth), 1.0F);
    const float even = unwrapped / lines + SlackCharacters * text.Style().size;
    GetNode().Get<LayoutElement>()->SetMaxPreferred(Axis::Horizontal, std::min(even, maxWidth));
  }

  float balancedFor_ = 0;
};

}  // namespace

View BalancedLabel(const theme::TextLook& look, float maxWidth) {
  const View label = Label("", look).MaxWidth(maxWidth);
  label.Component<LineBalancer>().maxWidth = maxWidth;
  return label;
}

}  // namespace kit
