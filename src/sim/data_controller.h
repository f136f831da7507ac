#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/level_port.h"
#include "sim/life/life_rules.h"
#include "sim/life/running_data.h"
#include "sim/life/text_templates.h"
#include "sim/platform_glue/ad_request.h"
#include "sim/platform_glue/gift_codes.h"
#include "sim/platform_glue/platform_settings.h"
#include "sim/rules/passed_families.h"
#include "sim/save/save_keeper.h"
#include "sim/screen_port.h"
#include "sim/tables/config_error.h"
#include "sim/tables/game_config.h"
#include "sim/tables/game_tables.h"

namespace engine {
class Component;
class Node;
}  // namespace engine
namespace platform {
class Sdk;
}

class Login;
class RewardedAds;
class Sharing;
class TapAchievementCallBack;

// The one door to the game's rules: tables, configuration, save record, the running life and the platform. Each of
// those subjects is a small class behind it. It lives as long as the engine.
//
// Start-up is InitSDK, then InitData once the bundles are loaded. A life is InitGame, the player's choices on
// `runningData`, and StartGame; then for each half GetNarrationData, GetEvent until the half is over,
// GetNarrationData again, and StopGame.
class DataController {
 public:
  static constexpr const char* FileDataKey_Const = SaveKeeper::Key;  // The save record's key in the preference store.

  static DataController& Instance();
  DataController();
  DataController(const DataController&) = delete;
  ~DataController();

  // What lies around the rules; the app plugs it in before start-up. Until then there are no screens, no levels and
  // no settings, and the platform is a local stand-in.
  void PlugIn(std::shared_ptr<platform::Sdk> sdk) { sdk_ = std::move(sdk); }
  void PlugIn(std::shared_ptr<ScreenPort> screens) { screens_ = std::move(screens); }
  void PlugIn(std::shared_ptr<LevelPort> levels) { levels_ = std::move(levels); }
  void PlugIn(PlatformSettings settings) { settings_ = std::move(settings); }
  platform::Sdk& Sdk() const { return *sdk_; }
  ScreenPort& Screens() const { return *screens_; }
  LevelPort& Levels() const { return *levels_; }
  const PlatformSettings& Settings() const { return settings_; }

  // --- Start-up ---

  // Logs in. `initAction` gets true when the gate lets the player in, and false for each refusal or failure, also
  // one that comes in the middle of play. May be called again after a false.
  void InitSDK(std::function<void(bool)> initAction);
  std::string SDKUserID() const;  // Empty before the login and after a logout.
  const std::string& Platform() const;

  // Loads tables, configuration and save record, and starts ads, achievements and levels. A configuration error
  // stops it there and is logged and returned. Once it has succeeded, further calls do nothing.
  [[nodiscard]] std::optional<ConfigError> InitData(int fileVersion);
  const GameTables& Tables() const { return tables_; }
  const GameConfig& Config() const { return config_; }

  // Whether the set-up panel shows its buttons for user-made levels, an extra talent and the challenges.
  bool SetPanelFreeButtonUnlockState() const;
  bool SetPanelAddTagButtonUnlockState() const;
  bool SetPanelEventFightButtonUnlockState() const;

  // --- A life ---

  // Replaces `runningData` with a new life, its first talents on offer.
  void InitGame();
  // The reward of the set panel's ad: more talent slots and a larger offer, each up to its maximum, the offer topped
  // up around the talents it shows. Only while `life` is being set up; answers whether it was.
  bool AddNaturalGiftSlots(ITransfer& life) const;
  ITransfer* GetTransfer() const { return runningData.get(); }
  std::vector<int> GetInitNaturalGifts(int maxCount, std::span<const int> saveIds = {},
                                       std::span<const int> ignoreIds = {});
  int GetNaturalGiftQuality(float rate) const;

  // Applies the tendencies, the identity and the chosen talents, and seats a relative unless one is set.
  void StartGame();
  // The relatives that the playable events ask for; special selects and unplayed fine work have the first say.
  std::vector<int> StartGame_CheckFineWorkRelativeIdentity(const ITransfer& transfer);
  const NarrationData* GetNarrationData(GameTimingType gameTimingType);
  const EventData* GetEvent(const EventData::Ask* ask, bool askNoNextReturnNull);
  // Fire the chosen talents of these two moments, whatever the event. The life run calls neither.
  void StartEvent(const EventData* eventData = nullptr);
  void EndEvent(const EventData* eventData = nullptr);
  // Ends a half: counts it, unlocks talents, checks the achievements unless it was a user-made level, and saves.
  // `randomGame` is a life that was set up afresh rather than from a fight record.
  HalfResult StopGame(bool randomGame, bool customLevel);
  // Unlocks the talents whose condition holds on `transfer`, without saving.
  std::vector<int> UpdateGetNaturalGift(const ITransfer& transfer);
  // Fills in a "$" text for the running life; InitGame makes it the language texts' hook.
  std::string AnalysisMultilingualism(const std::string& inputString);

  // --- The save record. All of these save, except where noted. ---

  bool HasFileData() const { return saveKeeper_.IsLoaded(); }
  ::FileData& FileData() { return saveKeeper_.Record(); }                // Raises before InitData.
  const ::FileData* FindFileData() const { return saveKeeper_.Find(); }  // Null before InitData.
  void Save() const { saveKeeper_.Save(); }
  // The debug console's reset. Red flowers, gift-code awards and level lists stay.
  void ClearFileData() { saveKeeper_.ClearFileData(); }
  // Does nothing: the record lives in the preference store, so there is no file to delete.
  void DeleteFile_DY(const std::string& /*filePath*/) const {}

  void GetDiamond(int count) { saveKeeper_.Earn(&::FileData::DiamondCount, count); }
  void GetRedFlower(int count) { saveKeeper_.Earn(&::FileData::RedFlowerCount, count); }
  // False, with nothing taken, when the player has fewer.
  bool UseDiamond(int count) { return saveKeeper_.UseDiamond(count); }
  bool UseRedFlower(int count) { return saveKeeper_.UseRedFlower(count); }
  // Each gives its diamonds once per local calendar day.
  void GetRootAward();
  void GetDayFirstShareAward();

  // Unlocks the talents that the save record alone has earned.
  void UpdateNaturalGift();
  // Marks a talent as new. Does not save.
  void AddNaturalGiftRedPoint(int naturalGiftId) { saveKeeper_.AddNaturalGiftRedPoint(naturalGiftId); }
  // Adds one to a talent's badge, without listing the talent as new.
  static void SetNaturalGiftRedPoint(int naturalGiftId) { SaveKeeper::SetNaturalGiftRedPoint(naturalGiftId); }

  // --- The platform ---

  // Calls back exactly once. The reward is the caller's to give.
  void LookAd(AdPosition pos, AdCallback callBackAction);
  // After the reward of an ad that was watched to the end: the save counts it, and the talents that ads earn may
  // unlock, which saves.
  void CountWatchedAd();
  // Shares what `drawRect` covers at the end of this frame, or the whole screen without one. The callback may be empty.
  void ShareResult(engine::Component& host, std::string title, std::function<void(bool)> shareResultCallback,
                   engine::Node* drawRect);
  // Asks what a gift code gives; FileData::GetRedemptionCode then gives it. A refusal's reason shows as a tip.
  void TapTapRedemptionCode(engine::Component& host, std::string giftCode, GiftCodes::Callback callBack);
  // With the running life at the end of a half, else with null.
  void CheckAchievement(const ITransfer* life);

  void UploadEvent_EnterGame();
  void UploadEvent_GameStart(const ITransfer& transfer);
  void UploadEvent_GameEnd(const ITransfer& transfer);
  void UploadEvent_Share(int result);
  void UploadEvent_Ad(int result, int pos);

  std::shared_ptr<RunningData> runningData;  // Null before the first InitGame.
  int ShareCount = 0;                        // Of the running life; the save record has the totals.
  int LookAdCount = 0;

 protected:
  // Two doors that the game does not use, for tests that play thousands of lives without a screen; they reach them
  // through a subclass of their own. The first writes the save record elsewhere than into the preference store, from
  // the next save on (it is still read from there). The second gives what a share that the feed has published earns,
  // which in the game only the feed's answer to a picture does.
  void WriteSavesTo(std::shared_ptr<SaveStore> store) { saveKeeper_.PlugIn(std::move(store)); }
  void RewardShare();

 private:
  // The rules' one question of the save record is answered by the keeper of the running controller.
  friend const PassedFamilies& PassedFamilies::Running();

  bool Unlocked(const UnlockFormula& unlock) const { return unlock && unlock(saveKeeper_.Find()); }
  RunningData& Life() const;
  void InitAchievement();

  std::shared_ptr<platform::Sdk> sdk_;
  std::shared_ptr<ScreenPort> screens_;
  std::shared_ptr<LevelPort> levels_;
  PlatformSettings settings_;

  GameTables tables_;
  GameConfig config_;
  SaveKeeper saveKeeper_{tables_, config_, screens_, levels_};
  LifeRules lifeRules_{saveKeeper_, tables_.NaturalGiftDataDic};
  TextTemplates textTemplates_;

  std::unique_ptr<Login> login_;
  std::unique_ptr<RewardedAds> ads_;
  std::unique_ptr<Sharing> sharing_;
  std::shared_ptr<TapAchievementCallBack> achievements_;
};
