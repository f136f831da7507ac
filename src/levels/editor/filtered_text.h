#pragma once

#include <string>

#include "engine/ui/controls/input_field.h"
#include "levels/filter/word_filter.h"

// Stars out the sensitive words in the field, and gives what it then shows.
inline std::string FilteredText(engine::InputField& field) {
  std::string text = field.GetText();
  if (WordFilter::Instance().ShieldWorldReplace(text)) field.SetTextWithoutNotice(text);
  return text;
}
