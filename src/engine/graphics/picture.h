#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Pixels in memory. As everywhere in the UI, y points up: row 0 is the bottom one.
class Picture {
 public:
  static constexpr int MaxSide = 8192;

  Picture() = default;
  Picture(int width, int height, Color32 fill = {});  // Raises for a side below 0 or above MaxSide.

  // PNG, JPEG, GIF or BMP; nothing for other formats, broken bytes or an absurd size.
  static std::optional<Picture> Decode(std::string_view bytes);
  // Premultiplied, and halved that many times.
  static std::optional<Picture> DecodeForDrawing(std::string_view bytes, int halvings);
  // The size that Decode would give; for a PNG, from its header alone.
  static std::optional<glm::ivec2> SizeOf(std::string_view bytes);
  // Which channels a PNG keeps. Fitting drops the alpha of a picture that is opaque all over.
  enum class PngChannels { Fitting, Rgb, Rgba };
  std::string EncodePng(PngChannels channels = PngChannels::Fitting) const;  // Empty for an empty picture.

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return pixels_.empty(); }

  // Raises outside the picture.
  Color32& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
  Color32 At(int x, int y) const { return pixels_[IndexOf(x, y)]; }
  std::span<Color32> Pixels() { return pixels_; }
  std::span<const Color32> Pixels() const { return pixels_; }

  // Bilinear between pixel centres, (0, 0) being the lower-left corner and (1, 1) the upper-right one.
  Color Sample(Vec2 uv) const;
  // The part of `area` (in pixels) that lies inside the picture.
  Picture Crop(const Rect& area) const;
  void FlipRows();
  Picture Premultiplied() const;
  // The same, halved that many times.
  Picture ForDrawing(int halvings) const;

 private:
  std::size_t IndexOf(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace engine
