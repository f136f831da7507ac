#pragma once

#include "framework/tools/type_converter.h"

namespace Corvane {

// Converts BigFloat from and to text, short, int, 64-bit integer, float and double.
class BigFloatTypeConverter : public TypeConverter {
 public:
  bool CanConvertFrom(std::type_index sourceType) const override;
  bool CanConvertTo(std::type_index destinationType) const override { return CanConvertFrom(destinationType); }
  std::any ConvertFrom(const std::any& value) const override;
  std::any ConvertTo(const std::any& value, std::type_index destinationType) const override;
};

}  // namespace Corvane
