#pragma once

#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/particle_style.h"

namespace engine {

// One value inside a template file. Reading it as something that it is not raises, and names its place.
class TemplateValue {
 public:
  // Calls `read` with the whole file.
  static void Parse(std::string_view text, AssetSource& source, const std::function<void(const TemplateValue&)>& read);

  [[noreturn]] void Fail(std::string_view problem) const;

  // Of an object.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;
  std::optional<TemplateValue> Find(const std::string& key) const;
  std::vector<std::pair<std::string, TemplateValue>> Members() const;
  // Of a list.
  std::vector<TemplateValue> Items(std::size_t atLeast = 0, std::size_t atMost = SIZE_MAX) const;

  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(float& value) const;
  void Read(std::string& value) const;
  void Read(Vec2& value) const;
  void Read(FloatRange& value) const;
  void Read(Color& value) const;
  void Read(Easing& value) const;
  void Read(SpritePtr& value) const;
  Vec2 AsScale() const;  // A number stands for both axes.

  template <class T>
  void Read(std::vector<T>& values) const {
    for (const TemplateValue& item : Items()) values.push_back(item.As<T>());
  }
  template <class T>
  void Read(KeyedCurve<T>& curve) const {
    curve = AsCurve<T>(&TemplateValue::As<T>);
  }
  template <class T>
  KeyedCurve<T> AsCurve(T (TemplateValue::*readValue)() const) const;

  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }
  // Leaves `value` alone when the object has no such key.
  template <class T>
  void ReadIfThere(const std::string& key, T& value) const {
    if (const auto member = Find(key)) member->Read(value);
  }

 private:
  TemplateValue(const nlohmann::json& json, std::string place, AssetSource& source)
      : json_(&json), place_(std::move(place)), source_(&source) {}

  const nlohmann::json* json_;
  std::string place_;
  AssetSource* source_;
};

template <class T>
KeyedCurve<T> TemplateValue::AsCurve(T (TemplateValue::*readValue)() const) const {
  KeyedCurve<T> curve;
  for (const TemplateValue& key : Items(1)) {
    const std::vector<TemplateValue> parts = key.Items(2, 3);
    const auto time = parts[0].As<float>();
    if (time < curve.EndTime()) key.Fail("keys go in order of time, from 0");
    curve.Add({time, (parts[1].*readValue)(), parts.size() > 2 ? parts[2].As<Easing>() : Easing::Linear});
  }
  return curve;
}

}  // namespace engine
