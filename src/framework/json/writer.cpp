/*
 * Appends JSON to one string and lets a single flag, afterValue_, decide where commas go. Literal
 * puts a comma first when a value came before it, Open and Key clear the flag, and Close sets it
 * again, so [1,[2],3] needs no look back at the text. The caller must balance the brackets.
 */
#include "framework/json/writer.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "framework/json/value.h"

namespace Corvane::Json {
namespace {

template <class Number>
std::string RealText(Number value) {
  if (!std::isfinite(value)) throw Error("the number is not finite");
  const std::string text = fmt::format("{}", value);
  // A whole number formatted as 3 would read back as an integer, so it becomes 3.0; a form with an
  // exponent already reads as real.
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

struct TreeWriter {
  void operator()(std::nullptr_t) { writer.Null(); }
  void operator()(bool value) { writer.Bool(value); }
  void operator()(std::int64_t value) { writer.Integer(value); }
  void operator()(std::uint64_t value) { writer.Unsigned(value); }
  void operator()(double value) { writer.Real(value); }
  void operator()(const std::string& text) { writer.String(text); }
  void operator()(const Value::Array& array) {
    writer.BeginArray();
    for (const Value& element : array) writer.Tree(element);
    writer.EndArray();
  }
  void operator()(const Value::Object& object) {
    writer.BeginObject();
    for (const auto& [name, member] : object) writer.Key(name).Tree(member);
    writer.EndObject();
  }

  Writer& writer;
};

}  // namespace

Writer& Writer::Key(std::string_view name) {
  // String has set the flag as for a value; clearing it keeps a comma from following the colon.
  String(name).text_ += ':';
  afterValue_ = false;
  return *this;
}

Writer& Writer::Real(float value) { return Literal(RealText(value)); }
Writer& Writer::Real(double value) { return Literal(RealText(value)); }

Writer& Writer::String(std::string_view text) {
  // Bytes that are not valid UTF-8 become replacement characters instead of raising; other
  // non-ASCII text stays unescaped.
  return Literal(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

Writer& Writer::Tree(const Value& value) {
  std::visit(TreeWriter{*this}, value.Raw());
  return *this;
}

Writer& Writer::Open(std::string_view bracket) {
  Literal(bracket).afterValue_ = false;
  return *this;
}

Writer& Writer::Close(char bracket) {
  text_ += bracket;
  afterValue_ = true;
  return *this;
}

Writer& Writer::Literal(std::string_view literal) {
  if (afterValue_) text_ += ',';
  text_ += literal;
  afterValue_ = true;
  return *this;
}

}  // namespace Corvane::Json
