#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The cipher of encrypted bundle files: AES-256 in CBC mode with PKCS7 padding. Any text is a key.
namespace Corvane::AesEncryption {

using OnError = std::function<void(const std::string& message)>;

// The initialisation vector is fixed by the file format.
inline constexpr std::string_view ivString = "P_Q_Wvxle";

// On a failure `outputData` holds nothing and `OutError`, when given, hears why.
bool DecryptFile(std::string_view inputData, std::optional<std::string>& outputData, std::string_view keyString,
                 const OnError& OutError = {});
bool EncryptFile(std::string_view inputData, std::optional<std::string>& outputData, std::string_view keyString,
                 const OnError& OutError = {});

// Cut, or padded with zero bytes, to `length`.
std::string StringToBytes(std::string_view str, std::size_t length);
std::string BytesToString(std::string_view bytes);

}  // namespace Corvane::AesEncryption
