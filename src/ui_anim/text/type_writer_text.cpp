/*
 * Shows a text bit by bit. The text is parsed into a tree of labels, made of pairs of tags and the
 * plain stretches around them, and the breaks that keep marks off line starts go into that tree. A
 * job then turns elapsed time into a count of shown characters and, frame by frame, sets the
 * tree's string for that count. The breaks have to be in before the job starts, since it takes the
 * labels over and does not check line starts again.
 */
#include "ui_anim/text/type_writer_text.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/utf.h"

namespace Corvane::UIOverride::Text {

using namespace engine;

namespace {

constexpr std::string_view RevealJob = "showTextRoutine";

struct Patterns {
  const Regex LaberRegex{uR"(<(\w+)(\s*.*?)>.*?</\1>)"};
  // The no-break space is among the marks because Analysis has turned the spaces into it by then.
  const Regex frameworkMarks{Regex::AnyOf(u",！？，。《》）：”’、；+-…\u00A0")};
  const Regex gameMarks{Regex::AnyOf(u"【】,！？，。《》）：”’、；+-…\u00A0")};
};

// The index of the character that has to move down so that a line no longer starts with a mark, if any can.
std::optional<int> CharacterToMoveDown(std::u16string_view text, const TextLayout& layout, std::size_t line,
                                       const Regex& marks) {
  const std::span<const Character> previous = layout.CharactersOf(layout.Lines()[line - 1]);
  if (previous.back().breakAfter == Character::Break::Forced || !marks.Matches(text[layout.Lines()[line].start])) {
    return std::nullopt;
  }
  // The first character stays, or its line would be left empty.
  for (std::size_t k = previous.size() - 1; k > 0; --k) {
    // With abc on one line and a comma starting the next, c is chosen and the break goes in before
    // it. A joined character is passed over, since a break there would split what a reader sees as
    // one.
    if (!previous[k].joined && !marks.Matches(text[previous[k].index])) return static_cast<int>(previous[k].index);
  }
  return std::nullopt;
}

// Whether each unit of a text lies inside a character as a reader sees it, after its first unit: a reveal that stopped
// there would draw a base without its marks, part of an emoji sequence, or half of a flag.
std::vector<bool> InsideCharacters(std::u16string_view text) {
  const TextLayout layout(ToUtf8(text), {.wraps = false, .tags = false}, {});
  std::vector<bool> inside(text.size() + 1);
  for (const Character& character : layout.Characters()) inside[character.index] = character.joined;
  return inside;
}

}  // namespace

void TypeWriterBody::SetText(std::string_view text, int speed, bool checkStartPunctuation,
                             std::function<void()> OverCallback) {
  SortedSetIndexLabel labels = Analysis(text, checkStartPunctuation);
  // Comes before both ways of showing the text, or a reveal still running would write over it.
  StopJob(RevealJob);
  if (speed <= 0) return SetText(ToUtf8(labels.GetFullString()));
  SetText("");
  StartJob(RevealJob, ShowTextTask(std::move(labels), speed, std::move(OverCallback)));
}

SortedSetIndexLabel TypeWriterBody::Analysis(std::string_view str, bool checkStartPunctuation) const {
  std::u16string units = ToUtf16(str);
  std::ranges::replace(units, u' ', NonBreakingSpace);
  SortedSetIndexLabel labels = AnalysisLabel(units);
  if (labels.Labels().empty()) labels.Add({.ShowText = units});
  labels.ResetLableIndex();
  if (checkStartPunctuation) AnalysisPunctuation(labels);
  return labels;
}

SortedSetIndexLabel TypeWriterBody::AnalysisLabel(std::u16string_view str) {
  SortedSetIndexLabel labels;
  int position = 0;
  const auto addPlainUpTo = [&](int end) {
    if (position < end)
      labels.Add({.StartIndex = position, .ShowText = std::u16string(str.substr(position, end - position))});
  };
  while (const std::optional<Regex::Match> match = Slot<Patterns>().LaberRegex.Find(str, position)) {
    addPlainUpTo(match->index);
    position = match->End();

    IndexLabel label{.StartIndex = match->index, .LabelStr = match->groups[1], .followStr = match->groups[2]};
    const std::size_t opening = label.OpeningTag().size();
    // What is left between the two tags: a match of 21 units with an opening tag of 11 and a
    // closing tag of 8 keeps 2. Inner labels count their positions from the start of this string.
    label.ShowText = match->groups[0].substr(opening, match->Length() - opening - label.ClosingTag().size());
    if (SortedSetIndexLabel inner = AnalysisLabel(label.ShowText); !inner.Labels().empty()) {
      label.InnerLables = std::move(inner);
    }
    labels.Add(std::move(label));
  }
  // Without a pair the result stays empty, which ends the recursion and tells Analysis to make one
  // label of the whole text.
  if (!labels.Labels().empty()) addPlainUpTo(static_cast<int>(str.size()));
  return labels;
}

void TypeWriterBody::AnalysisPunctuation(SortedSetIndexLabel& labels) const {
  std::u16string full = labels.GetFullString();
  TextLayout layout = LayOut(ToUtf8(full));
  for (std::size_t line = 1; line < layout.Lines().size(); ++line) {
    const std::optional<int> index = CharacterToMoveDown(full, layout, line, PunctuationRegex());
    if (!index) continue;
    // The index comes from the full string, while the labels take a show index. A break moves the
    // lines after it, so string and layout are made anew before the next line is checked.
    labels.InsertString(labels.ChangeFullIndexToShowIndex(*index), u"\n");
    full = labels.GetFullString();
    layout = LayOut(ToUtf8(full));
  }
}

Job TypeWriterBody::ShowTextTask(SortedSetIndexLabel labels, int speed, std::function<void()> OverCallback) {
  const std::vector<bool> inside = InsideCharacters(labels.GetShowString());
  const int total = static_cast<int>(inside.size()) - 1;
  float elapsed = 0;
  for (int shown = 0; shown < total;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    // Worked out from the whole elapsed time, so no fraction is lost between frames: at speed 10
    // and factor 1, 0.25 seconds show 2 characters.
    shown = TruncateToInt(SpeedFactor() * (elapsed * static_cast<float>(speed)));
    while (shown > 0 && shown < total && inside[shown]) --shown;
    SetText(ToUtf8(labels.GetFullString(shown)));
  }
  // An empty text skips the loop and comes straight here, so its callback runs too.
  SetText(ToUtf8(labels.GetFullString()));
  if (OverCallback) OverCallback();
}

const Regex& TypeWriterText::PunctuationRegex() const { return Slot<Patterns>().frameworkMarks; }

}  // namespace Corvane::UIOverride::Text

const Corvane::Regex& TypeWriterText::PunctuationRegex() const {
  return engine::Slot<Corvane::UIOverride::Text::Patterns>().gameMarks;
}
