/*
 * Loads the word lists and stars out their words in a text. The lists are gathered in
 * ShieldWorlds, and ShieldWorldReplace masks a UTF-16 copy of the text with them.
 */
#include "levels/filter/word_filter.h"

#include <optional>
#include <string_view>

#include "data/loading/ab_loader.h"
#include "engine/assets/asset.h"
#include "engine/core/engine.h"
#include "engine/core/utf.h"
#include "framework/tools/string_tools.h"
#include "levels/filter/shield_word.h"

using namespace engine;
using namespace Corvane::Tools;

namespace {

// With 1, the word "ab" is found in "a-b", which becomes "***", but not in "a--b".
constexpr int ToleratedUnits = 1;
constexpr char16_t Star = u'*';

std::optional<std::vector<std::string>> LinesOf(std::string_view name) {
  const auto asset = ABLoader::Instance().GetAsset<TextAsset>(std::string(name), AssetBundleType::ShieldWorld, {"txt"});
  if (!asset) return std::nullopt;
  return StringTools::Split(asset->text, "\r\n", StringTools::EmptyPieces::Drop);
}

}  // namespace

WordFilter& WordFilter::Instance() { return Slot<WordFilter>(); }

void WordFilter::LoadShieldWorldAsset() {
  for (const std::string& entry : LinesOf("BookDirectory").value_or(std::vector<std::string>())) {
    const auto words = LinesOf(StringTools::Trim(entry));
    // A list that is not found is skipped, and the others still load.
    if (!words) {
      LogWarning("未找到屏蔽字库:{}", entry);
      continue;
    }
    for (const std::string& word : *words) ShieldWorlds.push_back(ToUtf16(word));
    LogWarning("加载屏蔽字库:{},总词汇量:{}", entry, words->size());
  }
}

bool WordFilter::ShieldWorldReplace(std::string& input) const {
  if (ShieldWorlds.empty()) return false;
  std::u16string units = ToUtf16(input);
  // On false `input` stays untouched, as only the copy went through the mask.
  if (!Hushlex::ShieldWord::ReplaceShieldWord_UnSafe(units, ShieldWorlds, ToleratedUnits, Star)) return false;
  input = ToUtf8(units);
  return true;
}
