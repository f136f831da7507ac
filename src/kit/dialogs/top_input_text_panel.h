#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "kit/look/view.h"

// The dialog in which the player types a line.
class TopInputTextPanelUI : public engine::Component {
 public:
  using Action = std::function<void(TopInputTextPanelUI&)>;

  Action OnClose;
  Action OnOK;
  engine::Ref<engine::Button> CloseButton;  // This one and the next are optional.
  engine::Ref<engine::Button> BackButton;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::InputField> InputValueField;
  engine::Ref<engine::Button> OKButton;
  // What has been typed so far, after the filter.
  std::string ValueText;
  // Masks the sensitive words of a text in place, and says whether it found any.
  std::function<bool(std::string&)> wordFilter;

  void Load(const std::optional<std::string>& titleStr, const std::string& valueStr,
            const std::optional<std::string>& tipStr, int maxValueCount, Action onClose, Action onOk);

 private:
  void OnCreate() override;
  void OnValueChanged(std::string text);
  void Raise(Action action);
};
