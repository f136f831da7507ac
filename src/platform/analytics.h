/*
 * An interface for naming the current user and reporting events, whose property values are an int,
 * a string or the variant's default std::monostate, which LocalAnalytics writes as a JSON null.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// The platform's usage statistics. Nothing is answered.
class Analytics {
 public:
  using Value = std::variant<std::monostate, int, std::string>;
  using Properties = std::vector<std::pair<std::string, Value>>;

  virtual ~Analytics() = default;

  virtual void SetUser(const std::string& userId) = 0;
  virtual void SetName(const std::optional<std::string>& name) = 0;
  virtual void ClearUser() = 0;
  virtual void TrackEvent(const std::string& name, const Properties& properties) = 0;
};

}  // namespace platform
