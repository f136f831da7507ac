#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>

namespace Hushlex {

// Masks words in a text, also where a few other characters have been slipped in between theirs.
class ShieldWord {
 public:
  // Overwrites each word, with the up to `maxThreshold` foreign units between any two of its own, and answers whether
  // there was one. A text that this has left behind before is not looked at again.
  static bool ReplaceShieldWord_UnSafe(std::u16string& source, std::span<const std::u16string> shieldDatas,
                                       int maxThreshold, char16_t replaceChar);

 private:
  std::unordered_set<std::uint32_t> stringHashHs_unsafe;
};

}  // namespace Hushlex
