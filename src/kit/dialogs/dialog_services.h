#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kit/dialogs/mask_tip.h"
#include "kit/dialogs/msg_box.h"
#include "kit/dialogs/top_input_text_panel.h"

// The dialogs that any screen may call up and that leave the screen state alone: tips, the wait mask, text input and
// the yes/no prompt. They lie over everything else.
class DialogServices : public engine::Component {
 public:
  // Builds them; the view fills its parent.
  static kit::View MakeView();
  // The one in the scene. Raises when there is none.
  static DialogServices& Instance();

  engine::Ref<engine::Node> TipTemplate;  // Holds a text, and fades its own AlphaGroup out once it is shown.
  engine::Ref<TopInputTextPanelUI> InputPanel;
  engine::Ref<MsgBoxUI> TipSelectPanelUI;
  engine::Ref<MaskTipUI> Mask;

  // Any number of tips may be up at once.
  void ShowTip(std::string tipStr);
  // Stays until HiddenMask, however long that takes.
  void ShowMask(std::string tipStr);
  void HiddenMask();
  // Answers (false, "") when the player backs out.
  void ShowInputField(const std::optional<std::string>& titleStr, const std::string& valueStr,
                      const std::optional<std::string>& tipStr, int maxValueCount,
                      std::function<void(bool confirmed, std::string text)> resultCallBack);
  // The prompt shows its own fixed question, not `titleStr`.
  void ShowTipSelectPanel(const std::string& titleStr, std::function<void(bool yes)> resultCallBack);

 private:
  void OnCreate() override;
  engine::Job TipTask(std::string tipStr);
  void PlaceTips();
};
