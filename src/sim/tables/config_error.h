#pragma once

#include <stdexcept>
#include <string>

// A missing table, or a configuration value that the game cannot start without. Its text can be shown to the player.
class ConfigError : public std::runtime_error {
 public:
  ConfigError(const std::string& key, const std::string& problem)
      : std::runtime_error("配置错误[" + key + "]:" + problem), key_(key) {}

  const std::string& Key() const { return key_; }  // The configuration key, or the table's row type.

 private:
  std::string key_;
};
