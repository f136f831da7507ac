#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/jobs/task.h"
#include "platform/error.h"

namespace platform {

// Where the user stands with one achievement.
struct Achievement {
  std::string displayId;
  bool fullyReached = false;
  int steps = 0;

  bool operator==(const Achievement&) const = default;
};

class AchievementListener {
 public:
  virtual ~AchievementListener() = default;

  virtual void OnAchievementSDKInitSuccess() = 0;
  virtual void OnAchievementSDKInitFail(const Error& error) = 0;
  virtual void OnAchievementStatusUpdate(const std::optional<Achievement>& entry,
                                         const std::optional<Error>& error) = 0;
};

// Keeps the user's achievements. The game only reports; what a repeated report means is decided here.
class Achievements {
 public:
  virtual ~Achievements() = default;

  // There is one listener, which its maker keeps alive.
  virtual void RegisterListener(std::weak_ptr<AchievementListener> listener) = 0;
  virtual void Start() = 0;

  virtual engine::Task<std::vector<Achievement>> FetchFromServer() = 0;
  virtual engine::Task<std::vector<Achievement>> GetLocalCopy() = 0;

  virtual void Reach(const std::string& displayId) = 0;
  virtual void ReportSteps(const std::string& displayId, int steps) = 0;
};

}  // namespace platform
