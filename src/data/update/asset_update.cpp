#include "data/update/asset_update.h"

#include <algorithm>
#include <filesystem>

#include "data/cache/stage_load_manager.h"
#include "data/update/file_lists.h"
#include "engine/application/application.h"
#include "engine/application/preferences.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/utf.h"
#include "engine/disk/data_file.h"
#include "engine/disk/files.h"
#include "engine/jobs/task.h"
#include "engine/web/web_request.h"

namespace Corvane::Data {
namespace {

using namespace engine;
using namespace StageLoadCache;
using Outcome = WaitAssetUpdating::Outcome;

constexpr char VersionListFile[] = "version.txt";
// Each file that an update installs adds its line here, so that recording a file costs one line rather than the whole
// list with a flush to disk. Taken into the list, which is then written once, when the update ends, and at the next
// start if it did not end.
constexpr char AddedVersionsFile[] = "version.txt.added";
constexpr float DownloadShare = 0.9F;  // Of one file's progress; the rest is writing it.
constexpr int ExpireAtOnce = 0;        // A downloaded file is installed, so the cache need not keep it.
// A server that has not given this many of its listed files in a row is taken to be without the rest as well: each
// costs a request, and a list of thousands that it does not have would otherwise hold the player for the whole budget.
constexpr std::size_t MostMissedInARow = 32;

class Update {
 public:
  Update(Component& host, UpdatePlan plan, WaitAssetUpdating::Handler handler)
      : host_(host),
        plan_(std::move(plan)),
        handler_(std::move(handler)),
        versionList_(Application::DataDir() / PathOf(VersionListFile)),
        addedVersions_(Application::DataDir() / PathOf(AddedVersionsFile)) {}

  Job Run() {
    Begin("初始化...", 0);
    Begin("加载清单文件...", 0);
    const WebRequestPtr list = WebRequest::Get(plan_.packagedList);
    co_await list;
    if (!list->Succeeded()) {
      record_->Msg = "加载清单文件失败!";
      LogError("{} {}", record_->Msg, list->Error());
      co_return handler_(record_, Outcome::Failed);
    }
    const std::vector<std::string> packaged = ParseFileList(list->Text());
    TakeInAddedVersions();
    ForgetVersionsOfLost(packaged);
    co_await CopyOut(CopyListOf(packaged));
    co_await CatchUpWithServer();
    *record_ = {plan_.lastStep, 1};
    handler_(record_, Outcome::Succeeded);
  }

 private:
  // The packaged copy that replaces a lost file may be older than the version on record, which would hide the update.
  void ForgetVersionsOfLost(const std::vector<std::string>& packaged) {
    VersionMap versions = ReadInstalledList();
    std::size_t forgotten = 0;
    for (const std::string& name : packaged) {
      if (!PersistentFiles::Exists(PathOf(name))) forgotten += versions.erase(name);
    }
    if (forgotten > 0) WriteInstalledList(versions);
  }

  std::vector<std::string> CopyListOf(const std::vector<std::string>& packaged) const {
    std::vector<std::string> paths;
    for (const std::string& name : packaged) paths.push_back(PathOf(name));
    paths.emplace_back(PackagedListFile);
    return paths;
  }

  Job CopyOut(std::vector<std::string> paths) {
    const bool firstRun = PersistentFiles::CreatePersistentDir(plan_.dir);
    if (firstRun) {
      co_await NextFrame();
      co_await Copy(paths);
      Advance(1);
    } else {
      co_await CopyWhatIsDue(paths);
    }
    if (firstRun || !PersistentFiles::Exists(PathOf(VersionListFile))) WriteInstalledList({});
    // Left as it was after a failure, so that the next start copies again.
    if (plan_.versionKey && allCopied_) {
      Preferences::Instance().SetString(*plan_.versionKey, Application::Instance().version);
      Preferences::Instance().Save();
    }
    co_await NextFrame();
  }

  Job CopyWhatIsDue(std::vector<std::string> paths) {
    const bool fullReset =
        plan_.versionKey && Preferences::Instance().GetString(*plan_.versionKey) != Application::Instance().version;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      record_->StepName = "解压缩文件到本地";
      Advance(static_cast<float>(i) / static_cast<float>(paths.size()));
      const std::vector<std::string> one{paths[i]};
      if (fullReset || !PersistentFiles::Exists(paths[i])) co_await Copy(one);
    }
  }

  Job Copy(std::vector<std::string> paths) {
    const Promise<std::size_t> copied;
    plan_.copy(
        *host_, [copied](const auto& done) { copied.Complete(done.size()); }, paths);
    const Task<std::size_t> count = copied.GetTask();
    if (co_await count != paths.size()) allCopied_ = false;
  }

  Job CatchUpWithServer() {
    installed_ = ReadInstalledList();
    RequestPtr<std::string> list;
    if (!plan_.webPath.empty()) list = Cache().LoadFile<std::string>(UrlOf(VersionListFile), plan_.versionListMinutes);
    deadline_ = Time::UnscaledElapsed() + plan_.serverSeconds;
    Begin("检测是否更新...", 0);
    // Like every download, the list is given up by the engine when it stops moving or takes too long.
    co_await Until([&] { return !list || list->IsDone; });
    Advance(1);

    const std::vector<std::pair<std::string, int>> newer =
        InTurn(NewerThanInstalled(ParseVersionList(list && list->Data ? *list->Data : "")));
    if (newer.empty()) {
      Begin("无可更新资源", 1);
    } else {
      std::size_t index = 0;
      for (const auto& [name, version] : newer) {
        if (OutOfTime() || GivesNoMore()) break;
        co_await Download(name, version, index++, newer.size());
      }
      Begin("应用资源...", 0);
      TakeInAddedVersions();
      Cache().CheckTimeOverProgress();
      Advance(1);
    }
    if (list && list->Succeeded()) ForgetPartsOfNoUse(newer);
    co_await NextFrame();
  }

  // A part of a file that the server no longer lists, that has come meanwhile, or that belongs to another data
  // version would stay in the cache for ever.
  void ForgetPartsOfNoUse(const std::vector<std::pair<std::string, int>>& newer) const {
    std::vector<std::string> due;
    for (const auto& [name, version] : newer) {
      if (!installed_.contains(name) || installed_.at(name) < version) due.push_back(UrlOf(name));
    }
    Cache().KeepPartsOnlyOf(due);
  }

  VersionMap NewerThanInstalled(const VersionMap& offered) const {
    VersionMap newer;
    for (const auto& [name, version] : offered) {
      if (version > (installed_.contains(name) ? installed_.at(name) : 0)) newer[name] = version;
    }
    return newer;
  }

  // A file that an earlier start gave up on before it came whole goes after the others: should it again take all the
  // time that the engine gives a request, they have had their turn. Its next part comes at the end.
  std::vector<std::pair<std::string, int>> InTurn(const VersionMap& newer) const {
    std::vector<std::pair<std::string, int>> files(newer.begin(), newer.end());
    std::ranges::stable_partition(files, [&](const auto& file) { return !Cache().HasPartOf(UrlOf(file.first)); });
    return files;
  }

  Job Download(std::string name, int version, std::size_t index, std::size_t count) {
    const auto message = [&](std::size_t done) { return fmt::format("{0} ({1}/{2})", name, done, count); };
    Begin("更新资源...", 0, message(index));
    const auto load = Cache().LoadFile<ByteArray>(UrlOf(name), ExpireAtOnce);
    co_await NextFrame();
    // Once asked for, a file is waited for even past the budget: the engine ends a download that stops moving or
    // takes too long, and one that is still moving would otherwise be lost at the moment it has nearly come.
    while (!load->IsDone) {
      Advance(DownloadShare * load->Progress);
      co_await NextFrame();
    }
    Advance(DownloadShare);
    missedInARow_ = load->Succeeded() ? 0 : missedInARow_ + 1;
    if (!load->Succeeded()) co_return;  // Not recorded, so the next start asks for it again.
    if (Install(name, {load->Data->data(), load->Data->size()})) {
      installed_[name] = version;
      // At once, so that a game closed in the middle of the update does not fetch this file again.
      AddVersion(name, version);
      record_->Msg = message(index + 1);
      Advance(1);
    }
    co_await NextFrame();
  }

  bool Install(const std::string& name, std::string_view bytes) const {
    const auto installed = plan_.mayReplace ? PersistentFiles::ReadDataFromPersistent(PathOf(name)) : std::nullopt;
    if (installed && !plan_.mayReplace(*installed, bytes)) {
      LogWarning("下载的文件已损坏，保留原有文件：{}", name);
      return false;
    }
    return PersistentFiles::CreateOrWriteDataToPersistent(PathOf(name), bytes);
  }

  // With the lines that an update added: those that end in a line end, since a write cut short leaves no other.
  VersionMap ReadInstalledList() {
    VersionMap versions = ReadList(versionList_, false);
    for (const auto& [name, version] : ReadList(addedVersions_, true)) versions[name] = version;
    return versions;
  }

  // Lines that cannot be read would be lost with the next write of the list, so a copy of the whole file is kept
  // first, and the file is written at once with what was read, which the next reading then takes as it is.
  static VersionMap ReadList(DataFile& file, bool mayEndCutShort) {
    const std::optional<std::string> bytes = file.Read();
    if (!bytes) return {};
    std::string text = ValidUtf8(*bytes);
    const bool wasUtf8 = text == *bytes;
    if (mayEndCutShort) text.erase(std::min(text.size(), text.rfind('\n') + 1));
    bool skipped = false;
    VersionMap versions = ParseVersionList(text, &skipped);
    if (skipped || !wasUtf8) {
      file.KeepCopy(*bytes, "有无法识别的行");
      const std::string lines = FormatVersionList(versions);
      std::ignore = file.Replace(mayEndCutShort && !lines.empty() ? lines + "\n" : lines);
    }
    return versions;
  }

  void AddVersion(const std::string& name, int version) {
    const VersionMap line{{name, version}};
    addedVersions_.Check();
    if (const auto failure = TryAppendToFile(addedVersions_.Path(), FormatVersionList(line) + "\n")) {
      LogError("无法记下已更新的文件 {}：{}", name, *failure);
      WriteInstalledList(installed_);
    }
  }

  void TakeInAddedVersions() {
    const FileRead added = LookAt(addedVersions_.Path());
    if (!added.IsFile() && !added.IsRefused()) return;
    if (!WriteInstalledList(ReadInstalledList())) return;  // Kept for the next try.
    if (addedVersions_.WasUnreadable()) return;            // Set aside, or left where it is until it can be.
    std::error_code ignored;
    std::filesystem::remove(addedVersions_.Path(), ignored);
  }

  bool WriteInstalledList(const VersionMap& versions) { return versionList_.Replace(FormatVersionList(versions)); }

  // A server that answers slowly, or lists more files than it has, must not keep the player from the game.
  bool OutOfTime() {
    if (outOfTime_ || Time::UnscaledElapsed() < deadline_) return outOfTime_;
    LogWarning("资源更新已用时{}秒，其余文件下次启动再更新", plan_.serverSeconds);
    return outOfTime_ = true;
  }

  bool GivesNoMore() const {
    if (missedInARow_ < MostMissedInARow) return false;
    LogWarning("资源服务器接连{}个文件没有给出，其余文件下次启动再更新", missedInARow_);
    return true;
  }

  void Begin(std::string step, float progress, std::string message = {}) {
    *record_ = {std::move(step), progress, std::move(message)};
    handler_(record_, Outcome::Running);
  }

  void Advance(float progress) {
    record_->Progress = progress;
    handler_(record_, Outcome::Running);
  }

  static StageLoadManager& Cache() { return StageLoadManager::Instance(); }
  std::string PathOf(const std::string& name) const { return plan_.dir + "/" + name; }
  std::string UrlOf(const std::string& name) const { return plan_.webPath + "/" + PathOf(name); }

  Ref<Component> host_;
  UpdatePlan plan_;
  WaitAssetUpdating::Handler handler_;
  std::shared_ptr<WaitAssetUpdating::AssetProgressStruct> record_ =
      std::make_shared<WaitAssetUpdating::AssetProgressStruct>();
  VersionMap installed_;
  bool allCopied_ = true;
  double deadline_ = 0;
  bool outOfTime_ = false;
  std::size_t missedInARow_ = 0;
  DataFile versionList_;
  DataFile addedVersions_;
};

Job UpdateAssetTask(Update update) { co_await update.Run(); }

}  // namespace

std::shared_ptr<WaitAssetUpdating> StartAssetUpdate(Component& host, UpdatePlan plan) {
  return WaitAssetUpdating::Create([&](WaitAssetUpdating::Handler handler) {
    host.StartJob(UpdateAssetTask(Update(host, std::move(plan), std::move(handler))));
  });
}

}  // namespace Corvane::Data
