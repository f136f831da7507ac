#include "app/game.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>

#include "data/config/framework_config_asset.h"
#include "data/loading/ab_loader.h"
#include "engine/application/application.h"
#include "engine/core/engine.h"
#include "engine/disk/data_file.h"
#include "engine/disk/files.h"
#include "framework/badges/red_pointer_manager.h"
#include "kit/dialogs/dialog_services.h"
#include "kit/sound/sound_manager.h"
#include "levels/user_level_port.h"
#include "platform/local/local_sdk.h"
#include "screens/dialogs/video_panel.h"
#include "screens/main/simulator_ui.h"
#include "services/server.h"
#include "services/store/store_file.h"
#include "sim/data_controller.h"

using namespace engine;

namespace {

// What the player is told of each file of the data folder that could not be read: what it was, and what comes of it.
// The save record's keeper tells of the preferences, which hold the save.
struct SetAsideTip {
  const char* file;  // In the data folder.
  const char* what;
  const char* then;
};
constexpr std::array<SetAsideTip, 8> SetAsideTips = {{
    {"Android/version.txt", "资源版本记录", "联网时会重新下载资源"},
    {"Android/version.txt.added", "新下载资源的记录", "联网时会重新下载这些资源"},
    {"platform", "本机账号和成就的文件夹", "换用新的"},
    {"server", "本地关卡服务器的文件夹", "换用一个新的"},
    {"platform/account.json", "本机账号文件", "换用一个新账号"},
    {"platform/achievements.json", "成就记录", "已达成的成就会重新认定"},
    {"platform/analytics.jsonl", "本机统计记录", "换用一个新的"},
    {"server/services.sqlite", "本地关卡服务器的存储", "换用一个新的"},
}};

void TellOfSetAside(SimulatorUI& ui, const SetAsideFile& setAside) {
  const std::filesystem::path inside = setAside.file.lexically_relative(Application::DataDir());
  const auto tip = std::ranges::find(SetAsideTips, inside, [](const SetAsideTip& tip) { return tip.file; });
  if (tip == SetAsideTips.end()) return;
  ui.ShowTip(setAside.keptAs ? fmt::format("{}无法读取，已另行保留，{}", tip->what, tip->then)
                             : fmt::format("{}无法读取，也无法移开；移开之前，改动不会存下", tip->what));
}

// The rules' way up to the screens.
class MainScreenPort final : public ScreenPort {
  void ShowTip(const std::string& tip) override { SimulatorUI::Instance().ShowTip(tip); }
  void ShowGetAward(const std::string& title, const std::string& value, std::function<void()> onClose,
                    bool showSpecial) override {
    SimulatorUI::Instance().ShowGetAward(title, value, std::move(onClose), showSpecial);
  }
  void ShowSpecialnaturalGiftAward(const NaturalGiftData& talent, std::function<void()> onClose) override {
    SimulatorUI::Instance().ShowSpecialnaturalGiftAward(talent, false, {}, [onClose](auto&) { onClose(); });
  }
  void PlayOnShot(const std::string& clipName) override { SoundManager::Instance()->PlayOnShot(clipName); }
};

// The platform stand-in's way up to its panel.
class VideoPanelView final : public platform::VideoView {
 public:
  explicit VideoPanelView(VideoPanel& panel) : panel_(panel) {}

 private:
  void Show(std::function<void()> leave) override { panel_->Show(std::move(leave)); }
  void SetSecondsLeft(int seconds) override { panel_->SetSecondsLeft(seconds); }
  void Hide() override { panel_->GetNode().SetActive(false); }

  Ref<VideoPanel> panel_;
};

// A real platform shows its videos, its feed and its banners itself; the stand-in borrows the game's screen.
std::shared_ptr<platform::LocalSdk> MakePlatform(SimulatorUI& ui) {
  auto sdk = std::make_shared<platform::LocalSdk>();
  sdk->GetAds().SetView(std::make_shared<VideoPanelView>(*ui.GetNode().GetInChildren<VideoPanel>()));
  sdk->GetFeed().OnResult.Subscribe(ui, [&ui](int code, const std::string& album) {
    ui.ShowTip(code == platform::Feed::Published ? "图片已保存到\n" + album : "分享失败了");
  });
  sdk->GetAchievements().OnReached.Subscribe(ui, [&ui](const std::string& id) {
    const AchievementData* achievement = DataController::Instance().Tables().AchievementDataDic.Find(id);
    if (achievement) ui.ShowTip("达成成就：<b>" + achievement->AchievementStruct.Name + "</b>");
  });
  return sdk;
}

}  // namespace

Game& Game::Launch(Settings settings) {
  Game& game = Slot<Game>();
  LevelClient::Instance().ServerURL = settings.LevelServerUrl;
  ABLoader::Instance().AssetServerUrl = settings.AssetServerUrl;
  Corvane::Baidu::LookupSettings::Instance() = settings.Lookups;
  RedPointerManager::SetTreeSource(&FrameworkConfigAsset::BadgeTree);
  SimulatorUI& ui = SimulatorUI::CreateScene(settings);
  ui.dialogs->InputPanel->wordFilter = [](std::string& text) {
    return WordFilter::Instance().ShieldWorldReplace(text);
  };

  SetAsideFiles::Instance().OnSetAside.Subscribe(ui, [&ui](const SetAsideFile& file) { TellOfSetAside(ui, file); });
  game.sdk_ = MakePlatform(ui);

  DataController& controller = DataController::Instance();
  controller.PlugIn(settings);
  controller.PlugIn(game.sdk_);
  controller.PlugIn(std::make_shared<MainScreenPort>());
  controller.PlugIn(std::make_shared<UserLevelPort>());

  SoundManager::Instance()->SetEnabled(false);
  ui.StartJob(game.AfterFirstPicture(std::move(settings)));
  return game;
}

// The title screen needs neither the music nor a server, so the player is not kept waiting for them.
Job Game::AfterFirstPicture(Settings settings) {
  co_await EndOfFrame();
  SoundManager::Instance()->SetEnabled(true);
  co_await StandInForMissingServers(std::move(settings));
}

// Not for the asset server: the stand-in could only offer the files that are already installed. Its store is made on
// a thread of its own: on a busy disk that can take a second, and the start panel must not stand still meanwhile.
Job Game::StandInForMissingServers(Settings settings) {
  if (!settings.LevelServerUrl.empty() && !settings.GiftCodeUrl.empty()) co_return;
  startingServers_ = true;
  const std::filesystem::path folder = Application::DataDir() / "server";
  try {
    MakeFolders(folder);  // The server makes only what is missing, and would follow a link that stands there.
  } catch (const std::system_error& error) {
    startingServers_ = false;
    co_return LogError("本地服务器未能启动，自制关卡和礼包码不可用：{}", error.what());
  }
  std::future<std::shared_ptr<services::Server>> starting = std::async(
      std::launch::async,
      [options = services::ServerOptions{.dataDir = folder}] { return std::make_shared<services::Server>(options); });
  co_await Until([&starting] { return starting.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  startingServers_ = false;
  try {
    standIn_ = starting.get();
  } catch (const std::runtime_error& error) {
    co_return LogError("本地服务器未能启动，自制关卡和礼包码不可用：{}", error.what());
  }
  if (const auto& aside = standIn_->SetAsideStore()) {
    const std::filesystem::path store = folder / services::StoreName;
    LogError("无法读取 {}，已将它保留为 {}，换用一个新的", store.string(), aside->string());
    SetAsideFiles::Instance().Tell({.file = store, .keptAs = *aside});
  }
  const bool isLevelServer = settings.LevelServerUrl.empty();
  if (isLevelServer) LevelClient::Instance().ServerURL = standIn_->LevelServerUrl();
  if (settings.GiftCodeUrl.empty()) settings.GiftCodeUrl = standIn_->GiftCodeUrl();
  DataController& controller = DataController::Instance();
  controller.PlugIn(settings);
  // The tables came first, and their login found no server to go to. A level server of the settings had one.
  if (isLevelServer && controller.HasFileData()) LevelClient::Instance().LoadServer();
}
