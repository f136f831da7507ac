#pragma once

#include "kit/controls/closable_panel.h"
#include "kit/controls/select_state_button.h"

class GiftCodeEntry;
class ScreenShell;
namespace Corvane::UIOverride::Text {
class RichText;
}

// The award centre: what sharing earns, the next talent that watching ads earns, today's ads for diamonds, and gift
// codes. It only tells of the first two; the controller's rules in sim/ give them.
class DayFirstShareAwardPanelUI : public ClosablePanel<DayFirstShareAwardPanelUI> {
 public:
  static kit::View MakeView(engine::Ref<DayFirstShareAwardPanelUI>& panel, const std::string& storeUrl);

  engine::Ref<engine::Text> ShareTipText;
  engine::Ref<engine::Text> EveryShareAwardValueText;  // Its parent holds the diamond too.
  engine::Ref<SelectStateButton> FirstShareAwardObj;
  engine::Ref<engine::Text> GetedEveryShareAwardText;

  engine::Ref<engine::Node> SplitObj_Ad;
  engine::Ref<engine::Node> AdPanel;
  engine::Ref<engine::Text> AdTipText;
  engine::Ref<SelectStateButton> AdAwardObj;

  engine::Ref<engine::Node> SplitObj_LookAdGetDiamond;
  engine::Ref<engine::Button> LookAdGetDiamondButton;
  engine::Ref<engine::Text> LookAdGetDiamondNumbersText;  // Ads left today.
  engine::Ref<engine::Text> CurrentDiamondCountText;
  engine::Ref<engine::Text> LookAdGetDiamondCountText;  // Diamonds for one ad.

  engine::Ref<engine::Node> SplitObj_RedemptionCode;
  engine::Ref<GiftCodeEntry> RedemptionCodePanel;

  engine::Ref<engine::Node> SharePanel;  // The picture that is shared.
  engine::Ref<engine::Button> ShareButton;
  engine::Ref<Corvane::UIOverride::Text::RichText> JumpLinkRichText;

  // `simulatorUI` is the main screen that opens it.
  void Load(ScreenShell& simulatorUI);
  void UpdateLookAdGetDiamondPanel();

 private:
  void OnCreate() override;
  void Share();
  void WatchAdForDiamonds();

  void UpdateShareArea();
  // `watched` is the total number of ads.
  void UpdateAdCountArea(int watched);

  engine::Ref<ScreenShell> simulatorUI_;
};
