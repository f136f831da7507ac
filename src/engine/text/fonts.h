#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

// The shape of one character in one of the open font files.
struct Glyph {
  static constexpr std::uint16_t NoFace = 0xFFFF;

  bool HasInk() const { return face != NoFace; }

  std::uint16_t face = NoFace;
  bool thickened = false;  // Bold is wanted of a face that is not.
  bool colored = false;    // It comes in its own colours, which the text's colour does not tint.
  std::uint32_t index = 0;
  float advance = 0;  // In font sizes, and unhinted, so that lines break alike at every scale.
};

// A glyph as pixels: rows of coverage from the top, placed from the pen's point on the baseline.
struct GlyphBitmap {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> coverage;
  std::vector<Color32> colors;  // In place of the coverage for a glyph in colour; not premultiplied.
};

// A glyph as the shaper set it: at the pen, moved by `offset` (in font sizes, y up), and then the pen moves on by its
// advance. `cluster` is the UTF-16 unit, counted from the start of what was shaped, of the characters it stands for.
struct ShapedGlyph {
  std::uint32_t cluster = 0;
  Glyph glyph;
  Vec2 offset{};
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
  // Whether the face that `like` comes from has a glyph for the character.
  bool Has(const Glyph& like, char32_t character) const;
  // The colour emoji font, if it is installed and has the character.
  std::optional<std::uint16_t> EmojiFace(char32_t character);
  // Shapes `text` as one stretch of one script and one direction in the face that `like` comes from: marks on their
  // base, ligatures and sequences from the font, letters joined. The glyphs come in the order of the text, also where
  // it runs from right to left.
  std::vector<ShapedGlyph> Shape(const Glyph& like, std::u16string_view text, bool rightToLeft);
  // `shift` moves the shape to the right by a part of a pixel. Empty for a glyph that cannot be read.
  GlyphBitmap Rasterise(const Glyph& glyph, float pixelSize, float shift);

 private:
  struct Library;
  std::unique_ptr<Library> library_;
};

}  // namespace engine
