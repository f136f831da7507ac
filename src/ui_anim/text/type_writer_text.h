#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/text.h"
#include "framework/text/regex.h"
#include "ui_anim/text/index_label.h"

namespace Corvane::UIOverride::Text {

inline constexpr char16_t NonBreakingSpace = u'\u00A0';

// A text that appears character by character, its tags balanced at every step, and that on request keeps punctuation
// off the starts of its lines. Its spaces become no-break spaces. This is the body of the two generations below.
class TypeWriterBody : public engine::Text {
 public:
  using IndexLabel = UIOverride::Text::IndexLabel;
  using SortedSetIndexLabel = UIOverride::Text::SortedSetIndexLabel;
  using IndexlableCompere = UIOverride::Text::IndexlableCompere;

  using engine::Text::SetText;
  // `speed` is in characters a second; 0 or less shows all at once, and `OverCallback` is then never called. Nor is
  // that of a reveal which this call cuts short. The lines are checked in the rectangle as it is now.
  void SetText(std::string_view text, int speed, bool checkStartPunctuation, std::function<void()> OverCallback = {});

  SortedSetIndexLabel Analysis(std::string_view str, bool checkStartPunctuation) const;
  // Empty for a text without a pair of tags on one line.
  static SortedSetIndexLabel AnalysisLabel(std::u16string_view str);
  // Where a line starts with a mark, moves the last ordinary character of the line before down to it.
  void AnalysisPunctuation(SortedSetIndexLabel& labels) const;

  // Matches a mark that must not start a line.
  virtual const Regex& PunctuationRegex() const = 0;

 protected:
  virtual float SpeedFactor() const { return 1; }

 private:
  engine::Job ShowTextTask(SortedSetIndexLabel labels, int speed, std::function<void()> OverCallback);
};

// The framework's generation.
class TypeWriterText : public TypeWriterBody {
 public:
  const Regex& PunctuationRegex() const override;

  float SpeedRate = 1;

 private:
  float SpeedFactor() const override { return SpeedRate; }
};

}  // namespace Corvane::UIOverride::Text

// The game's generation, which also keeps 【 and 】 off the starts of lines.
class TypeWriterText : public Corvane::UIOverride::Text::TypeWriterBody {
 public:
  const Corvane::Regex& PunctuationRegex() const override;
};
