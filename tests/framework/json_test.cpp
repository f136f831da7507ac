/*
 * Reads text into described structs, writes it back, and pins what the reader refuses and why.
 * FromJson fills a Record by way of the BOOST_DESCRIBE lists below and ToJson writes those fields
 * out again, while Value::Parse keeps the same text as an untyped tree. Fields are matched by
 * name, so renaming a described member changes the text.
 */
#include "framework/json/json.h"

#include <gmock/gmock.h>

#include "engine/core/ordered_map.h"

namespace Corvane::Json {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Side { Home, Away };
BOOST_DESCRIBE_ENUM(Side, Home, Away)

struct Named {
  std::string Name = "none";
};
BOOST_DESCRIBE_STRUCT(Named, (), (Name))

struct Record : Named {
  struct Half {
    Side Where = Side::Home;
    int Rounds = 7;
    BOOST_DESCRIBE_CLASS(Half, (), (Where, Rounds), (), ())
  };

  std::int64_t Time = 0;
  float Rate = 0;
  bool Seen = false;
  std::optional<std::string> Note;
  std::vector<Half> Halves;
  engine::OrderedMap<int, std::string> Names;
  // Left out of the describe list below; adding it there would put it in the text and break the
  // exact comparison in the first test.
  int notStored = 0;
};
BOOST_DESCRIBE_STRUCT(Record, (Named), (Time, Rate, Seen, Note, Halves, Names))

TEST(Json, ARecordComesBackCompactAndInFieldOrder) {
  // Names must keep 9 before 1, as it was read, and the float Rate must come out as 0.1 with no
  // further digits.
  const std::string text = R"({"Name":"大姑\n\"","Time":-8584040440854775808,"Rate":0.1,"Seen":true,"Note":null,)"
                           R"("Halves":[{"Where":1,"Rounds":2}],"Names":{"9":"b","1":"a"}})";
  EXPECT_EQ(ToJson(FromJson<Record>(text)), text);
  EXPECT_EQ(Value::Parse(text).ToText(), text);
}

TEST(Json, ReadingKeepsDefaultsAndSkipsWhatItDoesNotKnow) {
  // The leading byte order mark is passed over, and name does not match Name, so the default
  // stays.
  const auto record = FromJson<Record>(
      "\xEF\xBB\xBF"
      R"({"name":1,"Rate":2,"Halves":[{"Where":"Away"}],"Names":null})");
  EXPECT_EQ(record.Name, "none");
  EXPECT_EQ(record.Rate, 2);
  EXPECT_EQ(record.Halves.at(0).Where, Side::Away);
  EXPECT_EQ(record.Halves.at(0).Rounds, 7);
  EXPECT_FALSE(FromJson<std::optional<Record>>("null"));
}

TEST(Json, AnErrorSaysWhereAndWhy) {
  // 2147483648 is one more than a 32-bit int holds, and 1e300 is beyond the float Rate.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"Halves":[{},{"Rounds":"3"}]})", "Halves[1].Rounds: expected an integer, found a text"},
      {R"({"Halves":[{"Rounds":2147483648}]})", "2147483648 is out of range"},
      {R"({"Halves":[{"Where":"Moon"}]})", "no member is named Moon"},
      {R"({"Rate":1e300})", "Rate: 1e+300 is out of range"},
      {R"({"Time":1.5})", "found a real number"},
      {"null", "expected an object"},
      {"{} x", "parse error"},
      {"", "parse error"},
      {std::string(100'000, '['), "nested too deeply"},
  };
  for (const auto& [text, reason] : cases) {
    EXPECT_THAT([&] { FromJson<Record>(text); }, ThrowsMessage<Error>(HasSubstr(reason)));
  }
}

TEST(Json, AValueNestedTooDeeplyCanBecomeNullAndCostOnlyItself) {
  const auto deep = [](int depth) { return std::string(depth, '[') + R"({"x":1})" + std::string(depth, ']'); };
  const std::string text = R"({"a":1,"b":)" + deep(500) + R"(,"c":[)" + deep(100'000) + R"(,2]})";
  EXPECT_THAT([&] { Value::Parse(text); }, ThrowsMessage<Error>(HasSubstr("nested too deeply")));

  const Value read = Value::Parse(text, Value::TooDeep::BecomesNull);
  EXPECT_EQ(read.At("a").AsInteger(), 1);
  EXPECT_EQ(read.At("c").AsArray().at(1).AsInteger(), 2);
  const Value* inner = &read.At("b");
  int depth = 1;
  // The outer object is level 1 and each array adds one, so 200 means that the object and 199
  // arrays were kept and the next level became null.
  for (; inner->IsArray(); ++depth) inner = &inner->AsArray().at(0);
  EXPECT_TRUE(inner->IsNull());
  EXPECT_EQ(depth, 200);
  // BecomesNull forgives depth but not bad syntax: these brackets are not closed.
  EXPECT_THAT([] { Value::Parse(std::string(100'000, '['), Value::TooDeep::BecomesNull); },
              ThrowsMessage<Error>(HasSubstr("parse error")));
}

TEST(Json, RegisteredConversionsHoldForTheirMapperOnly) {
  struct Opaque {
    std::string text;
  };
  Mapper mapper;
  mapper.RegisterImporter<Opaque>([](const Value& value) { return Opaque{value.ToText()}; });
  mapper.RegisterExporter<Opaque>([](const Opaque& opaque, Writer& writer) { writer.String(opaque.text); });
  EXPECT_EQ(ToJson(FromJson<std::vector<Opaque>>("[1,true]", mapper), mapper), R"(["1","true"])");
  EXPECT_THROW(FromJson<std::vector<Opaque>>("[1]"), Error);
}

}  // namespace
}  // namespace Corvane::Json
