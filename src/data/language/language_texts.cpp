/*
 * Holds texts by key and then by language. AddColumn fills the table from one text field of the
 * rows, and Lookup reads it, passing a found text through the optional hook.
 */
#include "data/language/language_texts.h"

#include "framework/tools/string_tools.h"

namespace Corvane::Data {
namespace {

using engine::SystemLanguage;

// "Hi /<0/>" becomes "Hi {0}", and a written backslash with n becomes a real line break.
std::string Unescape(const std::string& text) {
  using Tools::StringTools::Replace;
  return Replace(Replace(Replace(text, "/<", "{"), "/>", "}"), "\\n", "\r\n");
}

}  // namespace

// Rows without a key or text are skipped. A repeated key replaces the earlier text of this
// language only.
void LanguageTexts::AddColumn(RowList& rows, const RowField& key, const RowField& text, SystemLanguage language) {
  for (std::size_t i = 0; i < rows.Size(); ++i) {
    const auto keyText = key.text(rows.At(i)), value = text.text(rows.At(i));
    if (keyText && !keyText->empty() && value) tempDic_[*keyText][language] = Unescape(*value);
  }
}

SystemLanguage LanguageTexts::ConfiguredLanguage() const {
  return auto_ ? engine::Application::Instance().language : defaultLanguage_;
}

std::string LanguageTexts::Analyse(const std::string& text, const ExtraData* otherDatas) const {
  return AnalysisFunc ? AnalysisFunc(text, otherDatas) : text;
}

std::string LanguageTexts::Lookup(const std::string& key, SystemLanguage language, bool returnSelf,
                                  const ExtraData* otherDatas) const {
  // A key that lacks this language counts as missing; no other language is tried.
  if (const auto texts = tempDic_.find(key); texts != tempDic_.end() && texts->second.contains(language)) {
    return Analyse(texts->second.at(language), otherDatas);
  }
  return returnSelf ? key : std::string(Null);
}

}  // namespace Corvane::Data
