#pragma once

#include <functional>
#include <string>

#include "engine/ui/controls/button.h"
#include "kit/look/view.h"

class SimulatorUI;

// The way from the first frame to the enter button: the login, the assets, the tables and the save. It sits on the
// main screen's node, since a logout in the middle of play starts it over, and shows itself on the start panel.
class StartUp : public engine::Component {
 public:
  // The start panel.
  static kit::View MakeView(SimulatorUI& ui);

  engine::Ref<engine::Button> StartPanel_EnterGameButton;
  engine::Ref<engine::Text> StartPanel_StartTipText;  // These two are the button's captions, one at a time.
  engine::Ref<engine::Text> StartPanel_LoadTipText;
  engine::Ref<engine::Text> ProgressText;  // How far the loading has come, while it runs.
  engine::Ref<engine::Node> FailureCard;
  engine::Ref<engine::Text> FailureText;

 private:
  void OnCreate() override;
  void OnStart() override { LogIn(); }

  void LogIn();
  void OnLoginResult(bool initResult);
  void LoadData();
  engine::Job UpdateNetDataTask();
  void Fail(const std::string& reason);
  void TryThePackagedFiles();

  // What the button says and does. An empty caption is the start tip; without an action it cannot be pressed.
  void Offer(const std::string& caption, std::function<void()> action);

  std::function<void()> onEnter_;
  engine::Ref<SimulatorUI> ui_;
};
