#include "framework/codec/compress_tools.h"

#define ZLIB_CONST
#include <zlib.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>

namespace Corvane::Tools::CompressTools {
namespace {

constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;
constexpr std::size_t ChunkSize = 64 * 1024;
constexpr std::size_t MaxSize = std::numeric_limits<std::int32_t>::max();

// Passes all of `input` through a prepared stream, and ends the stream.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_stream*, int), int flush,
                 int (*end)(z_stream*)) {
  const std::unique_ptr<z_stream, decltype(end)> ender(&stream, end);
  if (input.size() > MaxSize) throw std::runtime_error("gzip: too much data");
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());

  std::string output;
  int status = Z_OK;
  while (status == Z_OK) {
    output.resize(output.size() + ChunkSize);
    stream.next_out = reinterpret_cast<Bytef*>(output.data() + output.size() - ChunkSize);
    stream.avail_out = ChunkSize;
    status = step(&stream, flush);
    output.erase(output.end() - stream.avail_out, output.end());
    if (output.size() > MaxSize) throw std::runtime_error("gzip: too much data");
  }
  if (status != Z_STREAM_END) throw std::runtime_error(std::string("gzip: ") + (stream.msg ? stream.msg : "cut short"));
  if (stream.avail_in > 0) throw std::runtime_error("gzip: more bytes follow the stream");
  return output;
}

}  // namespace

std::string ZIP_CompressBytes(std::string_view bytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel, Z_DEFAULT_STRATEGY);
  return Pump(stream, bytes, deflate, Z_FINISH, deflateEnd);
}

std::string ZIP_Decompress(std::string_view bytes) {
  z_stream stream{};
  inflateInit2(&stream, GzipWindowBits);
  return Pump(stream, bytes, inflate, Z_NO_FLUSH, inflateEnd);
}

}  // namespace Corvane::Tools::CompressTools
