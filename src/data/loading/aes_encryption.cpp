/*
 * Encrypts and decrypts whole buffers in memory through one helper, Transform, which gives the
 * finished bytes or nothing. The two public functions hand its result to the caller and let Report
 * turn a failure into a message and a false return.
 */
#include "data/loading/aes_encryption.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "engine/core/utf.h"

namespace Corvane::AesEncryption {
namespace {

constexpr std::size_t KeyBytes = 32;
constexpr std::size_t BlockBytes = 16;

enum class Direction { Decrypt, Encrypt };

const unsigned char* Raw(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

std::optional<std::string> Transform(Direction direction, std::string_view input, std::string_view keyString) {
  // OpenSSL takes lengths as int, and the output may be one block longer than the input. No
  // OpenSSL call has failed at this point, hence the fallback text in Report.
  if (input.size() > std::numeric_limits<int>::max() - BlockBytes) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // OpenSSL reads 32 and 16 bytes here without being told the lengths, so shorter strings must be
  // filled up first. A key of 5 bytes gets 27 zeros; one of 40 loses its last 8.
  const std::string key = StringToBytes(keyString, KeyBytes), iv = StringToBytes(ivString, BlockBytes);
  std::string output(input.size() + BlockBytes, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int body = 0, tail = 0;
  if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Raw(key), Raw(iv),
                         direction == Direction::Encrypt) ||
      !EVP_CipherUpdate(cipher.get(), out, &body, Raw(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(cipher.get(), out + body, &tail)) {
    return std::nullopt;
  }
  // Encrypting 20 bytes gives a body of 16 and a tail of 16, so 32 of the 36 reserved bytes
  // remain.
  output.resize(body + tail);
  return output;
}

bool Report(bool succeeded, const std::string& prefix, const OnError& OutError) {
  if (succeeded) return true;
  const char* reason = ERR_reason_error_string(ERR_peek_last_error());
  // Emptied so that a later failure does not report this one's reason.
  ERR_clear_error();
  if (OutError) OutError(prefix + (reason ? reason : "the input is too long"));
  return false;
}

}  // namespace

bool DecryptFile(std::string_view inputData, std::optional<std::string>& outputData, std::string_view keyString,
                 const OnError& OutError) {
  outputData = Transform(Direction::Decrypt, inputData, keyString);
  return Report(outputData.has_value(), "解密失败：", OutError);
}

bool EncryptFile(std::string_view inputData, std::optional<std::string>& outputData, std::string_view keyString,
                 const OnError& OutError) {
  outputData = Transform(Direction::Encrypt, inputData, keyString);
  return Report(outputData.has_value(), "加密失败:", OutError);
}

std::string StringToBytes(std::string_view str, std::size_t length) {
  std::string bytes(str);
  bytes.resize(length, '\0');
  return bytes;
}

std::string BytesToString(std::string_view bytes) { return engine::ValidUtf8(bytes); }

}  // namespace Corvane::AesEncryption
