/*
 * Fills the award centre from the save and the configuration, and starts a share or an ad for
 * diamonds. Load must run before either, and before a store link is clicked, because all three
 * reach the main screen through simulatorUI_. Each Update method redraws one area and can be run
 * again at any time after that; the callbacks of a share, an ad or a gift code use them to bring
 * the panel up to date.
 */
#include "screens/awards/day_first_share_award_panel.h"

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"
#include "framework/tools/string_tools.h"
#include "screens/awards/gift_code_entry.h"
#include "screens/awards/store_page.h"
#include "screens/collections/talent_tile.h"
#include "screens/dialogs/ad_gate.h"
#include "screens/shell/screen_shell.h"
#include "sim/data_controller.h"
#include "sim/rules/saturate.h"
#include "ui_anim/text/rich_text.h"

using namespace engine;
using namespace Corvane::Tools;
using Corvane::StoredDate;

namespace {

// A talent that comes with a total number of watched ads.
struct AdMilestone {
  // The total at which the talent is due, not the number still to watch.
  int adCount = 0;
  const NaturalGiftData* talent = nullptr;
};

// Null when the text gives no positive number or the table has no such talent, so callers treat a
// bad setting like a missing one.
const NaturalGiftData* FindTalent(std::string_view idText) {
  const int id = StringTools::ToInt(idText);
  return id > 0 ? DataController::Instance().Tables().NaturalGiftDataDic.Find(id) : nullptr;
}

// The first of the configuration's "count,talent;..." that is well formed and still ahead.
std::optional<AdMilestone> NextAdMilestone(int watched) {
  // With "5,101;20,102", 5 ads watched and both talents known, the first pair is no longer ahead
  // and the second is returned. The pairs are taken in the order written, not by size, so the
  // configuration has to list them in rising order.
  for (const std::string& pair : StringTools::Split(FindConfigValue("LookAdShowAwardParam").value_or(""), ";")) {
    const std::vector<std::string> fields = StringTools::Split(pair, ",");
    if (fields.size() != 2) continue;
    const AdMilestone milestone{StringTools::ToInt(fields[0]), FindTalent(fields[1])};
    // A negative total counts as 0, so a milestone of 0 ads is never offered.
    if (milestone.talent && milestone.adCount > std::max(0, watched)) return milestone;
  }
  return std::nullopt;
}

int DiamondAdsLeft() {
  DataController& controller = DataController::Instance();
  const int taken = controller.FileData().TodayLookAdGetDiamondNumbers();
  // With a limit of 5, 3 ads taken leave 2, and 7 taken leave 0 rather than a negative number.
  return std::max(0, SaturatedSum(controller.Config().EveryLookAdGetDiamondNumber, -taken));
}

void LogDate(StoredDate date) {
  const std::chrono::year_month_day day(date.LocalDay());
  LogWarning("年[{}]月[{}]日[{}]", int{day.year()}, unsigned{day.month()}, unsigned{day.day()});
}

void LogShareDates(const FileData& save) {
  LogDate(StoredDate::Now());
  for (const std::int64_t time : {save.GetDayFirstShareAwardTime, save.LastShareTime}) {
    // A time of zero is left out, so between one and three dates are logged.
    if (time != 0) LogDate(StoredDate::FromBinary(time));
  }
  const auto today = [](std::int64_t time) { return IsToday(time) ? "True" : "False"; };
  LogWarning("今日是否已经领奖:{}  今日是否已经分享过了:{}", today(save.GetDayFirstShareAwardTime),
             today(save.LastShareTime));
}

}  // namespace

void DayFirstShareAwardPanelUI::OnCreate() {
  // This override replaces the base class's own OnCreate, which therefore has to be called here.
  ClosablePanel::OnCreate();
  ShareButton->OnClick.Subscribe(*this, &DayFirstShareAwardPanelUI::Share);
  LookAdGetDiamondButton->OnClick.Subscribe(*this, &DayFirstShareAwardPanelUI::WatchAdForDiamonds);
  RedemptionCodePanel->OnRedeemed.Subscribe(*this, &DayFirstShareAwardPanelUI::UpdateLookAdGetDiamondPanel);
  JumpLinkRichText->OnHrefClick().Subscribe(*this,
                                            [this](const std::string& url) { OpenStorePage(*simulatorUI_, url); });
}

void DayFirstShareAwardPanelUI::Load(ScreenShell& simulatorUI) {
  simulatorUI_ = simulatorUI;
  RedemptionCodePanel->shell = simulatorUI;
  const FileData& save = DataController::Instance().FileData();
  LogShareDates(save);
  UpdateShareArea();
  UpdateAdCountArea(save.LookAdCount);
  UpdateLookAdGetDiamondPanel();
  // Clears a code left from the last time the panel was open.
  RedemptionCodePanel->RedemptionCodeInputField->SetText("");
}

// Shows one of three things: the talent for the first share, the daily diamonds, or the notice
// that today's are taken. The talent is looked up only while nothing has been shared, and if the
// setting names none, the daily offer stands in its place.
void DayFirstShareAwardPanelUI::UpdateShareArea() {
  const FileData& save = DataController::Instance().FileData();
  const NaturalGiftData* talent =
      save.ShareCount == 0 ? FindTalent(FindConfigValue("FirstShareGetParam").value_or("")) : nullptr;
  const bool taken = !talent && IsToday(save.GetDayFirstShareAwardTime);

  ShareTipText->SetText(talent ? "首次分享可获" : "每日分享可获");
  ShareTipText->GetNode().SetActive(!taken);
  GetedEveryShareAwardText->GetNode().SetActive(taken);
  FirstShareAwardObj->GetNode().SetActive(talent != nullptr);
  if (talent) TalentTile::Show(*FirstShareAwardObj, *talent);
  EveryShareAwardValueText->GetNode().Parent()->SetActive(!talent && !taken);
  EveryShareAwardValueText->SetText(FindConfigValue("DayFirstShare_AwardCount").value_or("1"));
}

void DayFirstShareAwardPanelUI::UpdateAdCountArea(int watched) {
  const std::optional<AdMilestone> next = NextAdMilestone(watched);
  for (Node* node : {SplitObj_Ad.Get(), AdPanel.Get(), &AdAwardObj->GetNode()}) node->SetActive(next.has_value());
  if (!next) return;
  // With a milestone at 20 and 17 watched, it says 3. The subtraction is done in 64 bits, so a
  // negative total cannot overflow it.
  AdTipText->SetText(fmt::format("再看 {} 次广告可获", std::int64_t{next->adCount} - watched));
  TalentTile::Show(*AdAwardObj, *next->talent);
}

void DayFirstShareAwardPanelUI::UpdateLookAdGetDiamondPanel() {
  DataController& controller = DataController::Instance();
  LookAdGetDiamondNumbersText->SetText(std::to_string(DiamondAdsLeft()));
  CurrentDiamondCountText->SetText(std::to_string(controller.FileData().DiamondCount));
  LookAdGetDiamondCountText->SetText(std::to_string(controller.Config().EveryLookAdGetDiamondCount));
  LookAdGetDiamondButton->SetInteractable(DiamondAdsLeft() > 0);
}

void DayFirstShareAwardPanelUI::Share() {
  // The callback holds a Ref to the panel and changes nothing when the share did not go through.
  simulatorUI_->ShareRect(SharePanel.Get(), [self = Ref(this)](bool shared) {
    if (!shared) return;
    self->UpdateShareArea();
    self->UpdateLookAdGetDiamondPanel();
  });
}

void DayFirstShareAwardPanelUI::WatchAdForDiamonds() {
  // The button's state dates from the last update, so the number left is worked out afresh.
  if (DiamondAdsLeft() <= 0) return;
  const auto reward = [self = Ref(this)](int result) {
    if (result != AdWatched) return;
    // Looked up when the ad has ended, so the reward follows the configuration and save of that
    // moment.
    const GameConfig& config = DataController::Instance().Config();
    FileData& save = DataController::Instance().FileData();
    save.LookAdGetDiamond(config.EveryLookAdGetDiamondCount, config.EveryLookAdGetDiamondNumber);
    self->UpdateLookAdGetDiamondPanel();
    // The gate counts this ad, and saves, only after its reward.
    self->UpdateAdCountArea(SaturatedSum(save.LookAdCount, 1));
  };
  simulatorUI_->adGate->LookAd(AdPosition::DailyDiamonds, reward, true);
}
