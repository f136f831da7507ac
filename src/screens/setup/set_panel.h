#pragma once

#include "kit/look/view.h"

class ITransfer;
class SimulatorUI;

// Where the player makes a character before each life.
class SetPanelUI : public engine::Component {
 public:
  static kit::View MakeView(SimulatorUI& ui);

  void InitGame(const ITransfer* lastTransfer);
};
