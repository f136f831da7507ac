/*
 * Checks a component that breaks lines so that a wrapped one does not begin with closing
 * punctuation: the character before the mark moves down with it. A fix changes the text and with
 * it the layout, so the tests step several times and expect the result to stay put.
 */
#include "widgets/text/fix_line_begin_symbol.h"

#include "support/pictures.h"
#include "support/shell.h"

namespace {

using namespace engine;

// The text is four Chinese characters wide, or four of the letter m.
class FixLineBeginSymbolTest : public test::EngineTest {
 protected:
  FixLineBeginSymbolTest() {
    text.GetNode().SetSize({160, 400});
    text.SetStyle({.size = 40});
  }

  Text& text = test::MakeCanvas().AddChild().Add<Text>();
};

TEST_F(FixLineBeginSymbolTest, FixesEveryLayoutAndSettles) {
  text.GetNode().Add<FixLineBeginSymbol>();
  // Four characters fill a line, so in the first case the comma would begin the second line and
  // the fourth m goes down with it. Tags take no room, and a break already in the text is kept.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"mmmm，m", "mmm\nm，m"},
      {"mmm”。", "mm\nm”。"},
      {"mmmm，\nmmmm。", "mmm\nm，\nmmm\nm。"},
      {"a b\n", "a\u00A0b\n"},
      {"一二三四（五", "一二三四（五"},
      {"一二三𠮷<b>《五</b>", "一二三\n𠮷<b>《五</b>"},
      {"一二\n，三", "一二\n，三"},
      {"一！！！！", "一！！！！"},
      {"一\n<size=160>二</size>，", "一\n<size=160>二</size>，"},
  };
  for (const auto& [given, fixed] : cases) {
    text.SetText(given);
    Step(10);
    EXPECT_EQ(text.GetText(), fixed);
  }

  text.SetText("mmm，");
  Step(2);
  text.GetNode().SetSize({120, 400});
  Step();
  EXPECT_EQ(text.GetText(), "mm\nm，");
}

TEST_F(FixLineBeginSymbolTest, OnlyATypedTextIsFixedAsItStandsWhenTheFixerComes) {
  text.SetText("mmmm，");
  Step();
  text.GetNode().Add<FixLineBeginSymbol>();
  Step(2);
  EXPECT_EQ(text.GetText(), "mmmm，");
  text.GetNode().SetSize({161, 400});
  // Four characters still fit into 161, but the new size makes the fixer look again.
  Step(2);
  EXPECT_EQ(text.GetText(), "mmm\nm，");

  Text& typed = test::MakeCanvas().AddChild().Add<Text>();
  typed.GetNode().SetSize({160, 400});
  typed.SetStyle({.size = 40});
  typed.SetText("mmmm，");
  Step();
  typed.GetNode().Add<FixLineBeginSymbol>([](auto& added) { added.isType = true; });
  Step(2);
  EXPECT_EQ(typed.GetText(), "mmm\nm，");
}

TEST_F(FixLineBeginSymbolTest, InTypingModeWaitsToBeTold) {
  auto& fixer = text.GetNode().Add<FixLineBeginSymbol>([](auto& added) { added.isType = true; });
  Step();
  text.SetText("mmmm，");
  Step(2);
  EXPECT_EQ(text.GetText(), "mmmm，");
  fixer.OnTextChange(false);
  EXPECT_EQ(text.GetText(), "mmm\nm，");

  text.SetText("mmmm。");
  fixer.OnTextChange(true);
  // True puts the fix off until the next step, while false applied it at once.
  EXPECT_EQ(text.GetText(), "mmmm。");
  Step();
  EXPECT_EQ(text.GetText(), "mmm\nm。");
}

}  // namespace
