#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

// The shape of one character in one of the open font files.
struct Glyph {
  static constexpr std::uint16_t NoFace = 0xFFFF;

  bool HasInk() const { return face != NoFace; }

  std::uint16_t face = NoFace;
  bool thickened = false;  // Bold is wanted of a face that is not.
  std::uint32_t index = 0;
  float advance = 0;  // In font sizes, and unhinted, so that lines break alike at every scale.
};

// A glyph as pixels: rows of coverage from the top, placed from the pen's point on the baseline.
struct GlyphBitmap {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> coverage;
};

// The machine's fonts. A file is opened when a character first needs it, and is mapped rather than read.
class Fonts {
 public:
  // A font in one weight.
  enum class Typeface : std::size_t {};

  Fonts();
  ~Fonts();
  static Fonts& Instance();

  // A family that is not installed is logged once, with its package, and another stands in for it.
  Typeface Select(const Font& font, bool bold);
  // The font's "missing" box when no font has the character.
  Glyph Find(Typeface typeface, char32_t character);
  // `shift` moves the shape to the right by a part of a pixel. Empty for a glyph that cannot be read.
  GlyphBitmap Rasterise(const Glyph& glyph, float pixelSize, float shift);

 private:
  struct Library;
  std::unique_ptr<Library> library_;
};

}  // namespace engine
