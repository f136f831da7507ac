#include "levels/filter/shield_word.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/text/graphemes.h"

namespace Hushlex {
namespace {

using UnitSet = std::bitset<std::size_t{1} << 16>;

struct Stretch {
  std::size_t begin;
  std::size_t end;
};

std::uint32_t HashOf(std::u16string_view text) {
  return static_cast<std::uint32_t>(std::hash<std::u16string_view>()(text));
}

// The next occurrence of `word` from `at` on. A match that breaks off is resumed with the word's last matched unit
// rather than its first; when such a tail runs to the end of the word, the search gives up.
std::optional<Stretch> FindWord(std::u16string_view text, std::size_t at, std::u16string_view word, int maxForeign) {
  Stretch found{};
  std::size_t wanted = 0;
  std::size_t matched = 0;
  int foreign = 0;
  while (wanted < word.size() && at < text.size()) {
    if (text[at] == word[wanted]) {
      if (matched++ == 0) found.begin = at;
      found.end = ++at;
      ++wanted;
      foreign = 0;
    } else if (matched == 0) {
      ++at;
      wanted = 0;
    } else if (foreign < maxForeign) {
      ++at;
      ++foreign;
    } else {
      at = found.end;
      --wanted;
      matched = 0;
    }
  }
  return matched == word.size() ? std::optional(found) : std::nullopt;
}

}  // namespace

bool ShieldWord::ReplaceShieldWord_UnSafe(std::u16string& source, std::span<const std::u16string> shieldDatas,
                                          int maxThreshold, char16_t replaceChar) {
  auto& seen = engine::Slot<ShieldWord>().stringHashHs_unsafe;
  if (source.empty() || seen.contains(HashOf(source))) return false;

  // Nearly every word of a long list begins with a unit that the text lacks, and so needs no scan.
  UnitSet present;
  for (const char16_t unit : source) present.set(unit);
  present.set(replaceChar);

  bool masked = false;
  for (const std::u16string& word : shieldDatas) {
    if (word.empty() || !present[word.front()]) continue;
    std::size_t at = 0;
    while (const auto found = FindWord(source, at, word, maxThreshold)) {
      // A mask covers whole characters as a player sees them, so that no mark, skin tone or half of a flag is
      // left standing on its own beside the stars. The text keeps its length.
      const std::size_t begin = engine::SnappedToGrapheme(source, found->begin);
      const std::size_t end =
          engine::IsGraphemeBoundary(source, found->end) ? found->end : engine::NextGrapheme(source, found->end);
      std::fill(source.data() + begin, source.data() + end, replaceChar);
      masked = true;
      at = found->end;
    }
  }
  seen.insert(HashOf(source));
  return masked;
}

}  // namespace Hushlex
