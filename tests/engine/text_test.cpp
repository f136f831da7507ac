#include "engine/ui/text.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <iterator>
#include <set>

#include <utf8.h>

#include "engine/core/utf.h"
#include "engine/graphics/screen.h"
#include "engine/ui/shadow.h"
#include "support/pictures.h"
#include "support/shell.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr float Size = 20;
constexpr float Line = Size * TextStyle::LineHeight;

class TextTest : public test::EngineTest {
 protected:
  Text& Add(std::string content, Vec2 size, TextStyle style = {.size = Size}) {
    Node& node = canvas.AddChild();
    node.SetSize(size);
    Text& text = node.Add<Text>();
    text.SetStyle(std::move(style));
    text.SetText(std::move(content));
    return text;
  }

  Node& canvas = test::MakeCanvas();
};

// Surrogates too, as the bytes that would stand for them.
std::string Utf8Of(char32_t c) {
  std::string bytes;
  utf8::unchecked::append(c, std::back_inserter(bytes));
  return bytes;
}

Rect QuadOf(const Mesh& mesh, std::size_t index) {
  const std::size_t first = index * Mesh::QuadVertices;
  return Rect::FromCorners(mesh.vertices.at(first + 4).position, mesh.vertices.at(first + 1).position);
}

TEST_F(TextTest, BreaksLinesAsChineseAndEnglishExpect) {
  const std::vector<std::pair<std::string, std::vector<std::size_t>>> cases = {
      {"", {0}},
      {"一二三四", {0}},
      {"一二三四五", {0, 4}},
      {"一二三四，五", {0, 3}},
      {"一二三“四”", {0, 3}},
      {"hello world", {0, 6}},
      {"一二三四   五", {0, 7}},
      {"mmmmmmmmm", {0, 4, 8}},
      {"一\r\n二\n\n三\r", {0, 3, 5, 6, 8}},
      {"一二<b>三四</b><b>五</b>", {0, 14}},
      {"一二三𠮷五", {0, 5}},
  };
  for (const auto& [text, starts] : cases) {
    EXPECT_EQ(TextLayout(text, {.size = Size}, {0, 0, 4 * Size, 0}).LineStarts(), starts) << text;
  }
  EXPECT_THAT(TextLayout("一二三", {.size = Size}, {}).LineStarts(), ElementsAre(0, 1, 2));
  EXPECT_THAT(TextLayout("一二\n三", {.wraps = false}, {}).LineStarts(), ElementsAre(0, 3));
}

// Balanced lines keep words whole where punctuation allows, use the width, and leave no character alone.
TEST_F(TextTest, BalancesLinesAtPunctuationAndNeverLeavesOneCharacterAlone) {
  struct Case {
    std::string text;
    float width;  // In characters.
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"作文得了优。老师在“没什么出息”下面画了波浪线。", 17, {"作文得了优。老师在", "“没什么出息”下面画了波浪线。"}},
      {"你得到了奶奶的最高认证：脸圆点儿了。", 17, {"你得到了奶奶的最高认证：", "脸圆点儿了。"}},
      {"沾上龙气了！下回做客，留心窗外的锣鼓声。", 17, {"沾上龙气了！下回做客，", "留心窗外的锣鼓声。"}},
      {"初始天赋。话掉在地上，你能捡起来接着用。可开启特殊选项。",
       22,
       {"初始天赋。话掉在地上，", "你能捡起来接着用。可开启特殊选项。"}},
      {"这一段，家里人能从今年初一讲到明年十五。", 17, {"这一段，", "家里人能从今年初一讲到明年十五。"}},
      {"一二三四五六七八九十通。", 10, {"一二三四五六", "七八九十通。"}},
      {"一二三四五六\n八九", 4, {"一二三", "四五六\n", "八九"}},
      {"一二三四五六七八九", 20, {"一二三四五六七八九"}},
      {"mmmmmmmmm", 4, {"mmmm", "mmmm", "m"}},
  };
  for (const auto& [text, width, lines] : cases) {
    const TextLayout layout(text, {.size = Size, .balanced = true}, {0, 0, width * Size, 0});
    EXPECT_EQ(test::LinesOf(layout, text), lines) << text;
    EXPECT_LE(layout.Size().x, width * Size) << text;
  }
}

TEST_F(TextTest, WishesForTheRoomThatItNeeds) {
  Text& text = Add("一二三四五", {3 * Size, 0});
  EXPECT_EQ(text.Wish(Axis::Horizontal).preferred, 5 * Size);
  EXPECT_EQ(text.Wish(Axis::Vertical).preferred, 2 * Line);
  text.SetStyle(&TextStyle::lineSpacing, 2);
  EXPECT_EQ(text.PreferredHeight(), 3 * Line);
  text.SetText("Tea, 茶 and <size=40>more</size>");
  text.GetNode().SetSize({text.PreferredWidth(), 0});
  EXPECT_EQ(text.PreferredHeight(), 2 * Line);
}

TEST_F(TextTest, TruncatesOrShrinksWhatDoesNotFit) {
  Text& text = Add("一二三四五六七八九十", {4 * Size, 2 * Line}, {.size = Size, .overflow = Overflow::Truncate});
  EXPECT_EQ(text.Layout().VisibleCount(), 8U);
  EXPECT_EQ(text.CurrentMesh().vertices.size(), 8U * Mesh::QuadVertices);
  EXPECT_EQ(text.LayOut("一二").VisibleCount(), 2U);
  text.SetStyle(&TextStyle::shrinkTo, 10);
  EXPECT_EQ(text.Layout().VisibleCount(), 10U);
  EXPECT_EQ(text.Layout().Lines()[0].size, 16);
  text.GetNode().SetSize({40, 1});
  EXPECT_EQ(text.Layout().VisibleCount(), 4U);
}

TEST_F(TextTest, GivesEveryShownUnitAQuadAndTagsNone) {
  Text& text = Add("口 <color=red>口<color=#00f>𠮷</color>\n口</color>口", {200, 100});
  text.SetAlpha(0.5F);
  const Mesh& mesh = text.CurrentMesh();
  std::string colors;
  for (std::size_t i = 0; i < mesh.vertices.size(); i += Mesh::QuadVertices) {
    const Color color = mesh.vertices[i].color;
    EXPECT_EQ(color.a, 0.5F);
    colors += QuadOf(mesh, i / Mesh::QuadVertices).IsEmpty() ? '-' : color.r == 1 ? 'r' : color.b == 1 ? 'b' : 'k';
  }
  EXPECT_EQ(colors, "k-rb--rk");
  EXPECT_LT(QuadOf(mesh, 6).Max().y, QuadOf(mesh, 0).y);

  // Mesh effects count on the corners coming in this order.
  const Rect quad = QuadOf(mesh, 0);
  const Vec2 corners[] = {{quad.x, quad.Max().y}, quad.Max(), {quad.Max().x, quad.y},
                          {quad.Max().x, quad.y}, quad.Min(), {quad.x, quad.Max().y}};
  for (std::size_t i = 0; i < std::size(corners); ++i) EXPECT_EQ(Vec2(mesh.vertices[i].position), corners[i]) << i;

  text.SetStyle(&TextStyle::tags, false);
  EXPECT_EQ(text.CurrentMesh().vertices.size(), Utf16Length(text.GetText()) * Mesh::QuadVertices);
}

TEST_F(TextTest, SurvivesBadInput) {
  const std::vector<std::pair<std::string, std::size_t>> shownUnits = {
      {"<b>a", 4},
      {"a</color>", 9},
      {"<<b>a</b>", 2},
      {"<color=no>a</color>", 1},
      {"<size=1e30>a</size>", 1},
      {"<size=nan>a</size>", 1},
      {"<b><size=-4>a</b>b</size>", 2},
      {"\xff\xfe", 2},
      {std::string("a\0b", 3), 3},
      {"\U0010FFFD", 2},
  };
  for (const auto& [content, units] : shownUnits) {
    EXPECT_EQ(Add(content, {100, 100}).CurrentMesh().vertices.size(), units * Mesh::QuadVertices) << content;
  }
  Add("一二", {-5, NAN}, {.size = NAN, .lineSpacing = INFINITY, .shrinkTo = 1e9F}).CurrentMesh();
}

// Whatever a player types or a server sends is laid out: every code point alone, after a Chinese character and before
// one. Surrogates, which UTF-8 cannot hold, come as the bytes that would stand for them.
TEST_F(TextTest, LaysOutEveryCodePointAloneAndBesideChinese) {
  std::size_t laidOut = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const std::string alone = Utf8Of(c);
    const bool surrogate = c >= 0xD800 && c < 0xE000;
    std::size_t first = 0;
    ASSERT_EQ(NextCodePoint(ToUtf16(alone), first), surrogate ? U'\uFFFD' : c);
    for (const std::string& text : {alone, "中" + alone, alone + "中"}) {
      laidOut += TextLayout(text, {.size = Size}, {0, 0, 4 * Size, 0}).Lines().size();
    }
  }
  EXPECT_GE(laidOut, 3 * 0x110000U);
}

// A line may break between two characters as a reader sees them, never inside one: a flag is a pair of regional
// indicators, and emoji sequences, letters with their accents and Hangul jamo each make one.
TEST_F(TextTest, KeepsEveryCharacterInOnePiece) {
  const std::vector<std::pair<std::string, std::vector<std::size_t>>> cases = {
      {"中🇨🇳中🇨🇳中🇨🇳", {0, 1, 5, 6, 10, 11}},
      {"🇨🇳🇺🇸🇺", {0, 4, 8}},
      {"A🇺", {0, 1}},
      {"中\U0001F44D\U0001F3FD中", {0, 1, 5}},
      {"中\U0001F468\u200D\U0001F469\u200D\U0001F467中", {0, 1, 9}},
      {"中1\uFE0F\u20E3中", {0, 1, 4}},
      {"中e\u0301\u0301中", {0, 1, 4}},
      {"中\u1100\u1161\u11A8中", {0, 1, 4}},
      {"中\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F中", {0, 1, 15}},
  };
  for (const auto& [text, starts] : cases) {
    EXPECT_EQ(TextLayout(text, {.size = Size}, {0, 0, 0, 0}).LineStarts(), starts) << text;
  }
}

// The tips of the choices tell costs as a word and its arrow, which a narrow line must not part.
TEST_F(TextTest, KeepsAnArrowWithTheWordItPointsFrom) {
  for (const std::string text : {"心情↓ 社牛↓ 气焰↑", "气焰↑↑ 好感↓", "好感→亲戚不悦←"}) {
    const std::u16string units = ToUtf16(text);
    // Every width at which the longest word with its arrows still fits on a line.
    for (float width = 4.5F * Size; width < 12 * Size; width += Size / 4) {
      for (const std::size_t start : TextLayout(text, {.size = Size}, {0, 0, width, 10 * Line}).LineStarts()) {
        ASSERT_LT(start, units.size());
        EXPECT_FALSE(units[start] >= 0x2190 && units[start] <= 0x21FF) << text << " at " << width << ": " << start;
      }
    }
  }
}

// Format and tag characters are there to join, part, turn or label what is around them; no font has a shape for them,
// and they take no room.
TEST_F(TextTest, DrawsNothingForCharactersThatAreInvisibleByNature) {
  Text& text = Add("", {10 * Size, Line});
  Step();
  text.SetText("中中");
  Step();
  const Picture plain = Screen::Instance().Capture();
  for (const char32_t invisible : {0x00AD, 0x061C, 0x180E, 0x200B, 0x200F, 0x2060, 0x2064, 0x206A, 0x206F, 0xFEFF,
                                   0xFFF9, 0xFFFB, 0x13430, 0x1D173, 0xE0001, 0xE0020, 0xE007F, 0xE0100}) {
    text.SetText("中" + Utf8Of(invisible) + "中");
    Step();
    const Picture shown = Screen::Instance().Capture();
    EXPECT_TRUE(std::ranges::equal(shown.Pixels(), plain.Pixels()))
        << fmt::format("U+{:04X}", std::uint32_t{invisible});
  }
}

// The glyphs that have ink, in the order of the text, with the character that each stands for.
struct Inked {
  std::size_t character;
  Rect quad;
  Color color;
};

std::vector<Inked> InkedQuads(Text& text) {
  const Mesh& mesh = text.CurrentMesh();
  const std::size_t characters = text.Layout().Characters().size();
  std::vector<Inked> inked;
  for (std::size_t i = 0; i * Mesh::QuadVertices < mesh.vertices.size(); ++i) {
    const std::size_t character = i < characters ? i : text.Layout().Extras()[i - characters].character;
    if (!QuadOf(mesh, i).IsEmpty()) inked.push_back({character, QuadOf(mesh, i), mesh.vertices[i * 6].color});
  }
  return inked;
}

// A cluster is drawn as the font makes it: a mark over its own base, a sequence that the font joins as one glyph, and a
// picture in colour for each emoji.
TEST_F(TextTest, DrawsEachClusterAsTheFontShapesIt) {
  struct Case {
    std::string text;
    std::size_t glyphs;
    bool colored;
  };
  const std::vector<Case> cases = {
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", 1, true},
      {"1\uFE0F\u20E3", 1, true},
      {"\U0001F1E8\U0001F1F3", 1, true},
      {"\U0001F44D\U0001F3FD", 1, true},
      {"\u2764\uFE0F", 1, true},
      {"\U0001F600", 1, true},
      {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", 1, true},
      {"\u2764", 1, false},
      {"\u2764\uFE0E", 1, false},
      {"\u1100\u1161\u11A8", 1, false},
      {"e\u0301", 1, false},  // The font has é.
  };
  for (const auto& [content, glyphs, colored] : cases) {
    Text& text = Add(content, {10 * Size, Line});
    const std::vector<Inked> inked = InkedQuads(text);
    ASSERT_EQ(inked.size(), glyphs) << content;
    EXPECT_EQ(inked[0].color == Color::White(), colored) << content;
    text.GetNode().Destroy();
  }

  // Accents over their letter, below it, stacked, and none over 末.
  float y = Line;
  for (const std::string content : {"e\u0301\u0301末", "a\u0323\u0301末", "x\u0302\u0323末"}) {
    Text& marked = Add(content, {10 * Size, Line});
    marked.GetNode().SetAnchoredPosition({0, y += 2 * Line});
    const std::vector<Inked> inked = InkedQuads(marked);
    ASSERT_GE(inked.size(), 3U) << content;
    const Rect letter = inked.front().quad, last = inked.back().quad;
    EXPECT_EQ(inked.back().character, 3U) << content;
    EXPECT_GT(last.x, letter.Center().x) << content;
    for (std::size_t mark = 1; mark + 1 < inked.size(); ++mark) {
      const Rect accent = inked[mark].quad;
      EXPECT_GT(accent.Center().x, letter.x) << content << mark;
      EXPECT_LT(accent.Center().x, letter.Max().x) << content << mark;
      EXPECT_LT(accent.Max().x, last.Center().x) << content << mark;
      EXPECT_TRUE(accent.y > letter.Center().y || accent.Max().y < letter.Center().y) << content << mark;
    }
  }
  Add("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466 1\uFE0F\u20E3 \U0001F1E8\U0001F1F3 "
      "\U0001F44D\U0001F3FD \u2764\uFE0F \u1100\u1161\u11A8 \U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063"
      "\U000E0074\U000E007F",
      {20 * Size, Line})
      .GetNode()
      .SetAnchoredPosition({0, -Line});
  Step();
  test::Snapshot("text_clusters");
}

// Arabic and Hebrew run from right to left within a line that begins with Arabic, and so reads from the right: Hebrew
// comes first from the left, the Chinese after it reads from left to right, and the Arabic letters join.
TEST_F(TextTest, PlacesRunsOfBothDirectionsInReadingOrder) {
  const std::string text = "مرحبا بالعالم中文שלום";
  const TextLayout layout(text, {.size = Size}, {0, 0, 20 * Size, Line});
  const std::u16string units = ToUtf16(text);
  const auto xOf = [&](char16_t unit, bool last = false) {
    const std::size_t at = last ? units.rfind(unit) : units.find(unit);
    return layout.Characters()[at].x;
  };
  EXPECT_LT(xOf(u'ם'), xOf(u'ש'));
  EXPECT_LT(xOf(u'ש'), xOf(u'中'));
  EXPECT_LT(xOf(u'中'), xOf(u'文'));
  EXPECT_LT(xOf(u'文'), xOf(u'م', true));
  EXPECT_LT(xOf(u'م', true), xOf(u'ا'));
  EXPECT_LT(xOf(u'ا'), xOf(u'م'));
  // The first م begins a word and the last one ends it: two forms of one letter.
  const Glyph alone = TextLayout("م", {.size = Size}, {}).Characters()[0].glyph;
  EXPECT_NE(layout.Characters()[units.find(u'م')].glyph.index, alone.index);
  EXPECT_NE(layout.Characters()[units.rfind(u'م')].glyph.index, alone.index);
  EXPECT_NE(layout.Characters()[units.find(u'م')].glyph.index, layout.Characters()[units.rfind(u'م')].glyph.index);

  // A caret and a click go by the direction of the character beside them.
  EXPECT_EQ(layout.CaretAt(0).x, layout.Characters()[0].x + layout.Characters()[0].Advance());
  EXPECT_EQ(layout.IndexAt({layout.Characters()[0].x + layout.Characters()[0].Advance() - 1, -Line / 2}), 0U);
  Add(text, {20 * Size, Line});
  Step();
  test::Snapshot("text_both_directions");
}

// Emoji are pictures in colour at the size of the text, which its colour does not tint.
TEST_F(TextTest, DrawsEmojiInTheirOwnColours) {
  Text& text = Add("\U0001F600", {4 * Size, 2 * Line}, {.size = 2 * Size});
  text.SetColor(Color::Rgb(0x204080));
  Step();
  const Rect quad = InkedQuads(text).at(0).quad;
  EXPECT_NEAR(quad.height, 2 * Size, Size / 2);
  const Picture shown = Screen::Instance().Capture();
  const auto count = [&](auto wanted) { return std::ranges::count_if(shown.Pixels(), wanted); };
  EXPECT_GT(count([](Color32 pixel) { return pixel.r > 200 && pixel.g > 150 && pixel.b < 100; }), Size * Size);
  EXPECT_EQ(count([](Color32 pixel) { return pixel.b > pixel.r + 40; }), 0);  // No trace of the text's blue.
  test::Snapshot("text_emoji");
}

TEST_F(TextTest, NamesThePackageOfAMissingFontAndStillDraws) {
  Text& text = Add("茶", {100, 100}, {.font = {"No Such Family", "fonts-no-such"}});
  EXPECT_FALSE(QuadOf(text.CurrentMesh(), 0).IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("fonts-no-such")));
}

TEST_F(TextTest, PutsOneTexelOnOnePixelAtEveryWindowSize) {
  Text& text = Add("一二三四五 six seven", {4 * Size, 200}, {.size = Size, .align = Align::Center});
  const std::vector<std::size_t> starts = text.Layout().LineStarts();
  for (const int height : {700, 1280, 1999}) {
    Screen::Instance().Resize(height, height);
    Step();
    const float scale = static_cast<float>(height) / 1280;
    const Mesh& mesh = text.CurrentMesh();
    const Vec2 corner = QuadOf(mesh, 3).Min() * scale;
    EXPECT_LT(glm::distance(corner, glm::round(corner)), 0.01F);
    EXPECT_NEAR(QuadOf(mesh, 3).width * scale,
                (mesh.vertices[19].uv.x - mesh.vertices[18].uv.x) * mesh.texture->Width(), 0.01F);
    EXPECT_EQ(text.Layout().LineStarts(), starts);
  }
}

TEST_F(TextTest, StaysIntactWhileTheAtlasFillsUp) {
  Add("茶几对面", {200, 100});
  Step();
  const Picture before = Screen::Instance().Capture();
  Text& large = Add("", {0, 0}, {.size = 200});
  large.SetEnabled(false);
  std::set<std::shared_ptr<Texture>> pages;
  for (char16_t next = u'丁'; pages.size() < 3;) {
    std::u16string batch;
    while (batch.size() < 12) batch += next++;
    large.SetText(ToUtf8(batch));
    const Mesh& mesh = large.CurrentMesh();
    pages.insert(mesh.texture);
    for (std::size_t i = 0; i < batch.size(); ++i) ASSERT_FALSE(QuadOf(mesh, i).IsEmpty());
  }
  EXPECT_TRUE(std::ranges::equal(Screen::Instance().Capture().Pixels(), before.Pixels()));
}

TEST_F(TextTest, DrawsInsideItsRectangleWhereItIsAligned) {
  Text& text = Add("<b>口</b>", {200, 100}, {.size = Size, .align = Align::BottomRight});
  Step();
  const Picture screen = Screen::Instance().Capture();
  const auto inkIn = [&](Rect area) {
    const Picture part = screen.Crop(area);
    return std::ranges::count_if(part.Pixels(), [](Color32 pixel) { return pixel.r < 128; });
  };
  EXPECT_GT(inkIn({460 - Size, 590, Size, Line}), 50);
  EXPECT_EQ(inkIn({0, 0, 720, 1280}), inkIn({460 - Size, 590, Size, Line}));

  text.GetNode().SetSize({640, 800});
  text.SetStyle({.size = 30});
  text.SetText(
      "大姑：“今年<b>多大</b>了？有<color=#B3261E>对象</color>没有……”\nThe quick brown fox, <size=48>2024</size> "
      "jumps over the lazy dog. ★♥→ ∰ ⚙ 😀\n隔壁老王家的孩子，去年就考上了公务员，今年二胎都会打酱油了。");
  Text& title = Add("茶几对面 Tea 龘", {600, 0}, {.font = Font::Title(), .size = 80, .align = Align::Center});
  title.SetColor(Color::Rgb(0xE8B04A));
  title.GetNode().Add<Shadow>().SetLook({.color = Color::Rgb(0x7F1A16), .offset = {0, -2}, .outline = 4});
  Step();
  test::Snapshot("text");
  Screen::Instance().Resize(396, 704);
  Step();
  test::Snapshot("text_small");
}

}  // namespace
}  // namespace engine
