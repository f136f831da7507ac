#include "engine/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>
#include <hb.h>
#include <unicode/uchar.h>

#include <array>
#include <cmath>
#include <deque>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/utf.h"

namespace engine {
namespace {

constexpr float SubPixels = 64;          // FreeType counts in 64ths of a pixel.
constexpr float Thickening = 1.0F / 32;  // Of the font size, for a bold that the family does not have.

constexpr char EmojiFamily[] = "Noto Color Emoji";
// Shaping the same stretches again is the most of what laying out a chat costs, so the shapes are kept, up to so many.
constexpr std::size_t KeptShapes = 4096;

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;
using ShaperFont = Owned<hb_font_t, hb_font_destroy>;
using ShaperBuffer = Owned<hb_buffer_t, hb_buffer_destroy>;

const FcChar8* ToFc(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

bool HasFamily(const FcPattern& font, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(&font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, ToFc(family)) == 0) return true;
  }
  return false;
}

// Colour glyphs come in premultiplied blue, green, red and alpha. Scaled to `scale` by the mean of the pixels that each
// new one covers, and handed on straight.
GlyphBitmap ScaleColors(const FT_Bitmap& bitmap, int left, int top, float scale) {
  const auto from = [&](int x, int y) { return bitmap.buffer + y * bitmap.pitch + 4 * x; };
  const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
  GlyphBitmap scaled{static_cast<int>(std::lround(left * scale)), static_cast<int>(std::lround(top * scale)),
                     std::max(1, static_cast<int>(std::lround(width * scale))),
                     std::max(1, static_cast<int>(std::lround(height * scale)))};
  if (width == 0 || height == 0) return {};
  scaled.colors.reserve(static_cast<std::size_t>(scaled.width) * scaled.height);
  for (int y = 0; y < scaled.height; ++y) {
    const int top0 = y * height / scaled.height, top1 = std::max(top0 + 1, (y + 1) * height / scaled.height);
    for (int x = 0; x < scaled.width; ++x) {
      const int left0 = x * width / scaled.width, left1 = std::max(left0 + 1, (x + 1) * width / scaled.width);
      std::array<unsigned, 4> sum{};
      for (int v = top0; v < top1; ++v) {
        for (int u = left0; u < left1; ++u) {
          for (std::size_t k = 0; k < sum.size(); ++k) sum[k] += from(u, v)[k];
        }
      }
      const unsigned count = static_cast<unsigned>((top1 - top0) * (left1 - left0));
      const unsigned alpha = sum[3] / count;
      const auto straight = [&](unsigned premultiplied) {
        return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255U, premultiplied / count * 255 / alpha));
      };
      scaled.colors.push_back({straight(sum[2]), straight(sum[1]), straight(sum[0]), static_cast<std::uint8_t>(alpha)});
    }
  }
  return scaled;
}

// A font file that FreeType reads piece by piece. Mapped instead, a Chinese font ends up in memory almost whole for the
// sake of a few thousand scattered glyphs.
class FontFile {
 public:
  explicit FontFile(const std::string& path) : file_(path, std::ios::binary | std::ios::ate) {
    stream_.size = std::max<std::streamoff>(file_.tellg(), 0);
    stream_.descriptor.pointer = &file_;
    stream_.read = [](FT_Stream self, unsigned long offset, unsigned char* bytes,
                      unsigned long count) -> unsigned long {
      auto& file = *static_cast<std::ifstream*>(self->descriptor.pointer);
      if (count == 0) return offset > self->size;  // Only a seek, for which 0 is success.
      file.clear();
      return file.seekg(offset).read(reinterpret_cast<char*>(bytes), count).gcount();
    };
  }
  FontFile(const FontFile&) = delete;

  // Null when the file is no font. The face must go before this does.
  FT_Face Open(FT_Library freeType, int index) {
    const FT_Open_Args source{.flags = FT_OPEN_STREAM, .stream = &stream_};
    FT_Face face = nullptr;
    return FT_Open_Face(freeType, &source, index, &face) == 0 ? face : nullptr;
  }

 private:
  std::ifstream file_;
  FT_StreamRec stream_{};
};

// Picture fonts have a few sizes, of which the smallest that is not smaller than the text is scaled down.
GlyphBitmap RasteriseInColor(FT_Face face, FT_UInt index, float pixelSize) {
  float scale = 1;
  if (!FT_IS_SCALABLE(face)) {
    const FT_Pos wanted = std::lround(pixelSize * SubPixels);
    int best = -1, largest = 0;
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
      const FT_Pos size = face->available_sizes[i].y_ppem;
      if (size >= wanted && (best < 0 || size < face->available_sizes[best].y_ppem)) best = i;
      if (size > face->available_sizes[largest].y_ppem) largest = i;
    }
    if (best < 0) best = largest;
    if (FT_Select_Size(face, best) != 0) return {};
    scale = pixelSize * SubPixels / static_cast<float>(face->available_sizes[best].y_ppem);
  } else if (FT_Set_Char_Size(face, 0, std::lround(pixelSize * SubPixels), 0, 0) != 0) {
    return {};
  }
  if (FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0) return {};
  FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
  if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
  return ScaleColors(slot->bitmap, slot->bitmap_left, slot->bitmap_top, scale);
}

}  // namespace

struct Fonts::Library {
  struct Face {
    std::string file;
    int index = 0;
    std::unique_ptr<FontFile> source;
    Owned<FT_FaceRec, FT_Done_Face> handle;
    ShaperFont shaper;  // Reads the tables that it needs through FreeType.
    int units = 0;      // To the font size, in which the file counts its shapes.
  };

  struct Selection {
    std::string family;
    bool bold = false;
    std::uint16_t face = Glyph::NoFace;
    std::unordered_map<char32_t, Glyph> glyphs;
    // For the characters that it lacks: the installed fonts in the order of how well they match, each bringing
    // characters that none before it has, and all that they have together. Made when it first lacks one.
    Owned<FcFontSet, FcFontSetDestroy> fallbacks;
    Owned<FcCharSet, FcCharSetDestroy> covered;
  };

  Pattern Wanted(const std::string& family, bool bold, bool outline = true) const {
    Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, ToFc(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(wanted.get(), FC_OUTLINE, outline ? FcTrue : FcFalse);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    return wanted;
  }

  // The installed font that comes closest.
  Pattern Match(const std::string& family, bool bold, bool outline = true) const {
    FcResult result{};
    return Pattern(FcFontMatch(config.get(), Wanted(family, bold, outline).get(), &result));
  }

  // The face that comes closest among those that have `character` in outlines. Sorting the fonts once and looking
  // through their sets of characters is quick enough for a text of characters that no font has, which a server may
  // send.
  std::uint16_t Fallback(Selection& selection, char32_t character) {
    if (!selection.fallbacks) {
      FcCharSet* covered = nullptr;
      FcResult result{};
      selection.fallbacks.reset(
          FcFontSort(config.get(), Wanted(selection.family, selection.bold).get(), FcTrue, &covered, &result));
      selection.covered.reset(covered);
    }
    if (!selection.fallbacks || !selection.covered || !FcCharSetHasChar(selection.covered.get(), character)) {
      return Glyph::NoFace;
    }
    for (int i = 0; i < selection.fallbacks->nfont; ++i) {
      const FcPattern* font = selection.fallbacks->fonts[i];
      FcCharSet* characters = nullptr;
      if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
          !FcCharSetHasChar(characters, character)) {
        continue;
      }
      if (const std::uint16_t face = Open(font); face != Glyph::NoFace) return face;
    }
    return Glyph::NoFace;
  }

  // NoFace for a file that is broken or has no outlines.
  std::uint16_t Open(const FcPattern* font) {
    FcChar8* path = nullptr;
    if (!font || FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return Glyph::NoFace;
    Face face{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(font, FC_INDEX, 0, &face.index);
    for (std::uint16_t i = 0; i < faces.size(); ++i) {
      if (faces[i].file == face.file && faces[i].index == face.index) return i;
    }
    face.source = std::make_unique<FontFile>(face.file);
    face.handle.reset(face.source->Open(freeType.get(), face.index));
    // Colour emoji come as pictures in a few sizes, scaled to the text.
    const auto drawable = [](FT_Face handle) {
      return FT_IS_SCALABLE(handle) || (FT_HAS_COLOR(handle) && FT_HAS_FIXED_SIZES(handle));
    };
    if (!face.handle || !drawable(face.handle.get())) return Glyph::NoFace;
    // FreeType tells the size of the units only for outlines; the shaper reads it from the file for every face.
    hb_face_t* tables = hb_ft_face_create_referenced(face.handle.get());
    face.shaper.reset(hb_font_create(tables));
    face.units = static_cast<int>(hb_face_get_upem(tables));
    hb_face_destroy(tables);
    if (face.units <= 0) return Glyph::NoFace;
    // Positions in the font's own units, which are divided into font sizes as the advances are.
    hb_font_set_scale(face.shaper.get(), face.units, face.units);
    faces.push_back(std::move(face));
    return static_cast<std::uint16_t>(faces.size() - 1);
  }

  Glyph GlyphOf(std::uint16_t face, char32_t character, bool bold) const {
    if (face == Glyph::NoFace) return {};
    FT_Face handle = faces[face].handle.get();
    const FT_UInt index = FT_Get_Char_Index(handle, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(handle, index, FT_LOAD_NO_SCALE, &advance);
    return {.face = face,
            .thickened = bold && !(handle->style_flags & FT_STYLE_FLAG_BOLD) && !FT_HAS_COLOR(handle),
            .colored = FT_HAS_COLOR(handle),
            .index = index,
            .advance = static_cast<float>(advance) / static_cast<float>(faces[face].units)};
  }

  // The box of a glyph's ink from its pen, in font sizes and y up; none for a picture or an empty glyph.
  std::optional<Rect> InkOf(std::uint16_t face, std::uint32_t glyph) const {
    FT_Face handle = faces[face].handle.get();
    if (!FT_IS_SCALABLE(handle) ||
        FT_Load_Glyph(handle, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        handle->glyph->format != FT_GLYPH_FORMAT_OUTLINE || handle->glyph->outline.n_points == 0) {
      return std::nullopt;
    }
    FT_BBox box{};
    FT_Outline_Get_CBox(&handle->glyph->outline, &box);
    const auto units = static_cast<float>(faces[face].units);
    return Rect::FromCorners(Vec2(box.xMin, box.yMin) / units, Vec2(box.xMax, box.yMax) / units);
  }

  // A font may have marks but no rules for putting them on a letter, and leaves them where the pen stands, which is
  // over the next letter. Such a mark is centred over its base, and stacked above or below it as its kind says; one
  // that the font moved is left as it is.
  void PlaceLooseMarks(std::uint16_t face, std::u16string_view text, bool rightToLeft,
                       std::vector<ShapedGlyph>& glyphs) const {
    constexpr float Gap = 0.05F;  // Of the font size, between a mark and what it stands on.
    constexpr std::uint8_t Below = 220, Above = 230;
    std::vector<float> pens(glyphs.size());  // From the left, in the order of the text.
    float total = 0;
    for (const ShapedGlyph& glyph : glyphs) total += glyph.glyph.advance;
    float pen = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      pens[i] = rightToLeft ? total - pen - glyphs[i].glyph.advance : pen;
      pen += glyphs[i].glyph.advance;
    }
    std::optional<std::size_t> base;
    std::optional<Rect> baseInk;
    float top = 0, bottom = 0;  // Of what the base has so far.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      ShapedGlyph& glyph = glyphs[i];
      std::size_t at = glyph.cluster;
      const std::uint8_t kind =
          at < text.size() ? u_getCombiningClass(static_cast<UChar32>(NextCodePoint(text, at))) : 0;
      // A letter that the font has only in pieces (ć as c and an accent) gives its accent the letter's cluster.
      const bool piece = base && glyphs[*base].cluster == glyph.cluster && glyph.glyph.advance == 0;
      if (kind == 0 && !piece) {
        base = i;
        baseInk.reset();
        continue;
      }
      if (!base || glyph.glyph.advance != 0 || glyph.offset != Vec2(0)) continue;
      if (!baseInk) {
        baseInk = InkOf(face, glyphs[*base].glyph.index);
        if (!baseInk) continue;
        top = baseInk->Max().y;
        bottom = baseInk->y;
      }
      const std::optional<Rect> ink = InkOf(face, glyph.glyph.index);
      if (!ink) continue;
      glyph.offset.x = pens[*base] + baseInk->Center().x - pens[i] - ink->Center().x;
      if (kind >= Above) {
        glyph.offset.y = top + Gap - ink->y;
      } else if (kind >= Below) {
        glyph.offset.y = bottom - Gap - ink->Max().y;
      } else if (kind == 0 && ink->y > 0) {
        glyph.offset.y = std::max(top + Gap - ink->y, 0.0F);  // Drawn for small letters; lifted over a capital.
      }
      if (glyph.offset.y > 0 || kind >= Above) top = std::max(top, ink->Max().y + glyph.offset.y);
      if (kind >= Below && kind < Above) bottom = std::min(bottom, ink->y + glyph.offset.y);
    }
  }

  Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
  Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
  std::vector<Face> faces;
  std::deque<Selection> selections;        // A fallback adds one while another is in use.
  std::optional<std::uint16_t> emojiFace;  // Looked for when first wanted; NoFace when it is not installed.
  ShaperBuffer buffer{hb_buffer_create()};
  std::unordered_map<std::u16string, std::vector<ShapedGlyph>> shapes;
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {
  FT_Library freeType = nullptr;
  if (!library_->config || FT_Init_FreeType(&freeType) != 0) throw std::runtime_error("the fonts cannot be set up");
  library_->freeType.reset(freeType);
}

Fonts::~Fonts() = default;

Fonts& Fonts::Instance() { return Slot<Fonts>(); }

Fonts::Typeface Fonts::Select(const Font& font, bool bold) {
  auto& selections = library_->selections;
  bool familySeen = false;
  for (std::size_t i = 0; i < selections.size(); ++i) {
    if (selections[i].family != font.family) continue;
    if (selections[i].bold == bold) return Typeface{i};
    familySeen = true;
  }
  const Pattern match = library_->Match(font.family, bold);
  const std::uint16_t face = library_->Open(match.get());
  const Typeface typeface{selections.size()};
  selections.push_back({font.family, bold, face});
  if (!familySeen && (face == Glyph::NoFace || !HasFamily(*match, font.family))) {
    LogError("字体\"{}\"缺失或已损坏，请安装软件包 {}", font.family, font.package);
  }
  return typeface;
}

Glyph Fonts::Find(Typeface typeface, char32_t character) {
  Library::Selection& selection = library_->selections.at(static_cast<std::size_t>(typeface));
  if (const auto known = selection.glyphs.find(character); known != selection.glyphs.end()) return known->second;

  Glyph glyph = library_->GlyphOf(selection.face, character, selection.bold);
  if (glyph.index == 0 && selection.family != Font::Body().family) {
    glyph = Find(Select(Font::Body(), selection.bold), character);
  } else if (glyph.index == 0) {
    const Glyph other = library_->GlyphOf(library_->Fallback(selection, character), character, selection.bold);
    if (other.index != 0) glyph = other;
  }
  return selection.glyphs[character] = glyph;
}

bool Fonts::Has(const Glyph& like, char32_t character) const {
  return like.HasInk() && FT_Get_Char_Index(library_->faces.at(like.face).handle.get(), character) != 0;
}

std::optional<std::uint16_t> Fonts::EmojiFace(char32_t character) {
  if (!library_->emojiFace) {
    const Pattern match = library_->Match(EmojiFamily, false, false);  // Its emoji are pictures.
    library_->emojiFace = match && HasFamily(*match, EmojiFamily) ? library_->Open(match.get()) : Glyph::NoFace;
  }
  const std::uint16_t face = *library_->emojiFace;
  if (face == Glyph::NoFace || FT_Get_Char_Index(library_->faces[face].handle.get(), character) == 0) {
    return std::nullopt;
  }
  return face;
}

std::vector<ShapedGlyph> Fonts::Shape(const Glyph& like, std::u16string_view text, bool rightToLeft) {
  if (!like.HasInk() || text.empty()) return {};
  std::u16string key{static_cast<char16_t>(like.face), static_cast<char16_t>(like.thickened | rightToLeft << 1)};
  key += text;
  if (const auto known = library_->shapes.find(key); known != library_->shapes.end()) return known->second;

  hb_buffer_t* buffer = library_->buffer.get();
  hb_buffer_clear_contents(buffer);
  const auto length = static_cast<int>(text.size());
  hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text.data()), length, 0, length);
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, hb_language_from_string("zh", -1));
  hb_buffer_guess_segment_properties(buffer);
  hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  // A mark keeps a cluster of its own, so that one the font leaves where it is can be told and placed.
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  const Library::Face& face = library_->faces.at(like.face);
  hb_shape(face.shaper.get(), buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  const auto units = static_cast<float>(face.units);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    const unsigned at = rightToLeft ? count - 1 - i : i;
    Glyph glyph = like;
    glyph.index = infos[at].codepoint;
    glyph.advance = static_cast<float>(positions[at].x_advance) / units;
    glyphs.push_back(
        {infos[at].cluster, glyph,
         Vec2(static_cast<float>(positions[at].x_offset), static_cast<float>(positions[at].y_offset)) / units});
  }
  library_->PlaceLooseMarks(like.face, text, rightToLeft, glyphs);
  if (library_->shapes.size() >= KeptShapes) library_->shapes.clear();
  return library_->shapes[std::move(key)] = std::move(glyphs);
}

GlyphBitmap Fonts::Rasterise(const Glyph& glyph, float pixelSize, float shift) {
  FT_Face face = library_->faces.at(glyph.face).handle.get();
  if (glyph.colored) return RasteriseInColor(face, glyph.index, pixelSize);
  // Light hinting fits only heights to the pixel grid, so the shapes keep the widths that the layout counted on.
  if (FT_Set_Char_Size(face, 0, std::lround(pixelSize * SubPixels), 0, 0) != 0 ||
      FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  FT_GlyphSlot slot = face->glyph;
  if (glyph.thickened) FT_Outline_Embolden(&slot->outline, std::lround(pixelSize * Thickening * SubPixels));
  FT_Outline_Translate(&slot->outline, std::lround(shift * SubPixels), 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return {};

  GlyphBitmap bitmap{slot->bitmap_left, slot->bitmap_top, static_cast<int>(slot->bitmap.width),
                     static_cast<int>(slot->bitmap.rows)};
  for (int y = 0; y < bitmap.height; ++y) {
    const unsigned char* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

}  // namespace engine
