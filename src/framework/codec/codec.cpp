#include "framework/codec/codec.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace Corvane::Codec {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

int Length(std::string_view text) {
  if (!std::in_range<int>(2 * text.size())) throw std::length_error("too long for Base64");
  return static_cast<int>(text.size());
}

bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

std::string DigestHex(const EVP_MD* kind, std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, kind, nullptr)) {
    throw std::runtime_error("the digest is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}

}  // namespace

std::string Md5Hex(std::string_view bytes) { return DigestHex(EVP_md5(), bytes); }
std::string Sha1Hex(std::string_view bytes) { return DigestHex(EVP_sha1(), bytes); }

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), Length(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](char c) { return IsOneOf(c, " \t\r\n"); });
  // The decoder takes "=" anywhere and counts it as a zero digit.
  const std::size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
  const auto isDigit = [](char c) { return IsLetterOrDigit(c) || IsOneOf(c, "+/"); };
  if (packed.size() % 4 != 0 || !std::all_of(packed.begin(), packed.end() - padding, isDigit)) return std::nullopt;

  std::string bytes(packed.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(WritableBytes(bytes), Bytes(packed), Length(packed)) < 0) return std::nullopt;
  bytes.erase(bytes.end() - padding, bytes.end());
  return bytes;
}

}  // namespace Corvane::Codec
