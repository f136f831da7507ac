/*
 * Lays out the gift code row, a text field that takes the spare width with a gold button beside
 * it.
 */
#include "kit/controls/buttons.h"
#include "kit/controls/fields.h"
#include "screens/awards/gift_code_entry.h"

using namespace engine;
using namespace kit;

View GiftCodeEntry::MakeView(Ref<GiftCodeEntry>& field) {
  // `As` has to come first: it sets `field`, through which the input field and the button are
  // bound below.
  const View row = Row({}).As(field);
  return row.Holding(TextField("输入礼包码", field->RedemptionCodeInputField).Grow(),
                     TextButton("兑换", field->RedemptionCodeGetButton,
                                {.look = theme::GoldButton, .icon = "gift", .height = theme::TouchSize}));
}
