#include "screens/main/start_up.h"

#include <algorithm>
#include <cmath>

#include "data/loading/ab_loader.h"
#include "data/tables/json_to_datas.h"
#include "data/update/asset_update_manager.h"
#include "engine/application/preferences.h"
#include "engine/core/log.h"
#include "screens/main/simulator_ui.h"
#include "sim/data_controller.h"

using namespace engine;

namespace {

constexpr std::string_view LoadJob = "UpdateNetDataTask";

std::string Percent(float progress) { return fmt::format("{}%", std::lround(std::clamp(progress, 0.0F, 1.0F) * 100)); }

// The update's own words, with the count of files that it writes after the name, in the full-width brackets of a
// Chinese line. The name comes from the server, and is left out.
std::string Describe(const WaitAssetUpdating::AssetProgressStruct& update) {
  std::string step = update.StepName;
  if (step.ends_with("...")) step.resize(step.size() - 3);
  if (const std::size_t count = update.Msg.rfind(" ("); count != std::string::npos && update.Msg.ends_with(')')) {
    return fmt::format("{}（{}）{}", step, update.Msg.substr(count + 2, update.Msg.size() - count - 3),
                       Percent(update.Progress));
  }
  return fmt::format("{} {}", step, Percent(update.Progress));
}

}  // namespace

void StartUp::OnCreate() {
  StartPanel_EnterGameButton->OnClick.Subscribe(*this, [this] { std::invoke(std::function(onEnter_)); });
  StartPanel_EnterGameButton->SetInteractable(false);
  StartPanel_StartTipText->SetEnabled(false);
  StartPanel_LoadTipText->SetEnabled(false);
  ProgressText->SetEnabled(false);
}

void StartUp::LogIn() {
  ui_->InitPanel();
  StartPanel_EnterGameButton->SetInteractable(false);
  DataController::Instance().InitSDK([self = Ref(this)](bool initResult) {
    if (self) self->OnLoginResult(initResult);
  });
}

void StartUp::OnLoginResult(bool initResult) {
  if (initResult) return LoadData();
  StopJob(LoadJob);  // It must not open the door for a player who is no longer let in.
  ui_->InitPanel();
  Offer("登录", [this] { LogIn(); });
}

void StartUp::LoadData() {
  Offer("加载配置中...", nullptr);
  StartJob(LoadJob, UpdateNetDataTask());
}

Job StartUp::UpdateNetDataTask() {
  SimulatorUI& ui = *ui_;
  DataController& controller = DataController::Instance();

  const auto loaded = std::make_shared<std::optional<bool>>();
  const auto bundles = std::make_shared<float>();
  ABLoader::Instance().RunningComp = ui;
  ABLoader::Instance().LoadAllAssetBundlAsync(ui.DataVersion, [loaded, bundles](float rate, bool state) {
    *bundles = rate;
    if (rate >= 1) *loaded = state;
  });
  ProgressText->SetEnabled(true);
  while (!loaded->has_value()) {
    const auto* update = ABLoader::Instance().UpdateProgress();
    ProgressText->SetText(update ? Describe(*update) : "载入资源 " + Percent(*bundles));
    co_await NextFrame();
  }
  ProgressText->SetEnabled(false);
  if (!**loaded) co_return Fail("游戏资源加载失败\n文件可能缺失或已损坏");
  LogWarning("所有加载完成");
  co_await NextFrame();

  LogWarning("开始初始化");
  if (const auto error = controller.InitData(ui.FileVersion)) co_return Fail(error->what());
  Offer("", [&ui] { ui.StartPanel_EnterGameButton_OnClick(); });

  co_await Until([&] { return !controller.SDKUserID().empty(); });
  controller.UploadEvent_EnterGame();
}

void StartUp::Fail(const std::string& reason) {
  // Without this note the next start copies the packaged files out again, which mends a damaged one.
  Preferences::Instance().DeleteKey(AssetUpdateManager::VersionKey);
  Offer("重试", [this] { TryThePackagedFiles(); });
  FailureText->SetText(reason);
  FailureCard->SetActive(true);
}

// The same files, or the same server, would only fail the same way.
void StartUp::TryThePackagedFiles() {
  ABLoader::Instance().FallBackToPackage();
  if (!DataController::Instance().HasFileData()) JsonToDatas::Instance().ReadAgain();
  LoadData();
}

void StartUp::Offer(const std::string& caption, std::function<void()> action) {
  FailureCard->SetActive(false);
  ProgressText->SetEnabled(false);
  StartPanel_StartTipText->SetEnabled(caption.empty());
  StartPanel_LoadTipText->SetEnabled(!caption.empty());
  StartPanel_LoadTipText->SetText(caption);
  StartPanel_EnterGameButton->SetInteractable(action != nullptr);
  onEnter_ = std::move(action);
}
