#pragma once

#include <string>
#include <string_view>

// The server's own few uses of OpenSSL. It stands for a program on another machine, so it borrows nothing from the
// game.
namespace services {

std::string ToBase64(std::string_view bytes);
bool IsBase64(std::string_view text);

std::string Md5Base64(std::string_view bytes);
std::string Sha1Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

// Hexadecimal digits that nobody can guess.
std::string RandomToken();

}  // namespace services
