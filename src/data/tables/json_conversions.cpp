#include "data/tables/json_conversions.h"

#include "engine/core/math.h"
#include "framework/json/json.h"
#include "framework/numbers/big_float.h"

namespace Corvane::Data {
namespace {

BigInteger WholeNumber(const Json::Value& value) {
  if (const auto* large = std::get_if<std::uint64_t>(&value.Raw())) return *large;
  return value.AsInteger();
}

}  // namespace

// Floats need no conversion of their own: the mapper narrows and writes them as they are.
JsonConversions::JsonConversions() {
  RegisterBigInteger();
  RegisterBigFloat();
  RegisterVector2();
}

void JsonConversions::RegisterBigInteger() {
  mapper.RegisterImporter<BigInteger>([](const Json::Value& value) {
    if (value.IsString()) return ParseBigInteger(value.AsString());
    return value.IsReal() ? TruncateToBigInteger(value.AsReal()) : WholeNumber(value);
  });
  mapper.RegisterExporter<BigInteger>(
      [](const BigInteger& number, Json::Writer& writer) { writer.String(number.str()); });
}

void JsonConversions::RegisterBigFloat() {
  mapper.RegisterImporter<BigFloat>([](const Json::Value& value) {
    if (value.IsString()) return BigFloat::Parse(value.AsString());
    return value.IsReal() ? BigFloat(value.AsReal()) : BigFloat(WholeNumber(value));
  });
  mapper.RegisterExporter<BigFloat>([](const BigFloat& number, Json::Writer& writer) {
    writer.BeginObject().Key("_i").String(number._i.str()).Key("_f").String(number._f.str());
    writer.Key("_p").Integer(number._p).EndObject();
  });
}

void JsonConversions::RegisterVector2() {
  mapper.RegisterExporter<engine::Vec2>([](const engine::Vec2& vector, Json::Writer& writer) {
    writer.BeginObject().Key("x").Real(vector.x).Key("y").Real(vector.y).EndObject();
  });
}

void JsonConversions::RegisterVector2Int() {
  mapper.RegisterExporter<glm::ivec2>([](const glm::ivec2& vector, Json::Writer& writer) {
    writer.BeginObject().Key("x").Integer(vector.x).Key("y").Integer(vector.y).EndObject();
  });
}

}  // namespace Corvane::Data
