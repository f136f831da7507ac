#include "screens/main/start_up.h"

#include "data/loading/ab_loader.h"
#include "data/tables/json_to_datas.h"
#include "data/update/asset_update_manager.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "screens/main/simulator_ui.h"
#include "sim/data_controller.h"

using namespace engine;

namespace {

constexpr std::string_view LoadJob = "UpdateNetDataTask";

}  // namespace

void StartUp::OnCreate() {
  StartPanel_EnterGameButton->OnClick.Subscribe(*this, [this] { std::invoke(std::function(onEnter_)); });
  StartPanel_EnterGameButton->SetInteractable(false);
  StartPanel_StartTipText->SetEnabled(false);
  StartPanel_LoadTipText->SetEnabled(false);
}

void StartUp::LogIn() {
  SimulatorUI::Instance().InitPanel();
  StartPanel_EnterGameButton->SetInteractable(false);
  DataController::Instance().InitSDK([self = Ref(this)](bool initResult) {
    if (self) self->OnLoginResult(initResult);
  });
}

void StartUp::OnLoginResult(bool initResult) {
  if (initResult) return LoadData();
  StopJob(LoadJob);  // It must not open the door for a player who is no longer let in.
  SimulatorUI::Instance().InitPanel();
  Offer("登录", [this] { LogIn(); });
}

void StartUp::LoadData() {
  Offer("加载配置中...", nullptr);
  StartJob(LoadJob, UpdateNetDataTask());
}

Job StartUp::UpdateNetDataTask() {
  SimulatorUI& ui = SimulatorUI::Instance();
  DataController& controller = DataController::Instance();

  const auto loaded = std::make_shared<std::optional<bool>>();
  ABLoader::Instance().RunningComp = ui;
  ABLoader::Instance().LoadAllAssetBundlAsync(ui.DataVersion, [loaded](float rate, bool state) {
    if (rate >= 1) *loaded = state;
  });
  co_await Until([&] { return loaded->has_value(); });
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
  StartPanel_StartTipText->SetEnabled(caption.empty());
  StartPanel_LoadTipText->SetEnabled(!caption.empty());
  StartPanel_LoadTipText->SetText(caption);
  StartPanel_EnterGameButton->SetInteractable(action != nullptr);
  onEnter_ = std::move(action);
}
