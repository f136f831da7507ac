#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/disk/data_file.h"
#include "platform/analytics.h"

namespace platform {

// Appends each event to a file as one line of JSON; nothing leaves the machine. A full file replaces the one before
// it (the same name with ".old"), so the two together stay bounded. Whatever stands in the file's place that cannot be
// added to is set aside first, as every file of the data folder is that cannot be read (DataFile).
class LocalAnalytics final : public Analytics {
 public:
  static constexpr std::uintmax_t FullFileBytes = 256 * 1024;

  explicit LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

  void SetUser(const std::string& userId) override { userId_ = userId; }
  void SetName(const std::optional<std::string>& name) override { userName_ = name; }
  void ClearUser() override;
  void TrackEvent(const std::string& name, const Properties& properties) override;

  const std::filesystem::path& File() const { return file_.Path(); }

 private:
  void Append(const std::string& line);

  engine::DataFile file_;
  std::optional<std::string> userId_;
  std::optional<std::string> userName_;
};

}  // namespace platform
