#include "framework/json/json.h"

#include <algorithm>

namespace Corvane::Json::detail {

void ReadRecord(const Value& value, void* record, std::span<const Field> fields, const Mapper& mapper) {
  for (const auto& [name, member] : value.AsObject()) {
    const auto field = std::ranges::find(fields, name, &Field::name);
    if (field == fields.end()) continue;
    try {
      field->read(member, record, mapper);
    } catch (const Error& error) {
      throw error.InMember(name);
    }
  }
}

void WriteRecord(const void* record, Writer& writer, std::span<const Field> fields, const Mapper& mapper) {
  writer.BeginObject();
  for (const Field& field : fields) field.write(record, writer.Key(field.name), mapper);
  writer.EndObject();
}

void ThrowOutOfRange(const Value& number) { throw Error(number.ToText() + " is out of range"); }

}  // namespace Corvane::Json::detail
