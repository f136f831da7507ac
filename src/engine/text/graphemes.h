#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Where one character, as a player sees it, ends and the next begins: an emoji with its skin tone or its joined family,
// a flag, a keycap, a letter with its marks, a syllable of conjoining jamo. Text fields move, delete, select and cut
// only at these boundaries (the extended grapheme clusters of Unicode), so that nothing of such a character is left
// behind on its own. Places are UTF-16 units, or bytes for the UTF-8 forms; text that is not valid counts one cluster
// to each broken unit.
namespace engine {

// The first boundary after `place`, and the last one before it; the end and the start of the text when there is none.
std::size_t NextGrapheme(std::u16string_view text, std::size_t place);
std::size_t PreviousGrapheme(std::u16string_view text, std::size_t place);
std::size_t NextGrapheme(std::string_view text, std::size_t byte);
std::size_t PreviousGrapheme(std::string_view text, std::size_t byte);

bool IsGraphemeBoundary(std::u16string_view text, std::size_t place);
// `place` if it is a boundary, else the boundary before it.
std::size_t SnappedToGrapheme(std::u16string_view text, std::size_t place);

// How much of the start of `text` fits in `units` UTF-16 units without cutting a character in two.
std::size_t GraphemePrefixLength(std::u16string_view text, std::size_t units);
// The same for UTF-8, still counted in UTF-16 units.
std::string GraphemePrefix(std::string_view text, std::size_t units);

}  // namespace engine
