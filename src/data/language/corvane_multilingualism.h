#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/language/language_texts.h"
#include "engine/core/event.h"

namespace Corvane::Framework::Language {

// The framework's texts by key. Unlike the game's, its language can be chosen, and its hook never sees an unknown key.
class Multilingualism final : public Data::LanguageTexts {
 public:
  static Multilingualism& Instance();
  Multilingualism();

  // The default language, then that of each column; empty without a list of columns.
  const std::vector<engine::SystemLanguage>& CanUseLanguages() const { return canUseLanguages_; }
  // With none, the configuration decides again.
  void SetSystemLanguage(std::optional<engine::SystemLanguage> language);
  engine::SystemLanguage GetCurrentLanguage() const;

  std::string GetValue(const std::string& key, bool returnSelf, const ExtraData* otherDatas = nullptr) const;

  engine::Event<> OnSystemLanguageChanged;

 private:
  std::vector<engine::SystemLanguage> canUseLanguages_;
  std::optional<engine::SystemLanguage> chosen_;
};

}  // namespace Corvane::Framework::Language
