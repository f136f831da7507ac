#pragma once

#include <functional>
#include <string>

#include "kit/dialogs/msg_box.h"

class ScreenShell;

// The box that hands over an award or a piece of information. Shown again while it is up, it forgets its first caller.
class AwardBox : public engine::Component {
 public:
  // Into the shell's `awardBox`.
  static kit::View MakeView(ScreenShell& shell);

  engine::Ref<MsgBoxUI> GetAwardTipUI;  // With the texts tagged "getaward_title" and "getaward_value" below it.

  // An empty text leaves what the box showed last.
  void Show(const std::string& titleStr, const std::string& valueStr, std::function<void()> onClose, bool showSpecial);

 private:
  void SetTaggedText(const std::string& tag, const std::string& text) const;
  void Close();

  engine::Ref<ScreenShell> shell_;
  std::function<void()> onClose_;
};
