/*
 * Moves BigFloat in and out of std::any, with the type list in CanConvertFrom as the gate for both
 * directions; a type outside that list goes to the base TypeConverter.
 */
#include "framework/numbers/big_float_converter.h"

#include "framework/numbers/big_float.h"

namespace Corvane {

bool BigFloatTypeConverter::CanConvertFrom(std::type_index type) const {
  return type == typeid(std::string) || type == typeid(short) || type == typeid(int) || type == typeid(std::int64_t) ||
         type == typeid(float) || type == typeid(double);
}

std::any BigFloatTypeConverter::ConvertFrom(const std::any& value) const {
  if (!CanConvertFrom(value.type())) return TypeConverter::ConvertFrom(value);
  if (const auto* text = std::any_cast<std::string>(&value)) return BigFloat::Parse(*text);
  const bool isReal = value.type() == typeid(float) || value.type() == typeid(double);
  if (isReal) return BigFloat(Corvanes::ChangeType(value, 0.0));
  // Whole numbers avoid the double path because a double is exact only up to 2^53:
  // 9007199254740993 would arrive as 9007199254740992.
  return BigFloat(Corvanes::ChangeType(value, std::int64_t{0}));
}

std::any BigFloatTypeConverter::ConvertTo(const std::any& value, std::type_index destinationType) const {
  if (!CanConvertTo(destinationType)) return TypeConverter::ConvertTo(value, destinationType);
  // Raises std::bad_any_cast when the value holds anything but a BigFloat.
  const auto& number = std::any_cast<const BigFloat&>(value);
  // Narrowed by way of int, so a number beyond the range of short wraps: 70000 gives 4464.
  if (destinationType == typeid(short)) return static_cast<short>(static_cast<int>(number));
  if (destinationType == typeid(int)) return static_cast<int>(number);
  if (destinationType == typeid(std::int64_t)) return static_cast<std::int64_t>(number);
  return number.ToType(destinationType);
}

}  // namespace Corvane
