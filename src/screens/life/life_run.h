#pragma once

#include "kit/look/view.h"
#include "sim/save/file_data.h"

class SimulatorUI;

// Plays one life. It sits on the main screen's node.
class LifeRun : public engine::Component {
 public:
  // The game panel.
  static kit::View MakeView(SimulatorUI& ui);

  void Start(FileData::FightRecord) {}
  void Stop() {}
};
