#pragma once

#include <any>
#include <typeindex>

namespace Corvane {

// Converts one type from and to others. By itself it converts from nothing, and only to text. A conversion that is
// not offered raises std::invalid_argument.
class TypeConverter {
 public:
  virtual ~TypeConverter() = default;

  virtual bool CanConvertFrom(std::type_index sourceType) const;
  virtual bool CanConvertTo(std::type_index destinationType) const;
  virtual std::any ConvertFrom(const std::any& value) const;
  virtual std::any ConvertTo(const std::any& value, std::type_index destinationType) const;
};

}  // namespace Corvane
