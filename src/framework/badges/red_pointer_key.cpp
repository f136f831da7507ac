#include "framework/badges/red_pointer_key.h"

#include <algorithm>

namespace Corvane::RedPointer {

RedPointerKey::RedPointerKey(std::string_view text) {
  if (text.empty()) text = "null";
  for (std::size_t start = text.find_first_not_of(StringSplits); start != std::string_view::npos;) {
    const std::size_t end = text.find_first_of(StringSplits, start);
    keyStr_ += keyParams_.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(StringSplits, end);
  }
}

bool RedPointerKey::Contains(const RedPointerKey& other) const {
  return std::ranges::mismatch(keyParams_, other.keyParams_).in2 == other.keyParams_.end();
}

}  // namespace Corvane::RedPointer
