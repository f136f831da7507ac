/*
 * Loads the bundles of a manifest concurrently and reports progress until the last is counted.
 * Load obtains the manifest, LoadByABName brings in a file's dependencies, LoadAB follows with the
 * file itself, and Complete counts the outcome. Ensure answers from the store at once or starts a
 * LoadTask. The callbacks hold a bare `this`, so the run lives only through the shared pointer in
 * each job, and the caller's store must outlive it.
 */
#include "data/loading/all_bundles_load.h"

#include <filesystem>
#include <set>

#include "engine/core/log.h"
#include "engine/web/web_request.h"

using namespace engine;
using namespace Corvane::Data;

namespace {

// The directory goes as well, and the first mark of either kind cuts: "fonts/main-7_b.bundle"
// becomes "main.bundle". Files that differ only in those parts share one key.
std::string KeyOf(const std::filesystem::path& file) {
  const std::string stem = file.stem();
  return stem.substr(0, stem.find_first_of("_-")) + file.extension().string();
}

// Counts completions up to a known number.
struct Tally {
  bool IsComplete() const { return done == all; }
  void Count(bool succeeded) {
    ++done;
    anyFailed |= !succeeded;
  }

  // Must stay the first member, since LoadByABName sets it by position.
  std::size_t all = 0;
  std::size_t done = 0;
  bool anyFailed = false;
};

// One run. Its jobs keep it alive.
class Run : public std::enable_shared_from_this<Run> {
 public:
  Run(Component& host, BundleStore& store, BundleFolder folder, LoadProgress report)
      : host_(host), store_(store), folder_(std::move(folder)), report_(std::move(report)) {}

  void Load() {
    LogWarning("dirName:{}", folder_.dirName);
    if (folder_.dirName.empty()) return report_(1, false);
    if (store_.GetManifest()) return ContinueLoad();
    Request(folder_.dirName, folder_.ManifestPath(), [this](const BundlePtr& mainAb) {
      if (!store_.AdoptManifest(mainAb)) return report_(1, false);
      report_(ManifestProgress, false);
      ContinueLoad();
    });
  }

 private:
  using Completion = std::function<void(const BundlePtr&)>;

  void ContinueLoad() {
    const std::vector<std::string> files = store_.GetManifest()->AllBundles();
    // With no files Complete would never run, so the final report is made here.
    if (files.empty()) return report_(1, true);
    // Set before the loop, because bundles already in the store complete inside it; with three
    // such files, the third call finds 3 of 3 and ends the run.
    bundles_.all = files.size();
    for (const std::string& file : files) LoadByABName(file);
  }

  void LoadByABName(const std::string& file) {
    const std::vector<std::string> dependencies = store_.GetManifest()->AllDependencies(file);
    if (dependencies.empty()) return LoadAB(file, false);
    // Shared by the callbacks, so whichever dependency finishes last starts the file.
    const auto tally = std::make_shared<Tally>(dependencies.size());
    for (const std::string& dependency : dependencies) {
      Ensure(dependency, "AysncRef:", [this, file, tally](const BundlePtr& bundle) {
        tally->Count(bundle != nullptr);
        if (tally->IsComplete()) LoadAB(file, tally->anyFailed);
      });
    }
  }

  void LoadAB(const std::string& file, bool dependencyFailed) {
    // The file is not requested after a failed dependency, and counts as a success only if the
    // store already has it.
    if (dependencyFailed) return Complete(store_.Find(KeyOf(file)));
    Ensure(file, "AysncMain:", [this](const BundlePtr& bundle) { Complete(bundle); });
  }

  void Complete(const BundlePtr& bundle) {
    bundles_.Count(bundle != nullptr);
    // The last bundle reports twice: its share here, then the final result.
    report_(ProgressAfter(bundles_.done, bundles_.all), false);
    if (bundles_.IsComplete()) report_(1, !bundles_.anyFailed);
  }

  void Ensure(const std::string& file, std::string_view label, Completion completion) {
    if (const BundlePtr loaded = store_.Find(KeyOf(file))) return completion(loaded);
    LogInfo("{}{}", label, folder_.PathOf(file));
    Request(KeyOf(file), folder_.PathOf(file), std::move(completion));
  }

  void Request(const std::string& key, const std::string& path, Completion completion) {
    host_->StartJob(LoadTask(shared_from_this(), key, path, std::move(completion)));
  }

  // A file that several bundles need is requested by the first, while the others wait for it.
  Job LoadTask([[maybe_unused]] std::shared_ptr<Run> keepAlive, std::string key, std::string path,
               Completion completion) {
    co_await Until([&] { return !loadingPaths_.contains(path); });
    // Looked up after the wait: if the first request failed, the next waiting job makes its own
    // attempt.
    if (!store_.Find(key)) {
      LogWarning("加载AB[{}],Path:{}", key, path);
      loadingPaths_.insert(path);
      const WebRequestPtr request = WebRequest::Get("file://" + path, {.expect = WebBody::Bundle});
      co_await request;
      // Released on failure too, or the jobs waiting for this path would never go on.
      loadingPaths_.erase(path);
      if (!request->Succeeded()) {
        LogWarning("加载AB失败[{0}],Path:{1},错误类型:{2},错误原因:{3}", key, path, NameOf(request->Result()),
                   request->Error());
        co_return completion(nullptr);
      }
      store_.Add(key, request->GetBundle());
      LogWarning("加载AB完成[{}],Path:{}", key, path);
    }
    completion(store_.Find(key));
  }

  Ref<Component> host_;
  BundleStore& store_;
  BundleFolder folder_;
  LoadProgress report_;
  std::set<std::string> loadingPaths_;
  Tally bundles_;
};

}  // namespace

void LoadAllBundles(Component& host, BundleStore& store, BundleFolder folder, LoadProgress report) {
  // The jobs take over ownership through shared_from_this, which needs a shared pointer to exist
  // before Load; if none was started, the run ends here.
  std::make_shared<Run>(host, store, std::move(folder), std::move(report))->Load();
}
