/*
 * Reads JSON as typed values and raises an error that names the place when something does not fit.
 * Parse owns the document and lends it to a callback; each TemplateValue points into it and
 * carries its path from the root. Find, Members and Items step inward and extend that path, and
 * the Read overloads check the type before they convert.
 */
#include "engine/templates/template_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

constexpr int MaxDepth = 64;
constexpr double MaxNumber = 1e6;  // Far beyond any canvas, and small enough that arithmetic on it stays finite.
// The order must match the values of Easing, since Read casts the index of the name: "linear" is 0
// and "step" is 5.
constexpr std::array<std::string_view, 6> EasingNames{"linear", "smooth", "in", "out", "overshoot", "step"};

}  // namespace

void TemplateValue::Parse(std::string_view text, AssetSource& source,
                          const std::function<void(const TemplateValue&)>& read) {
  const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    // Raised during parsing, before any reader that calls itself for nested values sees the
    // document.
    if (depth > MaxDepth) throw std::runtime_error("the template is nested too deeply");
    return true;
  };
  const auto json = nlohmann::json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  // The document lives only until this returns, so `read` must not keep a TemplateValue.
  read(TemplateValue(json, "", source));
}

void TemplateValue::Fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("at {}: {}", place_.empty() ? "/" : place_, problem));
}

void TemplateValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
  // Members also fails when the value is not an object, so this checks the kind of value too. The
  // error names the place of the unknown key, not that of the object around it.
  for (const auto& [key, value] : Members()) {
    if (std::ranges::find(keys, key) == keys.end()) value.Fail("unknown key");
  }
}

std::optional<TemplateValue> TemplateValue::Find(const std::string& key) const {
  // On a value that is not an object this finds nothing and does not raise.
  const auto found = json_->find(key);
  if (found == json_->end()) return std::nullopt;
  // Places grow like "/children/0/image".
  return TemplateValue(*found, place_ + "/" + key, *source_);
}

std::vector<std::pair<std::string, TemplateValue>> TemplateValue::Members() const {
  if (!json_->is_object()) Fail("expected an object");
  std::vector<std::pair<std::string, TemplateValue>> members;
  for (const auto& member : json_->items()) members.emplace_back(member.key(), *Find(member.key()));
  return members;
}

std::vector<TemplateValue> TemplateValue::Items(std::size_t atLeast, std::size_t atMost) const {
  if (!json_->is_array()) Fail("expected a list");
  if (json_->size() < atLeast) Fail("the list is too short");
  if (json_->size() > atMost) Fail("the list is too long");
  std::vector<TemplateValue> items;
  for (const nlohmann::json& item : *json_)
    items.push_back({item, fmt::format("{}/{}", place_, items.size()), *source_});
  return items;
}

void TemplateValue::Read(bool& value) const {
  if (!json_->is_boolean()) Fail("expected true or false");
  value = json_->get<bool>();
}

void TemplateValue::Read(int& value) const {
  if (!json_->is_number_integer()) Fail("expected a whole number");
  // Going through float applies the limit of MaxNumber. Whole numbers up to 1,000,000 fit a float
  // exactly, so nothing is rounded.
  value = TruncateToInt(As<float>());
}

void TemplateValue::Read(float& value) const {
  if (!json_->is_number()) Fail("expected a number");
  // Compared as a double, before the narrowing to float.
  if (std::abs(json_->get<double>()) > MaxNumber) Fail("the number is too large");
  value = json_->get<float>();
}

void TemplateValue::Read(std::string& value) const {
  if (!json_->is_string()) Fail("expected a text");
  value = json_->get<std::string>();
}

void TemplateValue::Read(Vec2& value) const {
  const std::vector<TemplateValue> pair = Items(2, 2);
  value = {pair[0].As<float>(), pair[1].As<float>()};
}

Vec2 TemplateValue::AsScale() const { return json_->is_array() ? As<Vec2>() : Vec2(As<float>()); }

void TemplateValue::Read(FloatRange& value) const {
  // A single number gives a range with equal ends: 3 becomes 3 to 3, while [1, 3] stays as it is.
  const Vec2 ends = AsScale();
  value = {ends[0], ends[1]};
}

void TemplateValue::Read(Color& value) const {
  const std::optional<Color> color = Color::Parse(As<std::string>());
  if (!color) Fail("expected a colour");
  value = *color;
}

void TemplateValue::Read(Easing& value) const {
  const auto found = std::ranges::find(EasingNames, As<std::string>());
  if (found == EasingNames.end()) Fail("unknown easing");
  value = static_cast<Easing>(found - EasingNames.begin());
}

void TemplateValue::Read(SpritePtr& value) const {
  const auto name = As<std::string>();
  value = source_->Resolve<Sprite>(name);
  // A missing sprite fails here, so a reader does not get a null one.
  if (!value) Fail(fmt::format("there is no sprite \"{}\"", name));
}

}  // namespace engine
