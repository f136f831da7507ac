#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/disk/data_file.h"

namespace engine {

// Texts and integers that outlast the run, by key, in one file of the data folder. Changes reach the disk at Save and
// when the engine ends. The file always holds either its old or its new content; one that cannot be read is moved
// aside, never overwritten (DataFile).
class Preferences {
 public:
  static constexpr std::string_view FileName = "preferences.json";

  static Preferences& Instance();
  Preferences();
  Preferences(const Preferences&) = delete;
  ~Preferences();

  // Whether this run began empty because the file could not be read.
  bool WasUnreadable() const { return file_.WasUnreadable(); }
  // Whether the file that could not be read still stands where it was, so that nothing is saved until it moves.
  bool IsLeftInPlace() const { return file_.IsLeftInPlace(); }
  // Whether the file held bytes that are no UTF-8. Each of them was read as U+FFFD, and the file was copied aside.
  bool WasRepaired() const { return wasRepaired_; }
  // Whether the file held this key with a value that is neither a text nor an int. Only such keys are dropped, and
  // the file is copied aside.
  bool WasDropped(std::string_view key) const { return dropped_.contains(key); }

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  // The fallback also answers for a value of the other type.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;

  void SetString(std::string key, std::string value) { Set(std::move(key), std::move(value)); }
  void SetInt(std::string key, int value) { Set(std::move(key), value); }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // A failure is logged as an error; the values stay in memory for the next attempt.
  bool Save();

 private:
  using Value = std::variant<std::string, int>;

  void Set(std::string key, Value value);
  void Read();

  DataFile file_;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> dropped_;
  bool changed_ = false;
  bool wasRepaired_ = false;
};

}  // namespace engine
