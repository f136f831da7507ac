#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/jobs/task.h"
#include "platform/achievements.h"

class AchievementData;
class ITransfer;
class SaveKeeper;
namespace platform {
class Sdk;
}

// Listens to the platform's achievement service and reports the player's progress to it. Checks are made only while
// the player's list is known; the first runs as soon as it is. Part of the controller, which gives it its slot of the
// platform and the keeper of the save record, with the tables; the controller outlives it.
class TapAchievementCallBack final : public platform::AchievementListener {
 public:
  TapAchievementCallBack(const std::shared_ptr<platform::Sdk>& sdk, const SaveKeeper& save) : sdk_(sdk), save_(save) {}

  void CheckAchievement(const ITransfer* life) const;

  void OnAchievementSDKInitSuccess() override;
  void OnAchievementSDKInitFail(const platform::Error& error) override;
  void OnAchievementStatusUpdate(const std::optional<platform::Achievement>& entry,
                                 const std::optional<platform::Error>& error) override;

 private:
  engine::Task<> FetchFromServer();
  engine::Task<> GetLocal();
  void CheckAll(const ITransfer* life, bool isFirstCheck) const;
  void Check(const AchievementData& achievement, const ITransfer& saveView, const ITransfer* life) const;

  const std::shared_ptr<platform::Sdk>& sdk_;
  const SaveKeeper& save_;
  bool initState_ = false;
  bool firstCheckDue_ = true;
  std::optional<std::vector<platform::Achievement>> entries_;
};
