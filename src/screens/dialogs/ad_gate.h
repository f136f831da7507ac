#pragma once

#include <functional>

#include "kit/dialogs/msg_box.h"
#include "sim/services/ad_request.h"

class SimulatorUI;

// Stands before everything that costs a rewarded ad. A player with enough diamonds may pay those instead.
class AdGate : public engine::Component {
 public:
  using Reward = std::function<void(int result)>;

  static kit::View MakeView(SimulatorUI& ui);

  engine::Ref<MsgBoxUI> LookAdUseDiamonTipUI;  // Yes pays, no watches.
  engine::Ref<engine::Text> PriceText;

  // An ad that fails or is skipped does not call back at all.
  void LookAd(AdPosition pos, Reward callBackAction, bool mustLookAd);

 private:
  void OfferDiamonds(AdPosition pos, Reward reward);
};
