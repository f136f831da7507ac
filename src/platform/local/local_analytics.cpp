#include "platform/local/local_analytics.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/disk/files.h"

namespace platform {

using namespace engine;
using nlohmann::ordered_json;

namespace {

ordered_json ToJson(const Analytics::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return *number;
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  return nullptr;
}

}  // namespace

void LocalAnalytics::ClearUser() {
  userId_.reset();
  userName_.reset();
}

void LocalAnalytics::TrackEvent(const std::string& name, const Properties& properties) {
  ordered_json line{{"time", std::chrono::system_clock::to_time_t(WallClock::Now())}, {"event", name}};
  if (userId_) line["user"] = *userId_;
  if (userName_) line["name"] = *userName_;
  for (const auto& [key, value] : properties) line["properties"][key] = ToJson(value);
  Append(line.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

void LocalAnalytics::Append(const std::string& line) {
  file_.Check();
  const std::filesystem::path& file = file_.Path();
  // A rename moves a link itself and never what it points at.
  std::error_code missing;
  const bool isFile = std::filesystem::is_regular_file(std::filesystem::symlink_status(file, missing));
  if (isFile && std::filesystem::file_size(file, missing) >= FullFileBytes) {
    // A folder in the old log's place would keep the log from ever turning over, and it would grow without bound.
    DataFile old(file.string() + ".old");
    old.Check();
    std::error_code failed;
    std::filesystem::rename(file, old.Path(), failed);
    if (failed) LogWarning("无法轮换统计文件 {}: {}", file.string(), failed.message());
  }
  if (const auto failure = TryAppendToFile(file, line + '\n')) {
    LogWarning("无法写入统计文件 {}: {}", file.string(), *failure);
  }
}

}  // namespace platform
