/*
 * Turns bytes into digests, Base64 or random tokens with OpenSSL, and checks that text is Base64.
 * Raw results stay in a byte vector and leave through Hex or Base64 as plain text. A digest or
 * random source that fails raises std::runtime_error, so a caller cannot mistake a failure for a
 * result.
 */
#include "services/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace services {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr int TokenBytes = 24;
constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

Bytes Digest(const char* kind, std::string_view bytes) {
  Bytes digest(EVP_MAX_MD_SIZE);
  std::size_t size = 0;
  if (!EVP_Q_digest(nullptr, kind, nullptr, bytes.data(), bytes.size(), digest.data(), &size)) {
    throw std::runtime_error(fmt::format("{} is not available", kind));
  }
  digest.resize(size);
  return digest;
}

std::string Hex(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string Base64(const Bytes& bytes) {
  // Four digits for every three bytes begun, and one more for the zero that EVP_EncodeBlock
  // appends: 4 bytes need 2 * 4 + 1 = 9. The size it returns leaves that zero out.
  Bytes text((bytes.size() + 2) / 3 * 4 + 1);
  const int size = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
  return {text.begin(), text.begin() + size};
}

}  // namespace

std::string ToBase64(std::string_view bytes) { return Base64({bytes.begin(), bytes.end()}); }

bool IsBase64(std::string_view text) {
  // All from the first other character on must be "", "=" or "==": "QQ==" passes, "QQ=A" does not.
  // Empty text passes.
  const std::size_t end = text.find_first_not_of(Base64Digits);
  const std::string_view padding = end == std::string_view::npos ? "" : text.substr(end);
  return text.size() % 4 == 0 && std::string_view("==").starts_with(padding);
}

std::string Md5Base64(std::string_view bytes) { return Base64(Digest("MD5", bytes)); }
std::string Sha1Hex(std::string_view bytes) { return Hex(Digest("SHA1", bytes)); }
std::string Sha256Hex(std::string_view bytes) { return Hex(Digest("SHA256", bytes)); }

std::string RandomToken() {
  Bytes bytes(TokenBytes);
  if (RAND_bytes(bytes.data(), TokenBytes) != 1) throw std::runtime_error("no random bytes are available");
  return Hex(bytes);
}

}  // namespace services
