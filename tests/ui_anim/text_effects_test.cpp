/*
 * Runs the typewriter text and the colour gradients on a test canvas and compares the exact
 * strings and vertices that come out. A test gets its node from the fixture, lets simulated frames
 * pass with Step, then reads back the text or the mesh. Strings go in as UTF-8, but lengths and
 * indexes into them count UTF-16 units.
 */
#include <gmock/gmock.h>

#include "engine/core/utf.h"
#include "engine/ui/image.h"
#include "support/pictures.h"
#include "support/shell.h"
#include "ui_anim/effects/gradient.h"
#include "ui_anim/text/type_writer_text.h"

namespace {

using namespace engine;
using FrameworkTypeWriter = Corvane::UIOverride::Text::TypeWriterText;

class TextEffectsTest : public test::EngineTest {
 protected:
  // Four Chinese characters wide, or four of the letter m.
  template <class T>
  T& Add() {
    Node& node = canvas.AddChild();
    // Four glyphs of 40 fill the width of 160, and the line breaks expected further down depend on
    // that.
    node.SetSize({160, 400});
    T& text = node.Add<T>();
    text.SetStyle({.size = 40});
    return text;
  }

  Node& canvas = test::MakeCanvas();
};

TEST_F(TextEffectsTest, TheTypeWriterRevealsWithItsTagsClosed) {
  auto& text = Add<TypeWriterText>();
  int ends = 0;
  // Eleven frames of 0.05 s at 10 characters a second make 5.5, so five characters show, with both
  // open tags closed behind them. All nine need 0.9 s, which the next 20 frames pass.
  text.SetText("一二三<color=red>四<b>五六</b>七八</color>九", 10, false, [&] { ++ends; });
  EXPECT_EQ(text.GetText(), "");
  Step(11, 0.05F);
  EXPECT_EQ(text.GetText(), "一二三<color=red>四<b>五</b></color>");
  test::Snapshot("typewriter");
  EXPECT_EQ(ends, 0);
  Step(20, 0.05F);
  EXPECT_EQ(text.GetText(), "一二三<color=red>四<b>五六</b>七八</color>九");
  EXPECT_EQ(ends, 1);
}

TEST_F(TextEffectsTest, OnlyARevealThatRunsToItsEndCallsBack) {
  auto& text = Add<FrameworkTypeWriter>();
  std::string ends;
  text.SetText("first", 10, false, [&] { ends += "1"; });
  // Speed 0 shows the text at once without calling back, and the first reveal is replaced before
  // its end, so neither is noted.
  text.SetText("a <b>b</b>", 0, false, [&] { ends += "2"; });
  StepSeconds(1);
  EXPECT_EQ(text.GetText(), "a\u00A0<b>b</b>");
  // An empty text is already at its end, so the callback runs inside SetText, before any frame.
  text.SetText("", 10, false, [&] { ends += "3"; });
  EXPECT_EQ(ends, "3");

  text.SpeedRate = 2;
  text.SetText("abcdef", 10, false);
  Step(1, 0.22F);
  EXPECT_EQ(text.GetText(), "abcd");
}

// A reveal goes by whole characters as a reader sees them: never a base without its marks, part of an emoji sequence or
// half of a flag, whatever the speed.
TEST_F(TextEffectsTest, TheTypeWriterRevealsWholeCharacters) {
  // In UTF-16 units the pieces measure 3 for e with two accents, 1, 8 for the joined family, 1, 3
  // for the keycap, 4 for the flag, 4 for the thumb with its skin tone and 3 for the Hangul
  // syllable: 27 in all.
  const std::u16string text =
      u"e\u0301\u0301末\U0001F468\u200D\U0001F469\u200D\U0001F467中1\uFE0F\u20E3"
      u"\U0001F1E8\U0001F1F3<b>\U0001F44D\U0001F3FD</b>\u1100\u1161\u11A8";
  // The units after which a reveal may stop, counted without the tags.
  const std::vector<std::size_t> ends = {0, 3, 4, 12, 13, 16, 20, 24, 27};
  for (const int speed : {7, 10, 30}) {
    auto& typewriter = Add<TypeWriterText>();
    typewriter.GetNode().SetSize({800, 400});
    typewriter.SetText(ToUtf8(text), speed, false);
    for (int frame = 0; frame < 200 && typewriter.GetText() != ToUtf8(text); ++frame) {
      Step(1, 0.05F);
      std::u16string shown = ToUtf16(typewriter.GetText());
      for (const std::u16string_view tag : {u"<b>", u"</b>"}) {
        for (std::size_t at; (at = shown.find(tag)) != std::u16string::npos;) shown.erase(at, tag.size());
      }
      EXPECT_THAT(ends, testing::Contains(shown.size())) << speed << ": " << ToUtf8(shown);
    }
    EXPECT_EQ(typewriter.GetText(), ToUtf8(text));
    typewriter.GetNode().Destroy();
  }
}

TEST_F(TextEffectsTest, TheTagTreeCutsConvertsAndInserts) {
  const auto& text = Add<TypeWriterText>();
  // The number counts shown units. A tag that is never closed, or whose pair spans a line break,
  // is plain text and gets cut like it. A cut through the surrogate pair of 𠮷 drops the whole
  // character.
  const std::vector<std::tuple<std::string, int, std::string>> beginnings = {
      {"<b>ab</b>c", 0, "<b></b>"},          {"<b>ab", 2, "<b"},           {"<b>a\nb</b>", 4, "<b>a"},
      {"<b>a<b>b</b>c</b>", 2, "<b>a<</b>"}, {"<b>𠮷</b>c", 1, "<b></b>"},
  };
  for (const auto& [full, length, expected] : beginnings) {
    EXPECT_EQ(ToUtf8(text.Analysis(full, false).GetFullString(length)), expected) << full;
  }

  auto labels = text.Analysis("a<b>b<size=9>c</size></b>de", false);
  // Full indexes count the tags, which puts c at 13; shown indexes skip them, which puts it at 2.
  EXPECT_EQ(labels.ChangeFullIndexToShowIndex(13), 2);
  EXPECT_EQ(labels.GetShowString(1, 2) + labels.GetShowString(3, 0), u"bcde");
  labels.InsertString(2, u"+");
  labels.InsertStringFull(2, u"-");
  // Seven characters are shown by now, so index 7 lies past the last one and nothing is inserted.
  labels.InsertString(7, u"!");
  EXPECT_EQ(ToUtf8(labels.GetFullString()), "a<b>-b<size=9>+c</size></b>de");
  EXPECT_EQ(labels.Labels().at(2).StartIndex, 5);
  EXPECT_EQ(labels.Labels().at(2).FullStartIndex, 27);
}

TEST_F(TextEffectsTest, TheTypeWriterKeepsMarksOffLineStarts) {
  auto& game = Add<TypeWriterText>();
  // When a mark would open a line, the break moves back one character: four m and a comma become
  // three m, a break, then m and the comma. A run of marks with no better place to break is left
  // alone.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"mmmm，m", "mmm\nm，m"},
      {"mmm”。", "mm\nm”。"},
      {"一二三<color=red>四</color>《五》六《七》", "一二三<color=red>\n四</color>《五》六《七》"},
      {"一二三四《五六+1", "一二三\n四《五\n六+1"},
      {"一二三𠮷【五", "一二三\n𠮷【五"},
      {"一！！！！", "一！！！！"},
      {"一二\n，三", "一二\n，三"},
      {"mmmmi m", "mmmm\ni\u00A0m"},
  };
  for (const auto& [given, shown] : cases) {
    game.SetText(given, 0, true);
    EXPECT_EQ(game.GetText(), shown);
  }
  auto& framework = Add<FrameworkTypeWriter>();
  framework.SetText("一二三四【五", 0, true);
  EXPECT_EQ(framework.GetText(), "一二三四【五");
}

TEST_F(TextEffectsTest, AGradientCutsEveryQuadIntoBands) {
  using Direction = GradientForImage::EGradientDir;
  constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};
  Node& node = canvas.AddChild();
  node.SetSize({200, 200});
  Image& image = node.Add<Image>();
  auto& gradient = node.Add<GradientForImage>();
  EXPECT_EQ(image.CurrentMesh().vertices.at(0).color, Color::Black());

  gradient.SetColorArray({Red, Green, Blue});
  const std::vector<std::pair<Direction, Vec2>> towards = {{Direction::TopToBottom, {0, -1}},
                                                           {Direction::BottomToTop, {0, 1}},
                                                           {Direction::LeftToRight, {1, 0}},
                                                           {Direction::RightToLeft, {-1, 0}}};
  for (const auto& [direction, way] : towards) {
    gradient.SetGradientDir(direction);
    const std::vector<Vertex>& vertices = image.CurrentMesh().vertices;
    ASSERT_EQ(vertices.size(), 12U);
    for (const Vertex& vertex : vertices) {
      const float along = glm::dot(Vec2(vertex.position), way);
      // Positions run from -100 to 100 about the centre, so the sign along the direction tells the
      // two outer edges apart, and the edge shared by both bands lies at 0.
      EXPECT_EQ(Color32::From(vertex.color), along < 0 ? Red : along > 0 ? Blue : Green);
      EXPECT_EQ(vertex.uv, Vec2(vertex.position) / 200.0F + 0.5F);
    }
    EXPECT_TRUE(vertices[6].position.x < vertices[8].position.x && vertices[6].position.y > vertices[8].position.y);
  }

  auto& text = Add<Text>();
  text.GetNode().SetSize({640, 120});
  text.GetNode().SetAnchoredPosition({0, 300});
  text.SetStyle({.size = 72});
  text.SetText("渐变文字Gradient");
  text.GetNode().Add<Corvane::UIOverride::UIGradientForMesh>().SetColorArray({Red, Green, Blue});
  Step();
  test::Snapshot("gradient");

  // A direction other than the four above empties the mesh, and so does a single colour, which
  // makes no band.
  gradient.SetGradientDir(Direction{4});
  EXPECT_TRUE(image.CurrentMesh().vertices.empty());
  gradient.SetGradientDir(Direction::TopToBottom);
  gradient.SetColorArray({Red});
  EXPECT_TRUE(image.CurrentMesh().vertices.empty());
  gradient.SetEnabled(false);
  EXPECT_EQ(image.CurrentMesh().vertices.size(), 6U);
}

}  // namespace
