#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "kit/dialogs/dialog_services.h"
#include "kit/sound/sound_manager.h"
#include "screens/awards/award_box.h"
#include "screens/awards/award_effects.h"
#include "screens/awards/award_pop_ups.h"
#include "screens/debug/debug_panel.h"
#include "screens/dialogs/ad_gate.h"
#include "screens/dialogs/video_panel.h"
#include "screens/life/life_ending.h"
#include "screens/life/life_run.h"
#include "screens/main/panel_navigation.h"
#include "screens/main/simulator_ui.h"
#include "screens/main/start_up.h"
#include "screens/main/top_panel.h"
#include "screens/setup/set_panel.h"

using namespace engine;
using namespace kit;

namespace {

Node& GameCanvas() {
  Screen::Instance().background = theme::Ink;
  Node& node = Node::Create("Canvas");
  Canvas& canvas = node.Add<Canvas>();
  canvas.SetReferenceSize(theme::CanvasSize);
  canvas.SetCamera(&Node::Create("Camera").Add<Camera>());
  return node;
}

// As high as the window, but never wider than the game was drawn for.
View PortraitColumn() {
  const View column = View().With<Mask>();
  column.GetNode().SetAnchors({0.5F, 0}, {0.5F, 1});
  column.GetNode().SetSizeDelta({theme::CanvasSize.x, 0});
  return column;
}

}  // namespace

SimulatorUI& SimulatorUI::CreateScene(ScreenSettings settings) {
  const View screen = PortraitColumn().Named("SimulatorUI");
  SimulatorUI& ui = screen.Component<SimulatorUI>();
  ui.settings = std::move(settings);
  screen.As(ui.startUp).As(ui.awardEffects);

  // Back to front. One call each, because the order in which arguments are worked out is not fixed.
  screen.Holding(StartUp::MakeView(ui).As(ui.StartPanelObj));
  screen.Holding(SetPanelUI::MakeView(ui, ui.setPanel).As(ui.SetPanelObj).Hidden());
  screen.Holding(LifeRun::MakeView(ui, ui.lifeRun).As(ui.GamePanelObj).Hidden());
  screen.Holding(TopPanelUI::MakeView(ui).As(ui.TopPanelObj).Hidden());
  screen.Holding(SetPanelUI::MakeNoTalentBox(ui, *ui.setPanel), PanelNavigation::MakeView(ui));
  screen.Holding(AwardPopUps::MakeView(ui));
  screen.Holding(AwardBox::MakeView(ui), AdGate::MakeView(ui), VideoPanel::MakeView());
  screen.Holding(DialogServices::MakeView().As(ui.dialogs));
  screen.Holding(QuestionBox({.title = "退出游戏", .text = "茶还没凉，这就要走了吗？", .yes = "退出", .no = "再坐会儿"},
                             ui.ExitUI),
                 DebugPanelUI::MakeView(ui));
  // Over a video too: the next press of Escape quits, so the question must be seen.
  ui.ExitUI->GetNode().Add<Canvas>().SetSortOrder(2);
  ui.overlays.emplace_back(ui.dialogs->InputPanel->GetNode());
  ui.overlays.emplace_back(ui.dialogs->TipSelectPanelUI->GetNode());
  // Where the set-up and the life lead on.
  ui.setPanel->OnStartGame.Subscribe(ui, &SimulatorUI::StartGameRunningTask);
  ui.lifeRun->ending->OnNewGame.Subscribe(ui, &SimulatorUI::InitGame);

  SoundManager::Create();
  screen.Into(GameCanvas());
  return ui;
}
