/*
 * Gives the default answers of a converter, which a derived class overrides for the types it
 * handles.
 */
#include "framework/tools/type_converter.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>
#include <string>

#include "framework/tools/change_type.h"

namespace Corvane {

bool TypeConverter::CanConvertFrom(std::type_index) const { return false; }
// Must agree with ConvertTo below: a type accepted here and not handled there raises.
bool TypeConverter::CanConvertTo(std::type_index type) const { return type == typeid(std::string); }

std::any TypeConverter::ConvertFrom(const std::any& value) const {
  // An empty std::any reports its type as void, so the message still names one.
  throw std::invalid_argument("cannot convert from " + boost::core::demangle(value.type().name()));
}

std::any TypeConverter::ConvertTo(const std::any& value, std::type_index destinationType) const {
  if (destinationType == typeid(std::string)) return Corvanes::ChangeType(value, std::string());
  throw std::invalid_argument("cannot convert to " + boost::core::demangle(destinationType.name()));
}

}  // namespace Corvane
