#include "engine/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <deque>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/engine.h"

namespace engine {
namespace {

constexpr float SubPixels = 64;          // FreeType counts in 64ths of a pixel.
constexpr float Thickening = 1.0F / 32;  // Of the font size, for a bold that the family does not have.

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

const FcChar8* ToFc(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

bool HasFamily(const FcPattern& font, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(&font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, ToFc(family)) == 0) return true;
  }
  return false;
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

}  // namespace

struct Fonts::Library {
  struct Face {
    std::string file;
    int index = 0;
    std::unique_ptr<FontFile> source;
    Owned<FT_FaceRec, FT_Done_Face> handle;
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

  Pattern Wanted(const std::string& family, bool bold) const {
    Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, ToFc(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    return wanted;
  }

  // The installed font that comes closest.
  Pattern Match(const std::string& family, bool bold) const {
    FcResult result{};
    return Pattern(FcFontMatch(config.get(), Wanted(family, bold).get(), &result));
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
    if (!face.handle || !FT_IS_SCALABLE(face.handle) || face.handle->units_per_EM == 0) return Glyph::NoFace;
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
            .thickened = bold && !(handle->style_flags & FT_STYLE_FLAG_BOLD),
            .index = index,
            .advance = static_cast<float>(advance) / handle->units_per_EM};
  }

  Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
  Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
  std::vector<Face> faces;
  std::deque<Selection> selections;  // A fallback adds one while another is in use.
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

GlyphBitmap Fonts::Rasterise(const Glyph& glyph, float pixelSize, float shift) {
  FT_Face face = library_->faces.at(glyph.face).handle.get();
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
