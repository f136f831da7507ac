#include "screens/life/life_run.h"

#include "kit/controls/frames.h"
#include "screens/main/simulator_ui.h"

kit::View LifeRun::MakeView(SimulatorUI& ui) {
  ui.lifeRun = ui.GetNode().Add<LifeRun>();
  return kit::Paper();
}
