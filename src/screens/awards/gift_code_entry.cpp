/*
 * Turns a typed gift code into awards. A press of the button, or a submit in the field, which
 * presses the button, leads to Redeem. It puts up a mask, sends the code and leaves the rest to a
 * callback. On success the callback hands out the awards through Give, which also saves and shows
 * the pop-ups, and then fires OnRedeemed.
 */
#include "screens/awards/gift_code_entry.h"

#include "data/tables/json_to_datas.h"
#include "engine/core/log.h"
#include "kit/dialogs/dialog_services.h"
#include "screens/shell/screen_shell.h"
#include "sim/data_controller.h"

using namespace engine;

namespace {

void LogKnownAwards() {
  const auto* rows = JsonToDatas::Instance().GetDatas<RedemptionCodeStruct>();
  if (!rows) return;
  for (const RedemptionCodeStruct& row : *rows) LogWarning("当前存在奖励类型:{},参数:{}", row.ID, row.Value);
}

void Give(const std::vector<GiftAward>& awards) {
  DataController& controller = DataController::Instance();
  ShowSteps popUps;
  for (const auto& [name, number] : awards) {
    LogInfo("开始领取奖励:{},数量:{}", name, number);
    // The award's name is the key of its row. An award with no row is logged and skipped, so the
    // ones after it are still given.
    const auto* row = JsonToDatas::Instance().GetData<RedemptionCodeStruct>(name);
    if (!row) {
      LogInfo("未查询出奖励类型:{}", name);
      continue;
    }
    LogInfo("查询出奖励类型:{},奖励参数:{}", name, row->Value);
    // The server has accepted the code, so it counts even if another code gave the same award before.
    controller.FileData().GetRedemptionCode(*row, number, true, &popUps);
  }
  // One save after the loop covers the whole batch, and it comes before the pop-ups collected on
  // the way are shown.
  controller.Save();
  ShowInTurn(std::move(popUps));
}

}  // namespace

void GiftCodeEntry::OnCreate() {
  RedemptionCodeGetButton->OnClick.Subscribe(*this, &GiftCodeEntry::Redeem);
  RedemptionCodeInputField->OnSubmit.Subscribe(*this, [this] { RedemptionCodeGetButton->Press(); });
}

void GiftCodeEntry::Redeem() {
  const std::string code = RedemptionCodeInputField->GetText();
  if (code.empty()) return shell->dialogs->ShowTip("请先输入礼包码");

  LogKnownAwards();
  shell->dialogs->ShowMask("查询中,请稍等.");
  // The mask comes down before the result is looked at, so a refused code does not leave it up.
  // The dialogs are captured on their own, so lifting the mask does not go through the entry.
  const auto answered = [self = Ref(this), dialogs = shell->dialogs](const auto& awards, bool success) {
    dialogs->HiddenMask();
    LogInfo("奖励返回结果:{},奖励数据长度:{}", success ? "True" : "False", awards.size());
    if (!success) return;
    Give(awards);
    self->OnRedeemed();
  };
  DataController::Instance().TapTapRedemptionCode(*shell, code, answered);
}
