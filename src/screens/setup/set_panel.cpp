#include "screens/setup/set_panel.h"

#include "kit/controls/frames.h"
#include "screens/main/simulator_ui.h"
#include "sim/data_controller.h"

kit::View SetPanelUI::MakeView(SimulatorUI& ui) {
  return kit::Paper().Holding(kit::TopBar().DockTop()).As(ui.setPanel);
}

void SetPanelUI::InitGame(const ITransfer*) {
  SimulatorUI& ui = SimulatorUI::Instance();
  ui.SetUIState(UIStateType::Set);
  DataController::Instance().InitGame();
  ui.transfer = DataController::Instance().runningData;
}
