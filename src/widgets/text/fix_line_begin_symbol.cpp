/*
 * When a laid-out line starts with a mark, a line break goes in before the last ordinary character
 * of the line above, so that the mark follows that character down. Layout changes and finished
 * texts go through the job MClearUpExplainMode, which sets the text and waits for the end of the
 * frame; a growing text goes straight to MClearUpExplainModeWhenTypeing, which does the work.
 */
#include "widgets/text/fix_line_begin_symbol.h"

#include <algorithm>
#include <ranges>

#include "engine/core/utf.h"
#include "ui_anim/text/type_writer_text.h"

using namespace engine;
using Corvane::Regex;
using Corvane::UIOverride::Text::NonBreakingSpace;

FixLineBeginSymbol::FixLineBeginSymbol() : strRegex(Regex::AnyOf(u"！？，。《》）：”’、；+-…")) {}

void FixLineBeginSymbol::OnCreate() {
  txt_ = GetNode().Get<Text>();
  // A typed text is fixed once as it stands; any other waits for its next layout.
  if (isType) return OnTextChange(true);
  txt_->OnLayoutChanged.Subscribe(*this, &FixLineBeginSymbol::OnTextChangeDefault);
}

void FixLineBeginSymbol::OnTextChange(bool isEnd) {
  if (!isEnd) return MClearUpExplainModeWhenTypeing(*txt_, txt_->GetText());
  // Drops a fix that still waits for the end of its frame, so that the one started next is the
  // only one.
  StopAllJobs();
  OnTextChangeDefault();
}

void FixLineBeginSymbol::OnTextChangeDefault() { StartJob(MClearUpExplainMode(txt_, txt_->GetText())); }

Job FixLineBeginSymbol::MClearUpExplainMode(Ref<Text> component, std::string text) {
  component->SetText(std::move(text));
  co_await EndOfFrame();
  // The component may be gone after the wait, and its text may have changed, so both are looked at
  // afresh.
  if (component) MClearUpExplainModeWhenTypeing(*component, component->GetText());
}

void FixLineBeginSymbol::MClearUpExplainModeWhenTypeing(Text& component, std::string text) {
  component.SetText(std::move(text));
  const TextLayout& layout = component.Layout();
  // Layout indexes count in this unbroken text, so the search uses it while the breaks go into a
  // copy.
  const std::u16string original = ToUtf16(component.GetText());
  std::u16string fixed = original;
  for (std::size_t i = 1; i < layout.Lines().size() && layout.Lines()[i].start < original.size(); ++i) {
    const std::size_t start = layout.Lines()[i].start;
    const Character& lineEnd = layout.CharactersOf(layout.Lines()[i - 1]).back();
    // After a break in the text itself the mark would start its line again, however many more were added.
    if (!IsMark(original[start]) || lineEnd.breakAfter == Character::Break::Forced) continue;
    const int position =
        GetInsertPos(component, static_cast<int>(start) - 1, static_cast<int>(layout.Lines()[i - 1].start));
    // Each break already inserted moves later positions by one: breaks found at 5 and 12 go in at
    // 5 and 13. Zero means that there is no place for one.
    if (position > 0) fixed.insert(position + (fixed.size() - original.size()), 1, u'\n');
  }
  std::ranges::replace(fixed, u' ', NonBreakingSpace);
  component.SetText(ToUtf8(fixed));
}

int FixLineBeginSymbol::GetInsertPos(const Text& component, int startCharIdx, int lastLineStartIdx) {
  const int position = GetInsertPos(component, startCharIdx);
  // A break at the very start of the line would leave it empty: for a line starting at 10, a find
  // at 10 gives 0, one at 11 gives 11.
  return position > lastLineStartIdx ? position : 0;
}

// It goes by the laid-out characters, so that no break lands inside a tag or a surrogate pair.
int FixLineBeginSymbol::GetInsertPos(const Text& component, int startCharIdx) {
  const std::u16string text = ToUtf16(component.GetText());
  for (const Character& character : component.Layout().Characters() | std::views::reverse) {
    const int index = static_cast<int>(character.index);
    if (index <= startCharIdx && !character.joined && !IsMark(text[index])) return index;
  }
  return 0;
}

bool FixLineBeginSymbol::IsMark(char16_t character) {
  // strRegex is public and may change, so the pattern is compiled again when it differs from the
  // last one compiled.
  if (!marks_ || compiledPattern_ != strRegex) {
    marks_.emplace(strRegex);
    compiledPattern_ = strRegex;
  }
  return marks_->Matches(character);
}
