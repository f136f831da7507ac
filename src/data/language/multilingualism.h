#pragma once

#include <string>

#include "data/language/language_texts.h"

// The game's texts by key. The game's tables hold their texts themselves and ask for the key back, so in practice this
// is the door through which every shown table text reaches the template hook.
class Multilingualism final : public Corvane::Data::LanguageTexts {
 public:
  static Multilingualism& Instance();
  Multilingualism();

  // With `returnSelf`, an unknown key passes through the hook like a text.
  std::string GetValue(const std::string& key, bool returnSelf, const ExtraData* otherDatas = nullptr) const;
};
