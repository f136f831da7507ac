#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Corvane::Json {

// Raised for text that is not JSON and for a value of the wrong kind. It says where: "[3].Mood: expected ...".
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& reason) : Error({}, reason) {}

  // The same failure as seen from one level further out.
  Error InMember(std::string_view name) const;
  Error InElement(std::size_t index) const;

 private:
  Error(std::string path, std::string reason);

  std::string path_;
  std::string reason_;
};

// A parsed JSON value. Objects keep their members in the order of the text. Every As... raises Error for another kind.
class Value {
 public:
  using Array = std::vector<Value>;
  using Object = std::vector<std::pair<std::string, Value>>;
  // The unsigned form holds only what is too large for the signed one.
  using Data = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object>;

  Value() = default;
  explicit Value(Data data) : data_(std::move(data)) {}

  // What becomes of an array or object nested more than 200 deep. As null, it costs only the value that holds it.
  enum class TooDeep { Fails, BecomesNull };
  static Value Parse(std::string_view text, TooDeep tooDeep = TooDeep::Fails);
  // The same, except that a member of the top object that nests too deeply is left out, its name added to `tooDeep`,
  // instead of failing the whole text.
  static Value ParseLeavingOutTooDeep(std::string_view text, std::vector<std::string>& tooDeep);

  bool IsNull() const { return Is<std::nullptr_t>(); }
  bool IsBool() const { return Is<bool>(); }
  bool IsInteger() const { return Is<std::int64_t>() || Is<std::uint64_t>(); }
  bool IsReal() const { return Is<double>(); }
  bool IsString() const { return Is<std::string>(); }
  bool IsArray() const { return Is<Array>(); }
  bool IsObject() const { return Is<Object>(); }

  bool AsBool() const;
  std::int64_t AsInteger() const;
  std::uint64_t AsUnsigned() const;
  double AsReal() const;  // Of an integer too.
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  // The last member of that name; null when there is none or this is no object.
  const Value* Find(std::string_view name) const;
  // The same, but raises Error when there is none.
  const Value& At(std::string_view name) const;

  // A text as it is; anything else as compact JSON.
  std::string ToText() const;
  const Data& Raw() const { return data_; }

 private:
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(data_);
  }
  template <class T>
  const T& As(std::string_view expected) const;

  Data data_;
};

}  // namespace Corvane::Json
