#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "framework/json/value.h"

namespace Corvane::Json {
namespace {

// Values are destroyed and written recursively, so text from outside must not nest them at will.
constexpr std::size_t MaxDepth = 200;
constexpr std::size_t MaxExpectedMembers = 32;

// Builds a Value from the parser's events, whose names are the parser's.
class TreeBuilder {
 public:
  explicit TreeBuilder(Value::TooDeep tooDeep, std::vector<std::string>* leftOut = nullptr)
      : tooDeep_(tooDeep), leftOut_(leftOut) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(std::int64_t value) { return Add(value); }
  bool number_unsigned(std::uint64_t value) {
    return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value)) : Add(value);
  }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(const std::string& value) { return Add(value); }
  bool binary(const nlohmann::json::binary_t&) { return false; }

  bool start_object(std::size_t) {
    Value::Object object;
    object.reserve(expectedMembers_);
    return Open(std::move(object));
  }
  bool key(const std::string& name) {
    if (skipped_ == 0) std::get<Value::Object>(open_.back()).emplace_back(name, Value());
    return true;
  }
  bool end_object() {
    if (skipped_ == 0) expectedMembers_ = std::min(std::get<Value::Object>(open_.back()).size(), MaxExpectedMembers);
    return Close();
  }
  bool start_array(std::size_t) { return Open(Value::Array()); }
  bool end_array() { return Close(); }

  bool parse_error(std::size_t, const std::string&, const std::exception& error) { throw Error(error.what()); }

  Value TakeRoot() { return std::move(root_); }

 private:
  bool Open(Value::Data container) {
    if (skipped_ > 0 || open_.size() == MaxDepth) return Skip();
    open_.push_back(std::move(container));
    return true;
  }

  bool Skip() {
    if (skipped_ > 0) return ++skipped_, true;
    if (!leftOut_) {
      if (tooDeep_ == Value::TooDeep::Fails) throw Error("nested too deeply");
      ++skipped_;  // The value becomes null once it closes.
      return true;
    }
    // Only a member of the top object can be left out: anywhere else the value would change its neighbours' places.
    const auto* top = open_.empty() ? nullptr : std::get_if<Value::Object>(&open_.front());
    if (!top || top->empty()) throw Error("nested too deeply");
    leftOut_->push_back(top->back().first);
    // What the member has opened so far goes at once, and the rest of it as it closes.
    skipped_ = open_.size();
    open_.resize(1);
    return true;
  }

  bool Close() {
    if (skipped_ > 0 && !leftOut_) return --skipped_ > 0 || Add(nullptr);
    if (skipped_ > 0) {
      if (--skipped_ == 0) std::get<Value::Object>(open_.back()).pop_back();
      return true;
    }
    Value::Data closed = std::move(open_.back());
    open_.pop_back();
    return Add(std::move(closed));
  }

  bool Add(Value::Data data) {
    if (skipped_ > 0) return true;
    if (open_.empty()) {
      root_ = Value(std::move(data));
    } else if (auto* array = std::get_if<Value::Array>(&open_.back())) {
      array->emplace_back(std::move(data));
    } else {
      std::get<Value::Object>(open_.back()).back().second = Value(std::move(data));
    }
    return true;
  }

  const Value::TooDeep tooDeep_;
  std::vector<std::string>* const leftOut_;  // Where the names of the top object's members that are left out go.
  std::vector<Value::Data> open_;
  Value root_;
  std::size_t expectedMembers_ = 0;  // The rows of a table are alike, so each begins with room for the one before.
  std::size_t skipped_ = 0;          // How deep the builder is inside a value that it leaves out.
};

}  // namespace

Value Value::Parse(std::string_view text, TooDeep tooDeep) {
  TreeBuilder builder(tooDeep);
  nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  return builder.TakeRoot();
}

Value Value::ParseLeavingOutTooDeep(std::string_view text, std::vector<std::string>& tooDeep) {
  TreeBuilder builder(TooDeep::Fails, &tooDeep);
  nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  return builder.TakeRoot();
}

}  // namespace Corvane::Json
