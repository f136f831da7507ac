/*
 * Turns well-formed test input into spoilt input, with every choice drawn from the Random passed
 * in. Bytes works on raw bytes, while Text and Numbers convert to UTF-16, edit there and convert
 * back. Json parses its input, has a Spoiler rebuild the tree with strings going through Text, and
 * writes it out again; now and then it hands the unparsed input to Bytes instead. The order of the
 * draws decides the outcome, so adding or moving one changes what a given seed yields.
 */
#include "app/mutations.h"

#include <array>
#include <limits>

#include "app/trials.h"
#include "engine/core/utf.h"
#include "framework/json/value.h"

namespace test::Mutate {

using namespace engine;
using Corvane::Json::Value;

namespace {

constexpr std::array<std::int64_t, 14> Extremes{0,
                                                -1,
                                                1,
                                                2,
                                                7,
                                                12,
                                                28,
                                                201,
                                                310,
                                                399,
                                                100000,
                                                -100000,
                                                std::numeric_limits<int>::max(),
                                                std::numeric_limits<int>::min()};

// The null character needs its explicit length of 1, since a view built from the bare literal
// would end before it and be empty.
constexpr std::array<std::string_view, 62> Pieces{"^",
                                                  "^^",
                                                  ";",
                                                  "=",
                                                  ",",
                                                  "|",
                                                  "&",
                                                  "(",
                                                  ")",
                                                  "[",
                                                  "]",
                                                  "[]",
                                                  "[12]+",
                                                  "[8]=",
                                                  "[15]",
                                                  "*",
                                                  "/0",
                                                  "-",
                                                  ".",
                                                  "!",
                                                  "$",
                                                  "{",
                                                  "}",
                                                  "{0}",
                                                  "${[4]}",
                                                  "Set[",
                                                  "Random[9,-9]",
                                                  "99999999999999999999",
                                                  "1e39",
                                                  "nan",
                                                  "\n",
                                                  "\r\n",
                                                  " ",
                                                  "../",
                                                  "/",
                                                  "\\",
                                                  "%",
                                                  std::string_view("\0", 1),
                                                  "😀",
                                                  "\u202E",
                                                  "\u0301",
                                                  "，",
                                                  "」",
                                                  "//[DENG]",
                                                  "<",
                                                  ">",
                                                  "</",
                                                  "<b>",
                                                  "</b>",
                                                  "<i>",
                                                  "<color=#f00>",
                                                  "<color=>",
                                                  "</color>",
                                                  "<size=2147483647>",
                                                  "<size=-3>",
                                                  "<size=0.001>",
                                                  "</size>",
                                                  "<a href=x>",
                                                  "</a>",
                                                  "<image=t.1 width=1e30 height=-1/>",
                                                  "<image=url:x />",
                                                  "<quad/>"};

// Gives 0 to size inclusive, as Int leaves out its upper bound. The end is still a valid place for
// insert, erase and substr, which throw beyond it.
int PlaceIn(std::size_t size, Random& random) { return random.Int(0, static_cast<int>(size) + 1); }

template <class Unit>
void CutOrRepeat(std::basic_string<Unit>& text, Random& random) {
  // The length is 1 to 11 units and may reach past the end, where erase and substr stop by
  // themselves.
  const int at = PlaceIn(text.size(), random), length = random.Int(1, 12);
  if (OnceIn(2, random)) return void(text.erase(at, length));
  const std::basic_string<Unit> stretch = text.substr(at, length);
  // One time in four the stretch goes in 200 times, so 11 units grow the text by 2200.
  for (int times = OnceIn(4, random) ? 200 : 1; times > 0; --times) text.insert(at, stretch);
}

void ReplaceANumber(std::u16string& text, Random& random) {
  constexpr std::u16string_view Digits = u"0123456789";
  // If no digit follows the random place, the search starts again from the front, so a lone number
  // is found from anywhere.
  std::size_t begin = text.find_first_of(Digits, PlaceIn(text.size(), random));
  if (begin == text.npos) begin = text.find_first_of(Digits);
  if (begin == text.npos) return;
  // The search gives npos when the digits run to the end, hence the bound. As the random place may
  // lie inside a number, the loop then walks back over digits and minus signs: in a-12b, a search
  // from the 2 gives begin 3 and end 4, begin moves to 1, and -12 is replaced whole.
  const std::size_t end = std::min(text.find_first_not_of(Digits, begin), text.size());
  while (begin > 0 && (text[begin - 1] == u'-' || Digits.find(text[begin - 1]) != Digits.npos)) --begin;
  text.replace(begin, end - begin, ToUtf16(std::to_string(OneOf(Extremes, random))));
}

// One walk over a JSON tree.
struct Spoiler {
  // Containers are rebuilt through SpoilEach and leaves are changed here. A swap for a stranger
  // replaces a whole subtree; with oneIn at 10 it strikes about one value in 40, and only if
  // changesTypes is set.
  Value Spoil(const Value& value) {
    if (OnceIn(oneIn, random) && changesTypes && OnceIn(4, random)) {
      constexpr std::array Strangers{"null", "true", "1.5", "18446744073709551615", "\"x\"", "[]", "[null]", "{}"};
      return Value::Parse(OneOf(Strangers, random));
    }
    if (value.IsArray()) return Value(SpoilEach(value.AsArray()));
    if (value.IsObject()) return Value(SpoilEach(value.AsObject()));
    if (!OnceIn(oneIn, random)) return value;
    if (value.IsString()) return Value(OnceIn(8, random) ? "" : Text(value.AsString(), random));
    return value.IsBool() ? Value(!value.AsBool()) : Value(OneOf(Extremes, random));
  }

  // Lets SpoilEach treat object members like array items. The key is kept, so a member that comes
  // twice yields a duplicate key.
  Value::Object::value_type Spoil(const Value::Object::value_type& member) {
    return {member.first, Spoil(member.second)};
  }

  // Some go missing and some come twice.
  template <class Item>
  std::vector<Item> SpoilEach(const std::vector<Item>& items) {
    std::vector<Item> spoilt;
    for (const Item& item : items) {
      // Int gives 0 or 1 here, so with oneIn at 10 about one item in 80 is dropped and one in 80
      // doubled. Each copy is spoilt by its own call, so the two can differ.
      const int copies = OnceIn(4 * oneIn, random) ? 2 * random.Int(0, 2) : 1;
      for (int i = 0; i < copies; ++i) spoilt.push_back(Spoil(item));
    }
    return spoilt;
  }

  // Json fills these fields by position, so their order matters.
  Random& random;
  int oneIn;
  bool changesTypes;
};

}  // namespace

std::string Bytes(std::string bytes, Random& random) {
  if (OnceIn(6, random)) return bytes.substr(0, PlaceIn(bytes.size(), random));
  if (OnceIn(3, random)) CutOrRepeat(bytes, random);
  // An empty string, given or left by the cut, has no byte to flip, and its size less one would
  // wrap round.
  for (int flips = random.Int(1, 6); flips > 0 && !bytes.empty(); --flips) {
    bytes[PlaceIn(bytes.size() - 1, random)] ^= static_cast<char>(1 << random.Int(0, 8));
  }
  return bytes;
}

// The place is drawn anew each round, so one number can be hit twice and count is only an upper
// limit.
std::string Numbers(std::string text, int count, Random& random) {
  std::u16string units = ToUtf16(text);
  for (int i = 0; i < count; ++i) ReplaceANumber(units, random);
  return ToUtf8(units);
}

std::string Text(std::string text, Random& random) {
  std::u16string units = ToUtf16(text);
  for (int edits = random.Int(1, 4); edits > 0; --edits) {
    if (OnceIn(3, random)) {
      ReplaceANumber(units, random);
    } else if (OnceIn(3, random)) {
      CutOrRepeat(units, random);
    } else {
      const int at = PlaceIn(units.size(), random);
      units.insert(at, ToUtf16(OneOf(Pieces, random)));
    }
  }
  return ToUtf8(units);
}

std::string Json(const std::string& json, int oneIn, Random& random) {
  if (OnceIn(12, random)) return Bytes(json, random);
  return Spoiler{random, oneIn, OnceIn(8, random)}.Spoil(Value::Parse(json)).ToText();
}

}  // namespace test::Mutate
