#include "platform/local/local_analytics.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"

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

void LocalAnalytics::Append(const std::string& line) const {
  std::error_code missing;
  std::filesystem::create_directories(file_.parent_path(), missing);
  const std::uintmax_t size = std::filesystem::file_size(file_, missing);
  if (!missing && size >= FullFileBytes) std::filesystem::rename(file_, file_.string() + ".old", missing);

  std::ofstream stream(file_, std::ios::app);
  stream << line << std::endl;
  if (!stream) LogWarning("无法写入统计文件 {}", file_.string());
}

}  // namespace platform
