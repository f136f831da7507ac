#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::RedPointer {

// What a badge is about, from the general to the particular: "NaturalGift,12".
class RedPointerKey {
 public:
  static constexpr std::string_view StringSplits = ",;";

  // Splits at either separator and drops empty pieces. The empty text is the key "null".
  RedPointerKey(std::string_view text);

  const std::vector<std::string>& KeyParams() const { return keyParams_; }
  // The parameters with nothing between them. It alone decides equality, so "a,bc" and "ab,c" are one key.
  const std::string& KeyStr() const { return keyStr_; }

  // Whether this key begins with all the parameters of `other`.
  bool Contains(const RedPointerKey& other) const;
  bool operator==(const RedPointerKey& other) const { return keyStr_ == other.keyStr_; }

 private:
  std::vector<std::string> keyParams_;
  std::string keyStr_;
};

}  // namespace Corvane::RedPointer

template <>
struct std::hash<Corvane::RedPointer::RedPointerKey> {
  size_t operator()(const Corvane::RedPointer::RedPointerKey& key) const { return hash<string>()(key.KeyStr()); }
};
