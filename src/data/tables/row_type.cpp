#include "data/tables/row_type.h"

#include <algorithm>
#include <boost/core/demangle.hpp>

namespace Corvane::Data {

const RowField* RowType::Field(std::string_view fieldName) const {
  const auto found = std::ranges::find(fields, fieldName, &RowField::name);
  return found == fields.end() ? nullptr : &*found;
}

std::string ShortNameOf(const std::type_info& type) {
  const std::string name = boost::core::demangle(type.name());
  const std::size_t colon = name.rfind(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

const RowType* RowTypes::Find(const std::string& name) const {
  const auto found = types_.find(name);
  return found == types_.end() ? nullptr : &found->second;
}

}  // namespace Corvane::Data
