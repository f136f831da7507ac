#pragma once

#include <string>
#include <vector>

// The sensitive words, which are starred out of whatever a player types into a level.
class WordFilter {
 public:
  static WordFilter& Instance();

  // Appends the word lists that the asset "BookDirectory" names. Without that asset nothing is ever masked.
  void LoadShieldWorldAsset();
  // Masks `input` in place, and answers whether there was anything to mask.
  bool ShieldWorldReplace(std::string& input) const;

  std::vector<std::u16string> ShieldWorlds;
};
