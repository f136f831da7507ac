#pragma once

#include <optional>
#include <string>

#include "engine/ui/text.h"
#include "framework/text/regex.h"

// Keeps punctuation off the line starts of the text on its node, by moving the last ordinary character of the line
// before down with it. It rewrites that text: breaks are inserted, and spaces become no-break spaces.
class FixLineBeginSymbol : public engine::Component {
 public:
  FixLineBeginSymbol();

  // Set before it is created. True: the owner sets the text in steps and calls OnTextChange. False: every change of
  // the text's layout is followed by a fix.
  bool isType = false;
  std::u16string strRegex;  // Matches one mark.

  // Fixes a growing text at once, and a finished one at the end of the frame.
  void OnTextChange(bool isEnd);
  void OnTextChangeDefault();

  engine::Job MClearUpExplainMode(engine::Ref<engine::Text> component, std::string text);
  void MClearUpExplainModeWhenTypeing(engine::Text& component, std::string text);

  // Where to break a line that ends at `startCharIdx`; 0 when nothing of it would be left.
  int GetInsertPos(const engine::Text& component, int startCharIdx, int lastLineStartIdx);
  // The nearest ordinary character at or before `startCharIdx`, or 0.
  int GetInsertPos(const engine::Text& component, int startCharIdx);

 private:
  void OnCreate() override;
  bool IsMark(char16_t character);

  engine::Ref<engine::Text> txt_;
  std::u16string compiledPattern_;
  std::optional<Corvane::Regex> marks_;
};
