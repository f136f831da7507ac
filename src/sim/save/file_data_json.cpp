#include "framework/json/json.h"
#include "sim/save/file_data.h"

using namespace Corvane;

template <class Row, auto Key>
struct Json::Form<KeyedRows<Row, Key>> {
  static void Read(const Value& value, KeyedRows<Row, Key>& target, const Mapper& mapper) {
    target = KeyedRows<Row, Key>(FromValue<std::vector<Row>>(value, mapper));
  }
  static void Write(const KeyedRows<Row, Key>& source, Writer& writer, const Mapper& mapper) {
    mapper.Write(source.Rows(), writer);
  }
};

FileData FileData::FromJson(std::string_view text) {
  auto record = Json::FromJson<FileData>(text);
  for (const std::int64_t time : record.EveryLookAdGetDiamondTimes) {
    record.adAwardTimes_.push_back(StoredDate::FromBinary(time));
  }
  return record;
}

std::string FileData::ToJson() const { return Json::ToJson(*this); }
