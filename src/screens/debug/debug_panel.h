#pragma once

#include <vector>

#include "engine/core/log.h"
#include "engine/ui/controls/button.h"
#include "kit/look/view.h"

class ScreenShell;

// The testers' console. From its opening until it is closed it lists what goes wrong and reports errors to the level
// server. It can also wipe the player's progress.
class DebugPanelUI : public engine::Component {
 public:
  // The hidden panel. Also makes the start panel's logo the button that opens it.
  static kit::View MakeView(ScreenShell& shell);

  std::vector<engine::Ref<engine::Node>> DragPanels;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Node> Content;
  engine::Ref<engine::Text> TextTemplate;
  engine::Ref<engine::Button> ClearButton;
  engine::Ref<engine::Button> RemoveFileDataButton;

 private:
  void OnCreate() override;
  void ShowLine(const engine::LogMessage& message);
  void Close();
};
