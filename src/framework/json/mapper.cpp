/*
 * Runs the converters registered for a type on behalf of Read and Write, which turn to the type's
 * Form when the lookup here returns false.
 */
#include "framework/json/mapper.h"

#include <boost/core/demangle.hpp>

namespace Corvane::Json {

bool Mapper::TryImport(std::type_index type, const Value& value, void* target) const {
  const auto found = importers_.find(type);
  if (found == importers_.end()) return false;
  try {
    found->second(value, target);
  } catch (const Error&) {
    // An Error passes unchanged and keeps its path; the handler below would reduce it to its
    // message.
    throw;
  } catch (const std::exception& error) {
    throw Error(error.what());
  }
  return true;
}

bool Mapper::TryExport(std::type_index type, const void* source, Writer& writer) const {
  const auto found = exporters_.find(type);
  if (found == exporters_.end()) return false;
  found->second(source, writer);
  return true;
}

void Mapper::ThrowNoForm(std::type_index type) {
  throw Error("no JSON form is known for " + boost::core::demangle(type.name()));
}

}  // namespace Corvane::Json
