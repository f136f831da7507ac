#include "kit/chat/ask_item.h"

#include <gmock/gmock.h>

#include "engine/core/utf.h"
#include "engine/text/graphemes.h"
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

}  // namespace
