#include "data/tables/t_converter.h"

#include "engine/core/engine.h"
#include "framework/numbers/big_float.h"
#include "framework/numbers/big_float_converter.h"
#include "framework/tools/change_type.h"

TConverter::Converters& TConverter::Registered() {
  struct Registry {
    Registry() { converters[typeid(Corvane::BigFloat)] = std::make_unique<Corvane::BigFloatTypeConverter>(); }
    Converters converters;
  };
  return engine::Slot<Registry>().converters;
}

std::any TConverter::ChangeType(const std::any& value, std::type_index t) {
  const auto found = Registered().find(t);
  return found == Registered().end() ? Corvane::Corvanes::Convert(value, t) : found->second->ConvertFrom(value);
}
