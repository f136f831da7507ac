/*
 * Ties the game's rules to the save record and the platform, passing most calls on to a part that
 * does the work. The tables, the configuration, the save record and the running life are held here
 * and lent to those parts. Ads and sharing report back through callbacks, which raise the counts,
 * send analytics events and check achievements. InitData must have succeeded before anything draws
 * events or touches the save record, and InitGame must have run before anything goes through
 * Life().
 */
#include "sim/data_controller.h"

#include <algorithm>
#include <stdexcept>

#include "data/language/multilingualism.h"
#include "engine/core/engine.h"
#include "engine/scene/component.h"
#include "platform/local/local_sdk.h"
#include "sim/life/event_draw.h"
#include "sim/life/narration_draw.h"
#include "sim/life/talent_draw.h"
#include "sim/platform_glue/achievement_check.h"
#include "sim/platform_glue/analytics_events.h"
#include "sim/platform_glue/login.h"
#include "sim/platform_glue/rewarded_ads.h"
#include "sim/platform_glue/sharing.h"
#include "sim/rules/saturate.h"
#include "sim/save/file_data_transfer.h"

using namespace engine;

namespace {

// Built anew for each event, so it carries the platform and the user id of that moment.
AnalyticsEvents::Sender Sender(const DataController& controller) { return {controller.Sdk(), controller.SDKUserID()}; }

}  // namespace

DataController& DataController::Instance() { return Slot<DataController>(); }

const PassedFamilies& PassedFamilies::Running() { return DataController::Instance().saveKeeper_; }

// Members are built in the order of their declaration, so the settings, the configuration and the
// save keeper already exist when the parts here receive them. The callbacks hold `this`, which is
// sound because a controller cannot be copied or moved.
DataController::DataController()
    : sdk_(std::make_shared<platform::LocalSdk>()),
      screens_(std::make_shared<ScreenPort>()),
      levels_(std::make_shared<LevelPort>()),
      login_(std::make_unique<Login>(sdk_, settings_)),
      ads_(std::make_unique<RewardedAds>(sdk_, config_,
                                         RewardedAds::Books{.watched = [this] { AddSaturated(LookAdCount, 1); },
                                                            .tried =
                                                                [this](int result, AdPosition pos) {
                                                                  UploadEvent_Ad(result, static_cast<int>(pos));
                                                                  CheckAchievement(nullptr);
                                                                }})),
      sharing_(std::make_unique<Sharing>(
          sdk_, Sharing::Books{.shared = [this] { RewardShare(); },
                               .answered = [this](bool shared) { UploadEvent_Share(shared ? 1 : 0); }})),
      achievements_(std::make_shared<TapAchievementCallBack>(sdk_, saveKeeper_)) {
  RegisterRowTypes();
}

// Defined here because the header only declares Login, RewardedAds and Sharing, and a unique_ptr
// needs the full type to delete its object.
DataController::~DataController() = default;

void DataController::InitSDK(std::function<void(bool)> initAction) {
  login_->InitTapSDK(std::move(initAction), [this] { sharing_->ListenToFeed(); });
}

std::string DataController::SDKUserID() const { return login_->UserId(); }

const std::string& DataController::Platform() const { return login_->PlatformName(); }

std::optional<ConfigError> DataController::InitData(int fileVersion) {
  // A second login comes this way again, while screens and lives still point into the tables.
  if (HasFileData()) return std::nullopt;
  // The configuration is made from the tables, so they load first. An error leaves before the save
  // record is loaded, so HasFileData stays false and InitData can be called again.
  try {
    tables_ = GameTables::LoadProperty();
    config_ = GameConfig::LoadConfig(tables_);
  } catch (const ConfigError& error) {
    LogError("{}", error.what());
    return error;
  }
  saveKeeper_.LoadFile(fileVersion);
  // Ads and achievements start only for a player who is logged in. A later call returns at the
  // top, so the login has to come before the first successful one.
  if (const auto& user = login_->CurrentUser()) {
    ads_->InitTapAd(*user);
    InitAchievement();
  }
  levels_->LoadShieldWorldAsset();
  levels_->LoadServer();
  return std::nullopt;
}

void DataController::InitAchievement() {
  sdk_->GetAchievements().RegisterListener(achievements_);
  sdk_->GetAchievements().Start();
}

bool DataController::SetPanelFreeButtonUnlockState() const {
  // The switch in the configuration hides the button whatever the formula says; a missing formula
  // also counts as locked.
  return config_.UseServerEvent && Unlocked(config_.FreeButtonUnlock);
}

bool DataController::SetPanelAddTagButtonUnlockState() const { return Unlocked(config_.AddTagButtonUnlock); }

bool DataController::SetPanelEventFightButtonUnlockState() const { return Unlocked(config_.EventFightButtonUnlock); }

bool DataController::AddNaturalGiftSlots(ITransfer& life) const {
  if (life.GameState != ITransfer::GameStateType::Init) return false;
  const auto raise = [&life](int property, int step, int max) {
    // The sum saturates before it is capped, so a large step cannot overflow. With 3 slots, a step
    // of 2 and a maximum of 4, the result is 4. A value already above its maximum comes down to
    // it.
    life.SetProperty(property, std::min(SaturatedSum(life.GetProperty(property), step), max));
  };
  raise(RunningData::NaturalGiftSlot, config_.EveryAddNaturalGitSlot, config_.MaxNaturalGiftSlot);
  raise(RunningData::NaturalGiftFilter, config_.EveryAddNaturalGiftFilter, config_.MaxNaturalGiftFilter);
  // Comes after both raises, so that the offer is refilled under the new limits; the talents now
  // shown are passed in to be kept.
  life.ResetFilteredNaturalGift(life.FilteredNaturalGifts());
  return true;
}

RunningData& DataController::Life() const {
  // Methods that need a life fail here with a clear error instead of following a null pointer.
  // GetTransfer gives null in the same case.
  if (!runningData) throw std::logic_error("no life has been set up");
  return *runningData;
}

void DataController::InitGame() {
  tables_.NaturalGiftDataDic.Init();
  // The draw looks up the save record each time it is called, not when the life is built.
  runningData = std::make_shared<RunningData>(
      tables_, config_, saveKeeper_, [this](const RunningData& life) { return DrawEvent(tables_, life, FileData()); });
  // The hook reads `runningData` when a text is expanded, so it follows whichever life is current.
  Multilingualism::Instance().AnalysisFunc = [this](const std::string& text, const auto&) {
    return AnalysisMultilingualism(text);
  };
}

std::vector<int> DataController::GetInitNaturalGifts(int maxCount, std::span<const int> saveIds,
                                                     std::span<const int> ignoreIds) {
  return DrawFreshTalents(tables_.NaturalGiftDataDic, config_, saveKeeper_.Find(), maxCount, saveIds, ignoreIds);
}

int DataController::GetNaturalGiftQuality(float rate) const {
  // Inside the class the plain name finds this method, so the free function needs the leading
  // colons.
  return ::GetNaturalGiftQuality(config_.NaturalGiftQualityRates, rate);
}

void DataController::StartGame() {
  // The counts start over here and not in InitGame, so an ad watched while the life was being set
  // up is not among them.
  ShareCount = 0;
  LookAdCount = 0;
  lifeRules_.StartGame(Life());
}

std::vector<int> DataController::StartGame_CheckFineWorkRelativeIdentity(const ITransfer& transfer) {
  return lifeRules_.WantedRelatives(transfer);
}

const NarrationData* DataController::GetNarrationData(GameTimingType gameTimingType) {
  return DrawNarration(tables_, Life(), FileData(), gameTimingType);
}

const EventData* DataController::GetEvent(const EventData::Ask* ask, bool askNoNextReturnNull) {
  return Life().GetEvent(ask, askNoNextReturnNull);
}

void DataController::StartEvent(const EventData* /*eventData*/) {
  lifeRules_.FireTalents(Life(), GameTimingType::Event_Start);
}

void DataController::EndEvent(const EventData* /*eventData*/) {
  lifeRules_.FireTalents(Life(), GameTimingType::Event_End);
}

HalfResult DataController::StopGame(bool randomGame, bool customLevel) {
  HalfResult result = lifeRules_.StopGame(Life(), randomGame);
  // Runs after the rules have counted the half, so the achievements see its outcome, and before
  // the save, which closes the half.
  if (!customLevel) CheckAchievement(&Life());
  Save();
  return result;
}

std::vector<int> DataController::UpdateGetNaturalGift(const ITransfer& transfer) {
  return lifeRules_.UnlockTalents(transfer);
}

std::string DataController::AnalysisMultilingualism(const std::string& inputString) {
  // Passes null when there is no life yet, where Life() would raise.
  return textTemplates_.Expand(inputString, runningData.get(), tables_);
}

void DataController::GetRootAward() {
  // The award's own time field tells whether today's was given, so taking this one leaves the
  // share award open.
  saveKeeper_.GiveDailyAward(&::FileData::GetRootAwardTime, "RootAward_DY_AwardCount");
}

void DataController::GetDayFirstShareAward() {
  saveKeeper_.GiveDailyAward(&::FileData::GetDayFirstShareAwardTime, "DayFirstShare_AwardCount");
}

void DataController::UpdateNaturalGift() {
  // The save record stands in for a life here, so only what it holds can meet a talent's
  // condition. The save below happens even if nothing unlocks, and CountWatchedAd and RewardShare
  // rely on it to store their counts.
  UpdateGetNaturalGift(FileData().GetFileDataTransfer());
  Save();
}

void DataController::LookAd(AdPosition pos, AdCallback callBackAction) { ads_->LookAd(pos, std::move(callBackAction)); }

void DataController::CountWatchedAd() {
  // This is the saved total; the count of the running life goes up separately, in the `watched`
  // callback of the ads.
  AddSaturated(FileData().LookAdCount, 1);
  UpdateNaturalGift();
}

void DataController::RewardShare() {
  // The counts and the daily award come before UpdateNaturalGift, so that talents are judged on
  // the new totals and one call saves them.
  AddSaturated(ShareCount, 1);
  FileData().Shared();
  GetDayFirstShareAward();
  UpdateNaturalGift();
  CheckAchievement(nullptr);
}

void DataController::ShareResult(Component& host, std::string title, std::function<void(bool)> shareResultCallback,
                                 Node* drawRect) {
  sharing_->ShareResult(host, std::move(title), std::move(shareResultCallback), drawRect);
}

void DataController::TapTapRedemptionCode(Component& host, std::string giftCode, GiftCodes::Callback callBack) {
  GiftCodes::Asker asker{
      .clientId = settings_.ClientId, .playerId = SDKUserID(), .address = settings_.GiftCodeUrl, .screens = screens_};
  host.StartJob(GiftCodes::Redeem(std::move(asker), std::move(giftCode), std::move(callBack)));
}

void DataController::CheckAchievement(const ITransfer* life) { achievements_->CheckAchievement(life); }

void DataController::UploadEvent_EnterGame() { AnalyticsEvents::EnterGame(Sender(*this), FileData()); }

void DataController::UploadEvent_GameStart(const ITransfer& transfer) {
  AnalyticsEvents::GameStart(Sender(*this), transfer);
}

void DataController::UploadEvent_GameEnd(const ITransfer& transfer) {
  // Must be sent before the next StartGame, which sets both counts to 0.
  AnalyticsEvents::GameEnd(Sender(*this), transfer, ShareCount, LookAdCount);
}

void DataController::UploadEvent_Share(int result) { AnalyticsEvents::Share(Sender(*this), result); }

void DataController::UploadEvent_Ad(int result, int pos) { AnalyticsEvents::Ad(Sender(*this), result, pos); }
