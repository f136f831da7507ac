/*
 * Builds error messages that say where a failure lies, and gives checked access to a parsed value.
 * The typed getters go through As, which hands out a reference into the variant or raises an Error
 * naming both the expected and the found kind. The path is added afterwards by InMember and
 * InElement, from the innermost level outwards.
 */
#include "framework/json/value.h"

#include <fmt/format.h>

#include <array>

#include "framework/json/writer.h"

namespace Corvane::Json {

// The base is initialised first, so path and reason are still whole when the message is made. Only
// the message loses a leading dot; path_ keeps it, so that InElement(3) on ".Mood" gives
// "[3].Mood".
Error::Error(std::string path, std::string reason)
    : std::runtime_error(path.empty() ? reason : fmt::format("{}: {}", path.substr(path[0] == '.' ? 1 : 0), reason)),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

Error Error::InMember(std::string_view name) const { return Error(fmt::format(".{}{}", name, path_), reason_); }
Error Error::InElement(std::size_t index) const { return Error(fmt::format("[{}]{}", index, path_), reason_); }

template <class T>
const T& Value::As(std::string_view expected) const {
  // Indexed by the variant's index, so the order must follow that of Data.
  static constexpr std::array<std::string_view, std::variant_size_v<Data>> Kinds = {
      "null", "a boolean", "an integer", "a huge integer", "a real number", "a text", "an array", "an object"};
  if (const T* held = std::get_if<T>(&data_)) return *held;
  throw Error(fmt::format("expected {}, found {}", expected, Kinds[data_.index()]));
}

bool Value::AsBool() const { return As<bool>("a boolean"); }
std::int64_t Value::AsInteger() const { return As<std::int64_t>("an integer"); }
const std::string& Value::AsString() const { return As<std::string>("a text"); }
const Value::Array& Value::AsArray() const { return As<Array>("an array"); }
const Value::Object& Value::AsObject() const { return As<Object>("an object"); }

std::uint64_t Value::AsUnsigned() const {
  // The parser stores 5 as signed, so that kind is tried first; -5 falls through to As and raises.
  if (const auto* small = std::get_if<std::int64_t>(&data_); small && *small >= 0) return *small;
  return As<std::uint64_t>("a number without a sign");
}

double Value::AsReal() const {
  if (Is<std::int64_t>()) return static_cast<double>(AsInteger());
  if (Is<std::uint64_t>()) return static_cast<double>(AsUnsigned());
  return As<double>("a number");
}

const Value* Value::Find(std::string_view name) const {
  if (!IsObject()) return nullptr;
  const Value* found = nullptr;
  for (const auto& [key, member] : AsObject()) {
    if (key == name) found = &member;
  }
  return found;
}

const Value& Value::At(std::string_view name) const {
  if (const Value* member = Find(name)) return *member;
  throw Error("missing").InMember(name);
}

std::string Value::ToText() const {
  if (IsString()) return AsString();
  Writer writer;
  return writer.Tree(*this).Text();
}

}  // namespace Corvane::Json
