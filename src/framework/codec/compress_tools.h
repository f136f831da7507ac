#pragma once

#include <string>
#include <string_view>

// The gzip format, in memory.
namespace Corvane::Tools::CompressTools {

std::string ZIP_CompressBytes(std::string_view bytes);

// Raises std::runtime_error unless `bytes` is exactly one whole gzip stream of less than 2 GiB whose checksum and size
// match its content. Memory grows with what really comes out, not with the size that the stream claims.
std::string ZIP_Decompress(std::string_view bytes);

}  // namespace Corvane::Tools::CompressTools
