#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Json {

class Value;

// Writes compact JSON in the order of the calls, and places the commas itself:
//   writer.BeginObject().Key("ID").Integer(3).EndObject().Text()
class Writer {
 public:
  Writer& BeginObject() { return Open("{"); }
  Writer& Key(std::string_view name);
  Writer& EndObject() { return Close('}'); }
  Writer& BeginArray() { return Open("["); }
  Writer& EndArray() { return Close(']'); }

  Writer& Null() { return Literal("null"); }
  Writer& Bool(bool value) { return Literal(value ? "true" : "false"); }
  Writer& Integer(std::int64_t value) { return Literal(std::to_string(value)); }
  Writer& Unsigned(std::uint64_t value) { return Literal(std::to_string(value)); }
  // The shortest form that reads back the same. Raises Error for an infinity or NaN, which JSON cannot hold.
  Writer& Real(float value);
  Writer& Real(double value);
  Writer& String(std::string_view text);
  Writer& Tree(const Value& value);

  const std::string& Text() const { return text_; }

 private:
  Writer& Open(std::string_view bracket);
  Writer& Close(char bracket);
  Writer& Literal(std::string_view literal);

  std::string text_;
  bool afterValue_ = false;
};

}  // namespace Corvane::Json
