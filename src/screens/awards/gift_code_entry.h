#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "kit/look/view.h"

// The award centre's field for gift codes. It asks the platform what a code gives, gives it, and shows the awards one
// after another.
class GiftCodeEntry : public engine::Component {
 public:
  static kit::View MakeView(engine::Ref<GiftCodeEntry>& entry);

  engine::Event<> OnRedeemed;
  engine::Ref<engine::InputField> RedemptionCodeInputField;
  engine::Ref<engine::Button> RedemptionCodeGetButton;

 private:
  void OnCreate() override;
  void Redeem();
};
