#pragma once

#include <functional>

#include "kit/dialogs/msg_box.h"
#include "sim/platform_glue/ad_request.h"

class DialogServices;
class ScreenShell;

// Stands before everything that costs a rewarded ad. A player with enough diamonds may pay those instead.
class AdGate : public engine::Component {
 public:
  using Reward = std::function<void(int result)>;

  // Into the shell's `adGate`. It puts its wait mask and tips up on the shell's dialogs.
  static kit::View MakeView(ScreenShell& shell);

  engine::Ref<MsgBoxUI> LookAdUseDiamonTipUI;  // Yes pays, no watches.
  engine::Ref<engine::Text> PriceText;

  // An ad that fails or is skipped does not call back at all.
  void LookAd(AdPosition pos, Reward callBackAction, bool mustLookAd);

 private:
  void OfferDiamonds(AdPosition pos, Reward reward);
  void WatchAd(AdPosition pos, const Reward& reward) const;
  void ReportFailure() const;

  engine::Ref<ScreenShell> shell_;
};
