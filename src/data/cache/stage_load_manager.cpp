/*
 * Serves files by address from memory, from disk or from the server. LoadFileTask enters the
 * address's digest in cacheDic_ before anything is fetched, so that the first load does the work
 * and later ones wait in FromMemory. FromDiskOrServer fills the entry, and Abandon erases it on
 * failure. InitPath sets the folder that new loads use, and the clean-up goes through its info
 * files to delete what has expired.
 */
#include "data/cache/stage_load_manager.h"

#include <boost/core/demangle.hpp>
#include <filesystem>
#include <set>

#include "data/cache/kept_part.h"
#include "engine/application/application.h"
#include "engine/assets/bundle.h"
#include "engine/core/engine.h"
#include "engine/disk/files.h"
#include "engine/graphics/texture.h"
#include "framework/codec/codec.h"
#include "framework/time/stored_date.h"
#include "framework/tools/string_tools.h"

namespace Corvane::StageLoadCache {
namespace {

using namespace engine;
namespace StringTools = Tools::StringTools;

constexpr char InfoExtension[] = ".loadinfo";
constexpr char DataExtension[] = ".loaddata";
constexpr std::string_view ShuXianSplits = "|";           // Between the two fields of an info file.
constexpr std::int64_t MaxTimeOver = 662065056000000000;  // 2099-01-01 on the wall clock.
constexpr char RemovedMessage[] = "获取文件失败,文件已被移除";

enum class InfoField { Checksum, Expiry };

// For "abc|123" the checksum is "abc" and the expiry "123". For "abc" alone the expiry would be
// index 1 of one piece, so the answer is none.
std::optional<std::string> FieldOf(const std::string& info, InfoField field) {
  const auto fields = StringTools::Split(info, ShuXianSplits, StringTools::EmptyPieces::Drop);
  const auto index = static_cast<std::size_t>(field);
  return index < fields.size() ? std::optional(fields[index]) : std::nullopt;
}

std::string Unsupported(const std::type_info& type) { return "不支持的类型" + boost::core::demangle(type.name()); }

std::string_view PlatformFolder() {
  if (Application::IsEditor()) return "/Editor";
  const Platform platform = Application::Instance().platform;
  if (platform == Platform::Desktop) return "/PC";
  if (platform == Platform::IOS) return "/iOS";
  return platform == Platform::Android ? "/Android" : "";
}

std::string_view ReadPrefix() {
  const Platform platform = Application::Instance().platform;
  if (platform == Platform::Android) return "file:///";
  return platform == Platform::IOS ? "file://" : "";
}

void Remove(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

}  // namespace

StageLoadManager& StageLoadManager::Instance() { return Slot<StageLoadManager>(); }
CacheSettings& StageLoadManager::Settings() { return Slot<CacheSettings>(); }
std::string StageLoadManager::GetMD5(std::string_view sDataIn) { return Codec::Md5Hex(sDataIn); }

StageLoadManager::StageLoadManager() {
  Host();
  InitPath("default");
}

LoadTask& StageLoadManager::Host() { return Corvane::Host<LoadTask>("StageLoadManger"); }

// On the desktop, outside the editor, "default" gives "/LoadCache/PC/default" under the data
// folder. What is in memory stays, and a load that has already built its paths finishes in the old
// folder.
void StageLoadManager::InitPath(const std::string& directoryName) {
  basePath_ = fmt::format("{}/LoadCache{}/{}", Application::DataDir().string(), PlatformFolder(), directoryName);
  readBasePath_ = std::string(ReadPrefix()) + basePath_;
  try {
    MakeFolders(basePath_);
  } catch (const std::system_error&) {
    // Reported by the first write into it.
  }
  CheckTimeOver();
}

// The load is taken by value because the job outlives the call that started it. Waiting a frame
// lets the caller receive its request and subscribe before anything is reported.
Job StageLoadManager::LoadFileTask(Load load) {
  co_await NextFrame();
  const std::string name = GetMD5(load.url);
  // An entry with an empty object marks a load in flight. Testing and claiming the name in one
  // step keeps two loads started together from both downloading.
  if (!cacheDic_.try_emplace(name, Entry{load.type}).second) {
    co_await FromMemory(load, name);
    co_return;
  }
  const auto checksum = Host().GetMD5(load.url, [](int, const auto&) {});  // With a handler it is sent at once.
  co_await checksum;
  // Without the server's checksum the load fails, even when a copy is on disk.
  if (!checksum->Succeeded()) co_return Abandon(load, name, RemovedMessage);
  co_await FromDiskOrServer(load, name, *checksum->Data);
}

Job StageLoadManager::FromMemory(Load load, std::string name) {
  // The wait ends when the first load has stored its object, or has failed and Abandon erased the
  // entry. The name is looked up before at(), which throws for a missing one.
  co_await Until([&] { return !cacheDic_.contains(name) || cacheDic_.at(name).object.has_value(); });
  if (!cacheDic_.contains(name)) co_return load.request->Fail(RemovedMessage);
  const Entry& entry = cacheDic_.at(name);
  // The object was made for the first load's type and is not converted. The type_info objects are
  // compared, not their addresses, which may differ for one type.
  if (*entry.type != *load.type) co_return load.request->Fail(Unsupported(*load.type));
  load.request->BaseComplete(SuccessCode, entry.object, {});
}

Job StageLoadManager::FromDiskOrServer(Load load, std::string name, std::string checksum) {
  const std::string path = basePath_ + "/" + name, readPath = readBasePath_ + "/" + name;
  RequestPtr<> body;
  if (std::error_code ignored; std::filesystem::exists(path + InfoExtension, ignored)) {
    const auto info = Host().LoadText(readPath + InfoExtension);
    co_await info;
    if (info->Succeeded() && FieldOf(*info->Data, InfoField::Checksum) == checksum) {
      body = Download(*load.type, readPath + DataExtension);
      co_await body;
    }
  }
  // A stored body that has gone or cannot be read is fetched afresh.
  const bool fromServer = !body || !body->Succeeded();
  if (fromServer) {
    // Bytes are kept as they come, so a download cut short, or left when the game ended, goes on where it ended.
    const auto kept = *load.type == typeid(ByteArray) ? std::make_shared<KeptPart>(path, checksum) : nullptr;
    const auto partial = kept ? std::make_shared<PartialBody>(kept->Read()) : nullptr;
    body = partial ? Host().LoadRestOfBytes(load.url, partial, [kept](const PartSoFar& part) { kept->Keep(part); })
                   : Download(*load.type, load.url);
    if (!body) co_return Abandon(load, name, Unsupported(*load.type));
    // Passed on, so that a long download shows how far it has come.
    while (!body->IsDone) {
      load.request->Progress = body->Progress;
      load.request->NotifyProgress();
      co_await NextFrame();
    }
    if (kept && body->Succeeded()) kept->Remove();
    if (!body->Succeeded()) co_return Abandon(load, name, "文件获取失败,网络故障");
  }
  load.request->Bytes = body->Bytes;
  // Set before the request completes; from here on the loads waiting in FromMemory can finish.
  cacheDic_.at(name).object = body->Data;
  // The caller is answered before anything is written, so a full disk costs the stored copy and
  // not the load.
  load.request->BaseComplete(SuccessCode, body->Data, {});

  // An entry that has expired as it is made would only be deleted by the next clean-up, and its copy could take the
  // room that the caller needs for the same bytes: the update installs each file that it downloads.
  if (load.timeOverMinutes && *load.timeOverMinutes <= 0) {
    Remove(path + InfoExtension);
    co_return Remove(path + DataExtension);
  }
  // The old info goes first and the new one last: an info file must never vouch for bytes that are not on disk.
  if (fromServer) Remove(path + InfoExtension);
  // A body read from disk is already there, so only its info is written again, with the expiry
  // counted from now. If a new body cannot be saved, no info is written, and a later run downloads
  // it again.
  if (!fromServer || SaveData(path + DataExtension, *body->Bytes)) {
    SaveInfo(path + InfoExtension, checksum, load.timeOverMinutes);
  }
}

bool StageLoadManager::HasPartOf(const std::string& url) const {
  std::error_code ignored;
  return std::filesystem::exists(basePath_ + "/" + GetMD5(url) + std::string(KeptPart::InfoExtension), ignored);
}

void StageLoadManager::KeepPartsOnlyOf(const std::vector<std::string>& urls) {
  std::set<std::string> usable;
  for (const std::string& url : urls) usable.insert(GetMD5(url));
  // Names are gathered first and removed after the walk: a part's two files share one stem, and
  // the folder should not change while it is being read.
  std::set<std::string> unusable;
  std::error_code ignored;
  for (const auto& file : std::filesystem::directory_iterator(basePath_, ignored)) {
    const std::string extension = file.path().extension().string();
    if (extension != KeptPart::DataExtension && extension != KeptPart::InfoExtension) continue;
    if (!usable.contains(file.path().stem().string())) unusable.insert(file.path().stem().string());
  }
  for (const std::string& name : unusable) KeptPart(basePath_ + "/" + name, {}).Remove();
}

RequestPtr<> StageLoadManager::Download(const std::type_info& type, const std::string& source) {
  if (type == typeid(std::string)) return Host().LoadText(source);
  if (type == typeid(Bundle)) return Host().LoadAssetBundle(source);
  if (type == typeid(Texture)) return Host().LoadTexture(source);
  if (type == typeid(ByteArray)) return Host().LoadBytes(source);
  return nullptr;
}

// Erasing the entry ends the wait in FromMemory and lets a later load of the address try again.
void StageLoadManager::Abandon(const Load& load, const std::string& name, std::string error) {
  cacheDic_.erase(name);
  load.request->Fail(std::move(error));
}

// With checksum "abc" and no expiry the file reads "abc|662065056000000000"; with 30 it holds the
// moment half an hour from now.
bool StageLoadManager::SaveInfo(const std::string& infoPath, const std::string& checksum,
                                std::optional<int> timeOver_minute) {
  const std::int64_t expiry =
      timeOver_minute ? (StoredDate::Now() + std::chrono::minutes(*timeOver_minute)).ToBinary() : MaxTimeOver;
  return ReplaceFile(infoPath, fmt::format("{}{}{}", checksum, ShuXianSplits, expiry));
}

bool StageLoadManager::SaveData(const std::string& dataPath, const ByteArray& bytesDatas) {
  return ReplaceFile(dataPath, {bytesDatas.data(), bytesDatas.size()});
}

void StageLoadManager::CheckFileTimeOver(const std::string& data, const std::string& _filePath) {
  const auto expiry = StringTools::TryParse<std::int64_t>(FieldOf(data, InfoField::Expiry).value_or(""));
  if (!expiry || !StoredDate::FromBinary(*expiry).IsPast()) return;
  // The body goes before its info, since the clean-up finds entries by their info files: if it
  // stops halfway, the next one still finds the rest.
  Remove(std::filesystem::path(_filePath).replace_extension(DataExtension));
  Remove(_filePath);
}

std::size_t StageLoadManager::CheckEntries(const std::function<void()>& onChecked) {
  std::size_t count = 0;
  std::error_code ignored;
  for (const auto& file : std::filesystem::directory_iterator(basePath_, ignored)) {
    if (file.path().extension() != InfoExtension) continue;
    ++count;
    Host().LoadText(readBasePath_ + "/" + file.path().filename().string(),
                    [onChecked, path = file.path()](int code, const std::shared_ptr<std::string>& info) {
                      // Called before the code is looked at, so that a file that cannot be read
                      // counts as well; otherwise CheckTimeOverTask would wait for it without end.
                      onChecked();
                      if (code == SuccessCode) CheckFileTimeOver(*info, path);
                    });
  }
  return count;
}

void StageLoadManager::CheckTimeOver() {
  CheckEntries([] {});
}

RequestPtr<bool> StageLoadManager::CheckTimeOverProgress() {
  auto request = std::make_shared<LoadRequestYield<bool>>(true);
  Host().LoadStartRoutine(CheckTimeOverTask(request));
  return request;
}

Job StageLoadManager::CheckTimeOverTask(RequestPtr<bool> request) {
  co_await NextFrame();
  const auto checked = std::make_shared<std::size_t>(0);
  const std::size_t all = CheckEntries([checked] { ++*checked; });
  // With no entries the loop is skipped, and with it a division by zero. With 3 of 12 checked the
  // progress is 0.25.
  while (*checked < all) {
    request->Progress = static_cast<float>(*checked) / static_cast<float>(all);
    co_await NextFrame();
  }
  request->Complete(SuccessCode, std::make_shared<bool>(true), {});
}

}  // namespace Corvane::StageLoadCache
