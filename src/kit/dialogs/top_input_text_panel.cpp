/*
 * Fills the text dialog and reports its outcome. Each change of the field passes through the
 * filter into ValueText, which an action can read from the dialog it is handed.
 */
#include "kit/dialogs/top_input_text_panel.h"

void TopInputTextPanelUI::Load(const std::optional<std::string>& titleStr, const std::string& valueStr,
                               const std::optional<std::string>& tipStr, int maxValueCount, Action onClose,
                               Action onOk) {
  OnClose = std::move(onClose);
  OnOK = std::move(onOk);
  ValueText = valueStr;
  TitleText->SetText(titleStr.value_or("请输入"));
  InputValueField->SetCharacterLimit(maxValueCount);
  InputValueField->SetText(valueStr);
  InputValueField->Placeholder().SetText(tipStr.value_or("请输入..."));
  InputValueField->Focus();
}

void TopInputTextPanelUI::OnCreate() {
  for (const auto& button : {CloseButton, BackButton}) {
    if (button) button->OnClick.Subscribe(*this, [this] { Raise(OnClose); });
  }
  OKButton->OnClick.Subscribe(*this, [this] { Raise(OnOK); });
  // Submitting the line presses the OK button, so both ways of confirming run through one handler.
  InputValueField->OnSubmit.Subscribe(*this, [this] { OKButton->Press(); });
  InputValueField->OnChanged.Subscribe(*this, &TopInputTextPanelUI::OnValueChanged);
}

void TopInputTextPanelUI::OnValueChanged(std::string text) {
  // Set without notice, so that the masked text does not raise OnChanged and come back here.
  if (wordFilter && wordFilter(text)) InputValueField->SetTextWithoutNotice(text);
  ValueText = std::move(text);
}

// By copy, since the action may load the dialog anew.
void TopInputTextPanelUI::Raise(Action action) {
  if (action) action(*this);
}
