/*
 * Sets up a canvas to draw on and shows or checks what came of it, as a picture or as the lines of
 * a text layout. `WrapsWell` builds on `LinesOf`, which cuts the text at the layout's line starts.
 */
#include "support/pictures.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/utf.h"
#include "engine/disk/files.h"
#include "engine/ui/canvas.h"

namespace test {

using namespace engine;

Node& MakeCanvas() {
  Node& node = MakeOverlay();
  node.Get<Canvas>()->SetCamera(&Node::Create("Camera").Add<Camera>());
  return node;
}

Node& MakeOverlay() {
  Screen::Instance().background = Color::White();
  Node& node = Node::Create("Canvas");
  node.Add<Canvas>().SetReferenceSize({720, 1280});
  return node;
}

void Snapshot(std::string_view name) {
  const char* folder = std::getenv("TEATABLE_PICTURES");
  if (!folder) return;
  const auto path = std::filesystem::path(folder) / (std::string(name) + ".png");
  if (!ReplaceFile(path, Screen::Instance().Capture().EncodePng()))
    throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> LinesOf(const TextLayout& layout, std::string_view text) {
  // The line starts are used as counts of UTF-16 units, so the text is cut in that form; in UTF-8
  // they could fall inside a character.
  const std::u16string units = ToUtf16(text);
  const std::vector<std::size_t> starts = layout.LineStarts();
  std::vector<std::string> lines;
  for (std::size_t line = 0; line < starts.size(); ++line) {
    const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : units.size();
    lines.push_back(ToUtf8(units.substr(starts[line], end - starts[line])));
  }
  return lines;
}

testing::AssertionResult WrapsWell(const Text& text) {
  static const std::u16string Words[] = {u"开启", u"认证", u"锣鼓", u"出息", u"今年"};
  static const std::u16string_view Marks = u"。，、；：！？…”’》）";
  const std::vector<std::string> lines = LinesOf(text.Layout(), text.GetText());
  const auto fail = [&] { return testing::AssertionFailure() << "lines: " << testing::PrintToString(lines); };
  for (std::size_t line = 1; line < lines.size(); ++line) {
    const std::u16string before = ToUtf16(lines[line - 1]), after = ToUtf16(lines[line]);
    for (const std::u16string& word : Words) {
      // With 开 at the end of one line and 启 at the start of the next, 开启 counts as parted.
      if (before.ends_with(word.front()) && after.starts_with(word.back())) return fail();
    }
  }
  const std::u16string last = ToUtf16(lines.back());
  // Marks do not count, so a last line of `年。` has one character and fails, while `今年。` has two
  // and passes. A text of one line passes at any length.
  if (lines.size() > 1 && std::ranges::count_if(last, [](char16_t c) { return Marks.find(c) == Marks.npos; }) < 2) {
    return fail();
  }
  return testing::AssertionSuccess();
}

}  // namespace test
