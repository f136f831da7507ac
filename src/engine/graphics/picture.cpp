#include "engine/graphics/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int BitsPerPixel = 8 * sizeof(Color32);

// A write-only stream that appends to a string.
SDL_RWops StreamInto(std::string& bytes) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return stream;
}

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::size_t PngFieldSize = 4;

unsigned PngField(std::string_view bytes, std::size_t at) {
  unsigned value = 0;
  for (const unsigned char byte : bytes.substr(at, PngFieldSize)) value = value << 8 | byte;
  return value;
}

std::optional<glm::uvec2> PngSize(std::string_view bytes) {
  constexpr std::size_t WidthAt = 16, HeightAt = 20;
  if (bytes.size() < HeightAt + PngFieldSize || !bytes.starts_with(PngSignature)) return std::nullopt;
  return glm::uvec2(PngField(bytes, WidthAt), PngField(bytes, HeightAt));
}

unsigned JpegField(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

// The size in the frame header, which comes before the first scan; nothing for bytes that are no JPEG.
std::optional<glm::uvec2> JpegSize(std::string_view bytes) {
  constexpr std::string_view StartOfImage = "\xFF\xD8";
  constexpr unsigned char StartOfScan = 0xDA;
  constexpr std::size_t HeightAt = 3, WidthAt = 5;  // After the marker's length.
  if (!bytes.starts_with(StartOfImage)) return std::nullopt;
  for (std::size_t at = StartOfImage.size(); at + 1 < bytes.size();) {
    if (bytes[at] != '\xFF') return std::nullopt;
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    at += 2;
    // Fill bytes, and the markers that have no length.
    if (marker == 0xFF) {
      --at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    if (marker == StartOfScan || at + 2 > bytes.size()) return std::nullopt;
    // Every start of frame but the Huffman tables, the arithmetic conditioning and the colour profile markers.
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) {
      if (at + WidthAt + 2 > bytes.size()) return std::nullopt;
      return glm::uvec2(JpegField(bytes, at + WidthAt), JpegField(bytes, at + HeightAt));
    }
    at += JpegField(bytes, at);
  }
  return std::nullopt;
}

unsigned LittleField16(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

std::uint32_t LittleField32(std::string_view bytes, std::size_t at) {
  return LittleField16(bytes, at) | std::uint32_t{LittleField16(bytes, at + 2)} << 16;
}

// The larger of the screen and the first picture on it, which is all that is read.
std::optional<glm::uvec2> GifSize(std::string_view bytes) {
  constexpr std::size_t ScreenAt = 6, FlagsAt = 10, AfterScreen = 13, ImageSizeAt = 5, ImageHeader = 10;
  constexpr unsigned char HasColourTable = 0x80, ColourTableBits = 0x07;
  constexpr char Image = ',', Extension = '!';
  if ((!bytes.starts_with("GIF87a") && !bytes.starts_with("GIF89a")) || bytes.size() < AfterScreen) return std::nullopt;
  const glm::uvec2 screen(LittleField16(bytes, ScreenAt), LittleField16(bytes, ScreenAt + 2));
  const auto flags = static_cast<unsigned char>(bytes[FlagsAt]);
  std::size_t at = AfterScreen + (flags & HasColourTable ? 3 << ((flags & ColourTableBits) + 1) : 0);
  while (at < bytes.size() && bytes[at] == Extension) {
    // The introducer and the label, then blocks that each begin with their length, up to an empty one.
    for (at += 2; at < bytes.size() && bytes[at] != 0;) at += 1 + static_cast<unsigned char>(bytes[at]);
    ++at;
  }
  if (at + ImageHeader > bytes.size() || bytes[at] != Image) return std::nullopt;
  return glm::max(screen, {LittleField16(bytes, at + ImageSizeAt), LittleField16(bytes, at + ImageSizeAt + 2)});
}

std::optional<glm::uvec2> BmpSize(std::string_view bytes) {
  constexpr std::size_t InfoSizeAt = 14, WidthAt = 18, OldInfoSize = 12, AfterSize = 26;
  if (!bytes.starts_with("BM") || bytes.size() < AfterSize) return std::nullopt;
  if (LittleField32(bytes, InfoSizeAt) == OldInfoSize) {
    return glm::uvec2(LittleField16(bytes, WidthAt), LittleField16(bytes, WidthAt + 2));
  }
  // A negative height stands for rows from the top down.
  const auto side = [](std::uint32_t field) { return static_cast<std::int32_t>(field) < 0 ? 0 - field : field; };
  return glm::uvec2(side(LittleField32(bytes, WidthAt)), side(LittleField32(bytes, WidthAt + 4)));
}

// The formats that are read, each with what its header says. The size must be known before the decoder sees the
// bytes: it makes room for every pixel, and a few bytes that claim an absurd size would take all the memory there is.
// Each goes to its own decoder, so that nothing else may take a fancy to the bytes.
struct Format {
  std::optional<glm::uvec2> (*size)(std::string_view bytes);
  SDL_Surface* (*decode)(SDL_RWops* stream);
};
constexpr Format Formats[] = {
    {PngSize, IMG_LoadPNG_RW}, {JpegSize, IMG_LoadJPG_RW}, {GifSize, IMG_LoadGIF_RW}, {BmpSize, IMG_LoadBMP_RW}};

// Whether the bytes end before the closing chunk. The decoder does not notice, and may read its last chunk for ever.
bool IsCutOffPng(std::string_view bytes) {
  if (!bytes.starts_with(PngSignature.substr(0, PngFieldSize))) return false;  // All that the decoder goes by.
  constexpr std::size_t Frame = 3 * PngFieldSize;                              // Length, type and checksum.
  for (std::size_t at = PngSignature.size(); at + Frame <= bytes.size(); at += Frame + PngField(bytes, at)) {
    if (bytes.substr(at + PngFieldSize, PngFieldSize) == "IEND") return false;
  }
  return true;
}

bool IsSensible(glm::uvec2 size) {
  return std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= Picture::MaxSide;
}

// Null for broken bytes or an absurd size.
Surface ReadSurface(std::string_view bytes) {
  Surface surface(nullptr, SDL_FreeSurface);
  if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max()) return surface;
  const auto format =
      std::ranges::find_if(Formats, [&](const Format& format) { return format.size(bytes).has_value(); });
  if (format == std::end(Formats) || !IsSensible(*format->size(bytes)) || IsCutOffPng(bytes)) return surface;

  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return surface;
  surface.reset(format->decode(stream));
  SDL_RWclose(stream);
  if (surface && !IsSensible({surface->w, surface->h})) surface.reset();
  // ReadRow knows of no palette and no colour key.
  if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  return surface;
}

// `y` counts from the bottom.
void ReadRow(const SDL_Surface& surface, int y, Color32* row) {
  const auto* stored =
      static_cast<const std::byte*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - y} * surface.pitch;
  SDL_ConvertPixels(surface.w, 1, surface.format->format, stored, surface.pitch, SDL_PIXELFORMAT_RGBA32, row,
                    surface.w * sizeof(Color32));
}

// Premultiplies and averages square blocks, a row at a time: a full-size copy of a background costs more than all the
// arithmetic. A block that reaches past the edge repeats the edge.
template <class RowAt>
Picture Reduce(glm::ivec2 size, int halvings, RowAt rowAt) {
  const int block = 1 << halvings;
  Picture reduced((size.x + block - 1) / block, (size.y + block - 1) / block);
  std::vector<glm::uvec4> sums(reduced.Width());
  Color32* out = reduced.Pixels().data();
  for (int y = 0; y < reduced.Height() * block; ++y) {
    const Color32* row = rowAt(std::min(y, size.y - 1));
    for (int x = 0; glm::uvec4 & sum : sums) {
      glm::uvec4 total = sum;
      for (const int end = x + block; x < end; ++x) {
        const Color32 pixel = row[std::min(x, size.x - 1)];
        total += glm::uvec4(pixel.r, pixel.g, pixel.b, 255) * unsigned{pixel.a};
      }
      sum = total;
    }
    if ((y + 1) % block != 0) continue;
    for (glm::uvec4& sum : sums) {
      const glm::vec<4, std::uint8_t> mean = ((sum >> 2U * halvings) + 127U) / 255U;
      *out++ = {mean.r, mean.g, mean.b, mean.a};
      sum = {};
    }
  }
  return reduced;
}

}  // namespace

Picture::Picture(int width, int height, Color32 fill) : width_(width), height_(height) {
  if (std::min(width, height) < 0 || std::max(width, height) > MaxSide) throw std::length_error("absurd picture size");
  pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  const Surface surface = ReadSurface(bytes);
  if (!surface) return std::nullopt;
  Picture picture(surface->w, surface->h);
  for (int y = 0; y < surface->h; ++y) ReadRow(*surface, y, &picture.At(0, y));
  return picture;
}

std::optional<Picture> Picture::DecodeForDrawing(std::string_view bytes, int halvings) {
  const Surface surface = ReadSurface(bytes);
  if (!surface) return std::nullopt;
  std::vector<Color32> row(surface->w);
  return Reduce({surface->w, surface->h}, halvings, [&](int y) {
    ReadRow(*surface, y, row.data());
    return row.data();
  });
}

std::optional<glm::ivec2> Picture::SizeOf(std::string_view bytes) {
  if (const auto size = PngSize(bytes)) return IsSensible(*size) ? std::optional<glm::ivec2>(*size) : std::nullopt;
  const std::optional<Picture> picture = Decode(bytes);
  return picture ? std::optional(glm::ivec2(picture->width_, picture->height_)) : std::nullopt;
}

std::string Picture::EncodePng(PngChannels channels) const {
  if (IsEmpty()) return {};
  Picture topDown = *this;
  topDown.FlipRows();
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(topDown.pixels_.data(), width_, height_, BitsPerPixel,
                                                     width_ * sizeof(Color32), SDL_PIXELFORMAT_RGBA32),
                  SDL_FreeSurface);
  const bool opaque = std::ranges::all_of(pixels_, [](Color32 pixel) { return pixel.a == 255; });
  if (surface && (channels == PngChannels::Rgb || (channels == PngChannels::Fitting && opaque))) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
  }
  std::string bytes;
  SDL_RWops stream = StreamInto(bytes);
  return surface && IMG_SavePNG_RW(surface.get(), &stream, 0) == 0 ? bytes : std::string();
}

Color Picture::Sample(Vec2 uv) const {
  if (IsEmpty()) return Color::Clear();
  const Vec2 point = glm::clamp(uv, 0.0F, 1.0F) * Vec2(width_, height_) - 0.5F;
  const Vec2 corner = glm::floor(point), t = point - corner;
  const auto pixel = [&](int dx, int dy) {
    return At(std::clamp(TruncateToInt(corner.x) + dx, 0, width_ - 1),
              std::clamp(TruncateToInt(corner.y) + dy, 0, height_ - 1))
        .ToColor();
  };
  return Lerp(Lerp(pixel(0, 0), pixel(1, 0), t.x), Lerp(pixel(0, 1), pixel(1, 1), t.x), t.y);
}

Picture Picture::Crop(const Rect& area) const {
  const auto edge = [](float at, int side) { return std::clamp(TruncateToInt(std::round(at)), 0, side); };
  const int left = edge(area.x, width_), right = edge(area.Max().x, width_);
  const int bottom = edge(area.y, height_), top = edge(area.Max().y, height_);
  if (right <= left || top <= bottom) return {};

  Picture part(right - left, top - bottom);
  for (int y = bottom; y < top; ++y) std::copy_n(&pixels_[IndexOf(left, y)], part.width_, &part.At(0, y - bottom));
  return part;
}

Picture Picture::Premultiplied() const { return ForDrawing(0); }

Picture Picture::ForDrawing(int halvings) const {
  if (IsEmpty()) return {};
  return Reduce({width_, height_}, halvings,
                [this](int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; });
}

void Picture::FlipRows() {
  const auto row = [this](int y) { return pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_; };
  for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
}

std::size_t Picture::IndexOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the picture");
  return static_cast<std::size_t>(y) * width_ + x;
}

}  // namespace engine
