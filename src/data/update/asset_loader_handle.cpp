#include "data/update/asset_loader_handle.h"

#include <filesystem>

#include "engine/application/application.h"
#include "engine/core/log.h"
#include "engine/core/utf.h"
#include "engine/disk/data_file.h"
#include "engine/disk/files.h"
#include "engine/web/web_request.h"

using namespace engine;
using namespace Corvane::Data;

namespace {

std::string Installed(const std::string& path) { return Application::DataDir().string() + "/" + path; }
std::string Packaged(const std::string& path) { return Application::StreamingDir().string() + "/" + path; }

struct Batch {
  OnCopied onCopied;
  std::size_t pending;
  bool logsEachFile;
  std::vector<std::string> copied;
};

Job CopyFile_Android(std::string path, std::shared_ptr<Batch> batch) {
  co_await NextFrame();
  const WebRequestPtr read = WebRequest::Get(Packaged(path));
  co_await read;
  if (read->Succeeded() && ReplaceFile(Installed(path), read->Bytes())) {
    batch->copied.push_back(path);
    if (batch->logsEachFile) LogWarning("拷贝文件{0}成功,长度:{1}", Installed(path), read->Bytes().size());
  } else {
    LogError("拷贝文件{}失败", path);
  }
  if (--batch->pending == 0) batch->onCopied(batch->copied);
}

void CopyByJobs(Component& host, OnCopied onCopied, const std::vector<std::string>& paths, bool logsEachFile) {
  const auto batch = std::make_shared<Batch>(std::move(onCopied), paths.size(), logsEachFile);
  for (const std::string& path : paths) {
    if (logsEachFile) LogWarning("沙盒贝文件:{}", path);
    host.StartJob(CopyFile_Android(path, batch));
  }
}

std::vector<std::string> CopyAtOnce(const std::vector<std::string>& paths) {
  std::vector<std::string> copied;
  for (const std::string& path : paths) {
    const std::optional<std::string> bytes = ReadFile(Packaged(path));
    if (!bytes) LogError("无法读取文件 {}", Packaged(path));
    if (bytes && ReplaceFile(Installed(path), *bytes)) copied.push_back(path);
  }
  return copied;
}

}  // namespace

bool PersistentFiles::CreatePersistentDir(const std::string& dirPath) {
  std::error_code absent;
  const bool existed = std::filesystem::is_directory(std::filesystem::symlink_status(Installed(dirPath), absent));
  try {
    MakeFolders(Installed(dirPath));
  } catch (const std::system_error&) {
    return false;  // Reported by the first write into it.
  }
  return !existed;
}

bool PersistentFiles::Exists(const std::string& filePath) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(Installed(filePath), ignored);
}

bool PersistentFiles::CreateOrWriteDataToPersistent(const std::string& filePath, std::string_view datas) {
  return ReplaceFile(Installed(filePath), datas);
}

bool PersistentFiles::CreateOrWriteTextToPersistent(const std::string& filePath, std::string_view text) {
  return CreateOrWriteDataToPersistent(filePath, text);
}

std::optional<std::string> PersistentFiles::ReadDataFromPersistent(const std::string& filePath) {
  return DataFile(Installed(filePath)).Read();
}

std::optional<std::string> PersistentFiles::ReadTextFromPersistent(const std::string& filePath) {
  const std::optional<std::string> bytes = ReadDataFromPersistent(filePath);
  return bytes ? std::optional(ValidUtf8(*bytes)) : std::nullopt;
}

void AssetLoaderHandle::CopyStreamingFileToPersistentDataPath(Component& host, OnCopied CopyOverCallback,
                                                              const std::vector<std::string>& filePathes) {
  LogWarning("沙盒开始拷贝文件");
  CopyByJobs(host, std::move(CopyOverCallback), filePathes, true);
}

void Corvane::AssetLoader::AssetLoaderHandle::CopyStreamingFileToPersistentDataPath(
    Component& host, OnCopied CopyOverCallback, const std::vector<std::string>& filePathes) {
  const Platform platform = Application::Instance().platform;
  if (platform == Platform::Android) return CopyByJobs(host, std::move(CopyOverCallback), filePathes, false);
  CopyOverCallback(platform == Platform::IOS ? std::vector<std::string>() : CopyAtOnce(filePathes));
}
