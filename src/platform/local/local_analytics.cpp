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
    std::filesystem::rename(file, file.string() + ".old", missing);
  }
  if (const auto failure = TryAppendToFile(file, line + '\n')) {
    LogWarning("无法写入统计文件 {}: {}", file.string(), *failure);
  }
}

}  // namespace platform
