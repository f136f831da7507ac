/*
 * Defines what a cell can hold: a key, by which an add-on finds the value, and a payload of any
 * type. The ready-made kinds differ only in their key and in what they put into the payload. That
 * type is an unwritten contract with the add-on of the same key, which casts to exactly it and
 * otherwise finds nothing. Values are held by shared pointer, so one may sit in several cells.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/graphics/texture.h"

namespace engine {
// Declared only: a shared_ptr can hold an incomplete type, which spares users of this header the
// template's own.
class ObjectTemplate;
}

namespace Corvane::SlotMachine {

// One thing that a cell holds. The add-on of the cell template that knows its key shows it.
class ISlotMachineElementValue {
 public:
  virtual ~ISlotMachineElementValue() = default;

  virtual std::string_view Key() const = 0;
  virtual const std::any& Value() const = 0;
  virtual bool Once() const = 0;  // For the owner's use; the machine ignores it.
};

using ValuePtr = std::shared_ptr<ISlotMachineElementValue>;

namespace OtherElementValueComponent {

// What the five ready-made kinds share. Writing the payload redraws nothing; Element::ChangeValue does.
class StoredValue : public ISlotMachineElementValue {
 public:
  std::string_view Key() const override { return key_; }
  const std::any& Value() const override { return value_; }
  bool Once() const override { return false; }
  // Keep the kind's payload type: a string literal given to a Msg value is stored as const char*,
  // which its add-on does not read as std::string.
  void SetValue(std::any value) { value_ = std::move(value); }

 protected:
  StoredValue(std::string_view key, std::any value) : key_(key), value_(std::move(value)) {}

 private:
  // A view, not a copy: the text behind it must outlive the value, as the static KEY constants do.
  std::string_view key_;
  std::any value_;
};

class BoxSlotMachineElementValue : public StoredValue {
 public:
  static constexpr std::string_view KEY = "Box";
  using Look = std::pair<engine::SpritePtr, engine::Color>;

  BoxSlotMachineElementValue(engine::SpritePtr boxSprite, engine::Color color)
      : StoredValue(KEY, Look(std::move(boxSprite), color)) {}
};

class CountSlotMachineElementValue : public StoredValue {
 public:
  static constexpr std::string_view KEY = "Count";

  // Zero and negative counts are stored as an empty payload; the value still exists under its key,
  // but its label is hidden.
  explicit CountSlotMachineElementValue(int count) : StoredValue(KEY, count > 0 ? std::any(count) : std::any()) {}
};

class IconSlotMachineElementValue : public StoredValue {
 public:
  static constexpr std::string_view KEY = "Icon";

  explicit IconSlotMachineElementValue(engine::SpritePtr icon) : StoredValue(KEY, std::move(icon)) {}
};

class MsgSlotMachineElementValue : public StoredValue {
 public:
  static constexpr std::string_view KEY = "Msg";

  explicit MsgSlotMachineElementValue(std::string msg) : StoredValue(KEY, std::move(msg)) {}
};

class PlayEffectSlotMachineElementValue : public StoredValue {
 public:
  static constexpr std::string_view KEY = "PlayEffect";
  using Effect = std::shared_ptr<engine::ObjectTemplate>;

  // Holds the template, not a running effect; the add-on makes a new copy from it at each showing.
  explicit PlayEffectSlotMachineElementValue(Effect psObj) : StoredValue(KEY, std::move(psObj)) {}
};

}  // namespace OtherElementValueComponent
}  // namespace Corvane::SlotMachine
