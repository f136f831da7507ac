/*
 * Fills the award box, shows it and closes it again. Show stores the caller's callback and raises
 * the GetAward state; Close takes back the state and the effects before the callback runs.
 */
#include "screens/awards/award_box.h"

#include "framework/scene/transform_tools.h"
#include "screens/awards/award_effects.h"
#include "screens/shell/screen_shell.h"

using namespace engine;
using namespace Corvane::Tools;

void AwardBox::Show(const std::string& titleStr, const std::string& valueStr, std::function<void()> onClose,
                    bool showSpecial) {
  onClose_ = std::move(onClose);
  // Either answer closes the box, so the flag is ignored.
  GetAwardTipUI->Ask([this](bool) { Close(); });
  SetTaggedText("getaward_title", titleStr);
  SetTaggedText("getaward_value", valueStr);

  shell_->AddUIState(UIStateType::GetAward);
  if (showSpecial) shell_->awardEffects->ShowOn(GetNode());
}

void AwardBox::SetTaggedText(const std::string& tag, const std::string& text) const {
  const Node* node = TransformTools::FindChildWithTag(&GetNode(), tag);
  Text* label = node ? node->Get<Text>() : nullptr;
  if (label && !text.empty()) label->SetText(text);
}

void AwardBox::Close() {
  shell_->RemoveUIState(UIStateType::GetAward);
  shell_->awardEffects->Clear();
  // Emptied before the call, so a callback that shows the box again does not lose the one it sets.
  if (const auto onClose = std::exchange(onClose_, nullptr)) onClose();
}
