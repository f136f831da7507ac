#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/members.hpp>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/json/mapper.h"

// JSON to objects and back. A record takes part by describing its stored fields, in stored order:
//
//   struct EventCount { std::string ID; int Count = 0; };
//   BOOST_DESCRIBE_STRUCT(EventCount, (), (ID, Count))      // a nested type: BOOST_DESCRIBE_CLASS inside it
//
// Reading ignores unknown members and leaves fields without a member as they are. Null empties a text, list, map,
// optional or pointer. Any other mismatch, or a number that does not fit, raises Json::Error. A header that only
// describes a record needs <boost/describe/class.hpp> and not this file.
namespace Corvane::Json {

template <class T>
T FromValue(const Value& value, const Mapper& mapper = {}) {
  T target{};
  mapper.Read(value, target);
  return target;
}

template <class T>
T FromJson(std::string_view text, const Mapper& mapper = {}) {
  return FromValue<T>(Value::Parse(text), mapper);
}

// Compact, with the fields in described order.
template <class T>
std::string ToJson(const T& source, const Mapper& mapper = {}) {
  Writer writer;
  mapper.Write(source, writer);
  return writer.Text();
}

namespace detail {

// Records share one reading and one writing loop, so that a record costs little more code than its table of fields.
struct Field {
  std::string_view name;
  void (*read)(const Value& value, void* record, const Mapper& mapper);
  void (*write)(const void* record, Writer& writer, const Mapper& mapper);
};

void ReadRecord(const Value& value, void* record, std::span<const Field> fields, const Mapper& mapper);
void WriteRecord(const void* record, Writer& writer, std::span<const Field> fields, const Mapper& mapper);
[[noreturn]] void ThrowOutOfRange(const Value& number);

template <class T, class Member>
constexpr Field FieldOf() {
  return {Member::name,
          [](const Value& value, void* record, const Mapper& mapper) {
            mapper.Read(value, static_cast<T*>(record)->*Member::pointer);
          },
          [](const void* record, Writer& writer, const Mapper& mapper) {
            mapper.Write(static_cast<const T*>(record)->*Member::pointer, writer);
          }};
}

template <class T, template <class...> class List, class... Members>
constexpr std::array<Field, sizeof...(Members)> FieldsOf(List<Members...>) {
  return {FieldOf<T, Members>()...};
}

template <class T>
inline constexpr auto Fields =
    FieldsOf<T>(boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>());

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept Enumeration = std::is_enum_v<T>;
template <class T>
concept Map = requires {
  typename T::mapped_type;
};

// What optionals and owning pointers share: absent is null.
template <class Holder, class T>
struct NullableForm {
  static void Read(const Value& value, Holder& target, const Mapper& mapper) {
    if (value.IsNull()) return target.reset();
    if constexpr (std::same_as<Holder, std::optional<T>>) {
      target.emplace();
    } else {
      target = std::make_unique<T>();
    }
    mapper.Read(value, *target);
  }
  static void Write(const Holder& source, Writer& writer, const Mapper& mapper) {
    if (source) return mapper.Write(*source, writer);
    writer.Null();
  }
};

}  // namespace detail

template <detail::Record T>
struct Form<T> {
  static void Read(const Value& value, T& target, const Mapper& mapper) {
    detail::ReadRecord(value, &target, detail::Fields<T>, mapper);
  }
  static void Write(const T& source, Writer& writer, const Mapper& mapper) {
    detail::WriteRecord(&source, writer, detail::Fields<T>, mapper);
  }
};

template <>
struct Form<Value> {
  static void Read(const Value& value, Value& target, const Mapper&) { target = value; }
  static void Write(const Value& source, Writer& writer, const Mapper&) { writer.Tree(source); }
};

template <>
struct Form<bool> {
  static void Read(const Value& value, bool& target, const Mapper&) { target = value.AsBool(); }
  static void Write(bool source, Writer& writer, const Mapper&) { writer.Bool(source); }
};

template <std::signed_integral T>
struct Form<T> {
  static void Read(const Value& value, T& target, const Mapper&) {
    if (!std::in_range<T>(value.AsInteger())) detail::ThrowOutOfRange(value);
    target = static_cast<T>(value.AsInteger());
  }
  static void Write(T source, Writer& writer, const Mapper&) { writer.Integer(source); }
};

template <std::unsigned_integral T>
struct Form<T> {
  static void Read(const Value& value, T& target, const Mapper&) {
    if (!std::in_range<T>(value.AsUnsigned())) detail::ThrowOutOfRange(value);
    target = static_cast<T>(value.AsUnsigned());
  }
  static void Write(T source, Writer& writer, const Mapper&) { writer.Unsigned(source); }
};

template <std::floating_point T>
struct Form<T> {
  static void Read(const Value& value, T& target, const Mapper&) {
    const double real = value.AsReal();
    if (real < std::numeric_limits<T>::lowest() || real > std::numeric_limits<T>::max()) detail::ThrowOutOfRange(value);
    target = static_cast<T>(real);
  }
  static void Write(T source, Writer& writer, const Mapper&) { writer.Real(source); }
};

template <>
struct Form<std::string> {
  static void Read(const Value& value, std::string& target, const Mapper&) {
    target = value.IsNull() ? std::string_view() : value.AsString();
  }
  static void Write(const std::string& source, Writer& writer, const Mapper&) { writer.String(source); }
};

// Written as its number. Read from any number or, when it is described, from the name of a member.
template <detail::Enumeration T>
struct Form<T> {
  using Number = std::underlying_type_t<T>;

  static void Read(const Value& value, T& target, const Mapper& mapper) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      if (value.IsString()) {
        if (boost::describe::enum_from_string(value.AsString().c_str(), target)) return;
        throw Error("no member is named " + value.AsString());
      }
    }
    target = static_cast<T>(FromValue<Number>(value, mapper));
  }
  static void Write(T source, Writer& writer, const Mapper& mapper) {
    mapper.Write(static_cast<Number>(source), writer);
  }
};

template <class T>
struct Form<std::optional<T>> : detail::NullableForm<std::optional<T>, T> {};
template <class T>
struct Form<std::shared_ptr<T>> : detail::NullableForm<std::shared_ptr<T>, T> {};
template <class T>
struct Form<std::unique_ptr<T>> : detail::NullableForm<std::unique_ptr<T>, T> {};

template <class T>
struct Form<std::vector<T>> {
  static void Read(const Value& value, std::vector<T>& target, const Mapper& mapper) {
    target.clear();
    if (value.IsNull()) return;
    target.reserve(value.AsArray().size());
    for (const Value& element : value.AsArray()) {
      try {
        target.push_back(FromValue<T>(element, mapper));
      } catch (const Error& error) {
        throw error.InElement(target.size());
      }
    }
  }
  static void Write(const std::vector<T>& source, Writer& writer, const Mapper& mapper) {
    writer.BeginArray();
    for (const T& element : source) mapper.Write(element, writer);
    writer.EndArray();
  }
};

// An object. A key that is no text stands as its own JSON: {"12": ...}.
template <detail::Map T>
struct Form<T> {
  using Key = typename T::key_type;

  static void Read(const Value& value, T& target, const Mapper& mapper) {
    target.clear();
    if (value.IsNull()) return;
    for (const auto& [name, member] : value.AsObject()) {
      try {
        const Value key = std::same_as<Key, std::string> ? Value(name) : Value::Parse(name);
        target[FromValue<Key>(key, mapper)] = FromValue<typename T::mapped_type>(member, mapper);
      } catch (const Error& error) {
        throw error.InMember(name);
      }
    }
  }
  static void Write(const T& source, Writer& writer, const Mapper& mapper) {
    writer.BeginObject();
    for (const auto& [key, member] : source) {
      if constexpr (std::same_as<Key, std::string>) {
        writer.Key(key);
      } else {
        writer.Key(ToJson(key, mapper));
      }
      mapper.Write(member, writer);
    }
    writer.EndObject();
  }
};

}  // namespace Corvane::Json
