#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "kit/look/view.h"

class ScreenShell;

// The award centre's field for gift codes. It asks the platform what a code gives, gives it, and shows the awards one
// after another.
class GiftCodeEntry : public engine::Component {
 public:
  static kit::View MakeView(engine::Ref<GiftCodeEntry>& entry);

  engine::Event<> OnRedeemed;
  engine::Ref<engine::InputField> RedemptionCodeInputField;
  engine::Ref<engine::Button> RedemptionCodeGetButton;
  // Given by the award centre as it opens. It hosts the request, so the code is spent even if the panel goes first.
  engine::Ref<ScreenShell> shell;

 private:
  void OnCreate() override;
  void Redeem();
};
