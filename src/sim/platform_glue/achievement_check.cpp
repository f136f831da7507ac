/*
 * Measures the save, and a running life if one is given, against the achievement table and reports
 * what was reached or advanced. A successful start fetches from the server and then reads the
 * service's local copy into `entries_`; a status update without an error reads it again. The first
 * copy to arrive sets off one full check without a life. Later checks come through
 * CheckAchievement, which does nothing until the service has started and a copy is held.
 */
#include "sim/platform_glue/achievement_check.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "platform/sdk.h"
#include "sim/save/file_data_transfer.h"
#include "sim/save/save_keeper.h"
#include "sim/tables/game_tables.h"

using namespace engine;

void TapAchievementCallBack::OnAchievementSDKInitSuccess() {
  initState_ = true;
  LogInfo("成就SDK初始化成功");
  FetchFromServer();
}

void TapAchievementCallBack::OnAchievementSDKInitFail(const platform::Error&) {
  initState_ = false;
  LogInfo("成就SDK初始化失败");
}

void TapAchievementCallBack::OnAchievementStatusUpdate(const std::optional<platform::Achievement>& entry,
                                                       const std::optional<platform::Error>& error) {
  if (error) {
    LogInfo("成就更新失败,code:{},msg:{}", error->Code(), error->what());
  } else if (entry) {
    // The entry itself isn't stored. The whole list is read again, so that Check can skip what has
    // just been reached.
    GetLocal();
  }
}

Task<> TapAchievementCallBack::FetchFromServer() {
  try {
    const auto entries = co_await sdk_->GetAchievements().FetchFromServer();
    LogInfo("拉取网络成就成功,成就总数:{}", entries.size());
    GetLocal();
  } catch (const platform::Error& error) {
    LogInfo("拉取网络成就失败,code:{},msg:{}", error.Code(), error.what());
  }
}

Task<> TapAchievementCallBack::GetLocal() {
  try {
    entries_ = co_await sdk_->GetAchievements().GetLocalCopy();
  } catch (const platform::Error& error) {
    LogInfo("拉取本地成就失败,code:{},msg:{}", error.Code(), error.what());
    // Without a list CheckAchievement stays idle until a later read succeeds. A first check that
    // is still due stays due.
    entries_.reset();
    co_return;
  }
  LogInfo("拉取本地成就成功,成就总数:{}", entries_->size());
  // The flag is cleared before the check runs, so status updates that follow its reports refresh
  // the list without starting another full check.
  if (!std::exchange(firstCheckDue_, false)) co_return;
  LogInfo("初始化完成后检测第一次检测成就");
  Guarded([this] { CheckAll(nullptr, true); });
}

void TapAchievementCallBack::CheckAchievement(const ITransfer* life) const {
  if (initState_ && entries_) CheckAll(life, false);
}

void TapAchievementCallBack::CheckAll(const ITransfer* life, bool isFirstCheck) const {
  const FileData* save = save_.Find();
  if (!save) return;
  const FileDataTransfer saveView = save->GetFileDataTransfer();
  for (const auto& [id, achievement] : save_.Tables().AchievementDataDic) {
    if (isFirstCheck) LogInfo("检测成就[{}]", achievement.AchievementStruct.Name);
    Check(achievement, saveView, life);
  }
}

void TapAchievementCallBack::Check(const AchievementData& achievement, const ITransfer& saveView,
                                   const ITransfer* life) const {
  const AchievementStruct& row = achievement.AchievementStruct;
  const auto isReached = [&row](const auto& entry) { return entry.displayId == row.ID && entry.fullyReached; };
  if (entries_ && std::ranges::any_of(*entries_, isReached)) return LogInfo("成就[{}]已经达成了", row.Name);

  platform::Achievements& service = sdk_->GetAchievements();
  // CheckAll has already returned if there is no save, so the result of Find can be dereferenced
  // here. A pass outranks progress: 2 steps of 5 are reported as 2, while 0 of 5 is only logged.
  const auto [passed, step, need] = achievement.CheckPass(*save_.Find(), saveView, life);
  if (passed) {
    LogInfo("成就[{}]达成", row.Name);
    service.Reach(row.ID);
  } else if (need >= 1 && step >= 1) {
    LogInfo("成就[{}]达成了一部分,{}/{}", row.Name, step, need);
    service.ReportSteps(row.ID, step);
  } else {
    LogInfo("成就[{}]尚未达成", row.Name);
  }
}
