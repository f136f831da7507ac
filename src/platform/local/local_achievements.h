#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/disk/data_file.h"
#include "platform/achievements.h"
#include "platform/local/script.h"

namespace platform {

// Achievements kept in a file. It has no catalogue: an entry appears with its first report. Progress never goes
// back, and a report that changes nothing is not announced. A file that cannot be written (a full disk) leaves the
// progress in memory, and it is written again now and then until it is. One that cannot be read is set aside and told
// (DataFile), and the list begins anew.
class LocalAchievements final : public Achievements, private engine::Object {
 public:
  LocalAchievements(std::filesystem::path file, const Script& script) : file_(std::move(file)), script_(script) {}

  void RegisterListener(std::weak_ptr<AchievementListener> listener) override { listener_ = std::move(listener); }
  void Start() override;
  engine::Task<std::vector<Achievement>> FetchFromServer() override;
  engine::Task<std::vector<Achievement>> GetLocalCopy() override;
  void Reach(const std::string& displayId) override;
  void ReportSteps(const std::string& displayId, int steps) override;

  const std::vector<Achievement>& Entries() const { return entries_; }

  // With the display id, once per achievement: the moment at which a real platform shows its own banner.
  engine::Event<const std::string&> OnReached;

 private:
  void Merge(const Achievement& report);
  void Announce(std::optional<Achievement> entry, std::optional<Error> error);
  void Read();
  bool Write(const std::vector<Achievement>& entries);
  engine::Task<> WriteWhenThereIsRoom();

  engine::DataFile file_;
  const Script& script_;
  std::weak_ptr<AchievementListener> listener_;
  std::vector<Achievement> entries_;
  bool unwritten_ = false;
};

}  // namespace platform
