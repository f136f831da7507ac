#include "engine/application/preferences.h"

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/utf.h"

namespace engine {

Preferences& Preferences::Instance() { return Slot<Preferences>(); }

Preferences::Preferences() : file_(Engine::Current().Options().dataDir / FileName) { Read(); }

Preferences::~Preferences() { Save(); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  const auto* text = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
  return text ? *text : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto found = values_.find(key);
  const auto* number = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
  return number ? *number : fallback;
}

void Preferences::Set(std::string key, Value value) {
  if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::move(key), std::move(value));
  changed_ = true;
}

void Preferences::DeleteKey(const std::string& key) { changed_ |= values_.erase(key) > 0; }

void Preferences::DeleteAll() {
  changed_ |= !values_.empty();
  values_.clear();
}

bool Preferences::Save() {
  if (!changed_) return true;
  auto store = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    std::visit([&member = store[key]](const auto& held) { member = held; }, value);
  }
  changed_ = !file_.Replace(store.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
  return !changed_;
}

void Preferences::Read() {
  // One broken byte or one odd value would make the whole file unreadable, so only the text or the key that held it
  // pays for it.
  const std::optional<std::string> bytes = file_.Read();
  if (!bytes) return;
  const std::string text = ValidUtf8(*bytes);
  const auto store = nlohmann::json::parse(text, nullptr, false);
  if (!store.is_object()) return file_.SetAside("不是 JSON 对象");
  for (const auto& [key, value] : store.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number_integer() && value == value.get<int>()) {
      values_[key] = value.get<int>();
    } else {
      dropped_.insert(key);
    }
  }
  wasRepaired_ = text != *bytes;
  if (!wasRepaired_ && dropped_.empty()) return;
  // The file stays until the next save replaces it with what was read, so that a crash in between loses nothing.
  changed_ = true;
  file_.KeepCopy(*bytes,
                 dropped_.empty() ? "有不是 UTF-8 的字节" : fmt::format("丢弃了其中的 {}", fmt::join(dropped_, "、")));
}

}  // namespace engine
