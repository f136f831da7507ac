#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sim/save/file_data.h"

// One user-made level as the client knows it. The level client's cache and whoever shows the level share one record,
// so a download or a like shows everywhere.
struct FileData::CustomEventData {
  static constexpr int Gone = 32;  // A value of ReturnCode.

  // A level that has just been created: no id, no events, and the first relative of the table.
  static std::shared_ptr<CustomEventData> New();

  std::int64_t ID = 0;  // 0 until it has been uploaded.
  std::string EventName;
  std::string EventJson;  // Of a CustomEventJsonData. Empty while the level is only known from a list.
  std::string UpdateTime;
  std::int64_t LikeCount = 0;
  int ReturnCode = 0;  // Gone in a record that only says that the server no longer has the level.
};

using LevelRecord = std::shared_ptr<FileData::CustomEventData>;
