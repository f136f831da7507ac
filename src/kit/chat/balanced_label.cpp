#include "kit/chat/balanced_label.h"

#include <optional>
#include <string>
#include <utility>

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

  // The label hugs its longest line as it would wrap at `maxWidth`; the layout then breaks it the same way.
  void Balance() {
    const Text& text = *GetNode().Get<Text>();
    if (balancedFor_ && balancedFor_->first == text.GetText() && balancedFor_->second == text.Style()) return;
    balancedFor_.emplace(text.GetText(), text.Style());
    const float width = TextLayout::Measure(text.GetText(), text.Style(), maxWidth).x;
    GetNode().Get<LayoutElement>()->SetMaxPreferred(Axis::Horizontal, std::min(width, maxWidth));
  }

  std::optional<std::pair<std::string, TextStyle>> balancedFor_;
};

}  // namespace

View BalancedLabel(const theme::TextLook& look, float maxWidth) {
  const View label = Label("", look.Balanced()).MaxWidth(maxWidth);
  label.Component<LineBalancer>().maxWidth = maxWidth;
  return label;
}

}  // namespace kit
