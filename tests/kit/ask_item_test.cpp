#include "kit/chat/ask_item.h"

#include <gmock/gmock.h>

#include "engine/core/utf.h"
#include "engine/text/graphemes.h"
#include "engine/text/text_layout.h"
#include "support/pictures.h"
#include "support/shell.h"

namespace {

using namespace engine;

class AskItemTest : public test::EngineTest {};

// Wherever the end of the box falls, the text is cut before or after a character, never inside a family or a flag.
TEST_F(AskItemTest, AnEllipsisNeverCutsACharacterInTwo) {
  Node& node = test::MakeCanvas().AddChild();
  node.SetSize({200, 50});
  Text& text = node.Add<Text>();
  text.SetStyle(&TextStyle::size, 30);
  text.SetStyle(&TextStyle::overflow, Overflow::Truncate);
  text.SetStyle(&TextStyle::tags, false);
  int cut = 0;
  for (const std::string x : {"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", "\U0001F1E8\U0001F1F3"}) {
    for (int before = 0; before < 8; ++before) {
      std::string content;
      for (int i = 0; i < before; ++i) content += "茶";
      content += x + x + "茶几对面茶几对面";
      AskItemUI::SetTextWithEllipsis(text, content);
      std::string shown = text.GetText();
      ASSERT_TRUE(shown.ends_with("…")) << shown;
      shown.resize(shown.size() - std::string("…").size());
      EXPECT_TRUE(content.starts_with(shown));
      EXPECT_TRUE(IsGraphemeBoundary(ToUtf16(content), Utf16Length(shown))) << before;
      cut += Utf16Length(shown) > Utf16Length(content.substr(0, 3 * before));
    }
  }
  EXPECT_GT(cut, 0);  // Some of the cuts fell among the emoji.
}

// A gauge's name and its arrows stay on one line at every width at which they fit, as one word would, and the joiners
// that hold them take no room.
TEST_F(AskItemTest, KeepsEachGaugeOfAHintOnOneLine) {
  constexpr float Size = 20;
  const TextStyle style{.size = Size, .align = Align::Right};
  for (const std::string hint :
       {"心情↓ 社牛↓ 气焰↑", "心情↓↓  气焰↑", "需要[反问大师]\n心情↓", "社牛↓↓", "财富↑ 好感度↓↓"}) {
    const std::string kept = AskItemUI::KeepGaugesWhole(hint);
    const std::u16string units = ToUtf16(kept);
    EXPECT_EQ(TextLayout::Measure(kept, style), TextLayout::Measure(hint, style)) << hint;
    // Every width at which the widest word fits on a line.
    float widest = 0;
    for (std::size_t begin = 0; begin < units.size();) {
      const std::size_t end = std::min(units.find_first_of(u" \n", begin), units.size());
      widest = std::max(widest, TextLayout::Measure(ToUtf8(units.substr(begin, end - begin)), style).x);
      begin = end + 1;
    }
    for (float width = widest; width < 12 * Size; width += Size / 4) {
      const TextLayout layout(kept, style, {0, 0, width, 0});
      for (const std::size_t start : layout.LineStarts()) {
        // Inside a word that ends in an arrow?
        const std::size_t wordStart = units.find_last_of(u" \n", start == 0 ? 0 : start - 1);
        const std::size_t wordEnd = std::min(units.find_first_of(u" \n", start), units.size());
        const bool inside = start > 0 && wordStart != start - 1 && wordEnd > start && units[wordEnd - 1] >= u'\u2190' &&
                            units[wordEnd - 1] <= u'\u21FF';
        EXPECT_FALSE(inside) << hint << " at " << width << ": " << testing::PrintToString(test::LinesOf(layout, kept));
      }
    }
  }
  EXPECT_EQ(AskItemUI::KeepGaugesWhole("需要[装傻充愣] 心情↓"), "需要[装傻充愣] 心\u2060情\u2060↓");
}

}  // namespace
