// Takes a rich text's mark-up out, one tag at a time from the left, and records where it stood.

#include "engine/core/engine.h"
#include "engine/core/utf.h"
#include "framework/tools/string_tools.h"
#include "ui_anim/text/rich_text.h"

namespace Corvane::UIOverride::Text {

using namespace engine;

namespace {

// Each pass takes out one piece of mark-up, so whatever is left after the last pass stays in the
// text as it was written.
constexpr int MostPasses = 100;  // For links and images together, and again for colours.
constexpr int Quad = Mesh::QuadVertices;
constexpr int ColorCloseLength = std::string_view("</color>").size();

// The contents are lazy, so nested spans of one kind pair the outer opening with the inner closing.
struct MarkupPatterns {
  const Regex s_ColorRegex{uR"(<color=([^>\n\s]+)>(.*?)(</color>))", Regex::Dot::MatchesAll};
  const Regex s_HrefRegex{uR"(<a href=([^>\n\s]+)>(.*?)(</a>))", Regex::Dot::MatchesAll};
  // The width has to come before the height, and a number of more than five digits leaves the
  // whole tag in the text.
  const Regex s_ImageRegex{uR"(<image=([^>\n\s]+)\s*(width\s*=\s*(\d{1,5}))?\s*(height\s*=\s*(\d{1,5}))?\s*/>)"};
};

float NumberOrZero(std::u16string_view digits) {
  return static_cast<float>(Tools::StringTools::TryParse<int>(ToUtf8(digits)).value_or(0));
}

// A side that is not given follows the picture's shape; a picture that has not arrived has none, and takes no room.
Vec2 ImageSize(Vec2 given, const Rect& picture) {
  if (given.x > 0 && given.y > 0) return given;
  if (given == Vec2(0)) return picture.Size();
  if (picture.IsEmpty()) return {};
  // A picture of 128 by 32 with only a width of 64 given comes out 64 by 16.
  if (given.x > 0) return {given.x, given.x * picture.height / picture.width};
  return {given.y * picture.width / picture.height, given.y};
}

}  // namespace

// Keeps its records apart from infos_, so a measurement leaves those of the mesh alone. It still
// calls FindRow for the images, which starts a load job for a web address.
RichText::Analysis RichText::GetAnalysisText(std::string_view text) {
  Analysis analysis;
  analysis.text = GetOutputText(text, analysis);
  return analysis;
}

std::string RichText::GetOutputText(std::string_view inputText, MarkupInfos& infos) {
  const MarkupPatterns& patterns = Slot<MarkupPatterns>();
  infos = {};
  std::u16string text = ToUtf16(inputText);
  for (int pass = 0; pass < MostPasses; ++pass) {
    const auto link = patterns.s_HrefRegex.Find(text);
    const auto image = patterns.s_ImageRegex.Find(text);
    if (!link && !image) break;
    // The leftmost goes first, because an image ahead of a link has to shrink to its one space
    // before the link's start is recorded.
    if (image && (!link || image->index < link->index)) {
      CheckImageMatch(*image, infos, text);
    } else {
      CheckHrefMatch(*link, infos, text);
    }
  }
  // Colours come last, because a coloured link has just put new tags into the text.
  for (int pass = 0; UseSimplePointer && pass < MostPasses; ++pass) {
    const auto span = patterns.s_ColorRegex.Find(text);
    if (!span) break;
    CheckColorMatch(*span, infos, text);
  }
  return ToUtf8(text);
}

void RichText::CheckHrefMatch(const Regex::Match& match, MarkupInfos& infos, std::u16string& text) const {
  const std::u16string& words = match.groups[2];
  const std::u16string open = UseHrefColor ? ToUtf16("<color=" + DefaultHrefColor + ">") : u"";
  text.replace(match.index, match.Length(), open + words + (UseHrefColor ? u"</color>" : u""));

  // The start lies behind the colour tag put in above. With an opening tag of 12 units, a link at
  // 5 with 4 units of words gets 17 to 21 here, and the colour pass brings that back to 5 to 9.
  const int start = match.index + static_cast<int>(open.size());
  const int end = start + static_cast<int>(words.size());
  infos.hrefInfos.push_back({.startIndex = start * Quad,
                             .startStrIndex = start,
                             .endIndex = end * Quad - Quad / 2,
                             .endStrIndex = end,
                             .name = ToUtf8(match.groups[1])});
}

void RichText::CheckImageMatch(const Regex::Match& match, MarkupInfos& infos, std::u16string& text) {
  // One space keeps one unit, and so one quad, for the image. It stays even when the source names
  // nothing.
  text.replace(match.index, match.Length(), u" ");
  const int firstVertex = match.index * Quad;

  std::shared_ptr<ImageInfo> image;
  if (const Row row = FindRow(ToUtf8(match.groups[1]))) {
    const Vec2 size = ImageSize({NumberOrZero(match.groups[3]), NumberOrZero(match.groups[5])}, row->rect);
    image = std::make_shared<ImageInfo>(ImageInfo{firstVertex, match.index, row, size.x, size.y});
    infos.imageInfos.push_back(image);
  }
  for (HrefInfo& link : infos.hrefInfos) {
    // The cut below ends the link right behind this image, so a second image in the same link
    // fails this test and the first one stays the link's.
    if (link.startIndex > firstVertex || link.endIndex <= firstVertex + Quad) continue;
    link.endIndex = firstVertex + Quad;
    if (image) link.imageInfo = image;
  }
}

void RichText::CheckColorMatch(const Regex::Match& match, MarkupInfos& infos, std::u16string& text) {
  const std::u16string& content = match.groups[2];
  const int contentLength = static_cast<int>(content.size());
  text.replace(match.index, match.Length(), content);
  infos.colorInfos.push_back({match.index, match.index + contentLength, ToUtf8(match.groups[1])});

  // Each end of a link moves by itself: the span may lie inside the link.
  const auto shiftAt = [&](int position) {
    if (position <= match.index) return 0;
    // Behind the span both tags are gone, inside it just the opening one. For a span at 4 with an
    // opening tag of 11 units and 2 units of content, position 15 becomes 4 and position 30
    // becomes 11.
    return contentLength - match.Length() + (position < match.End() ? ColorCloseLength : 0);
  };
  for (HrefInfo& link : infos.hrefInfos) {
    link.startStrIndex += shiftAt(link.startStrIndex);
    link.endStrIndex += shiftAt(link.endStrIndex);
    link.startIndex = link.startStrIndex * Quad;
    // Adding half a quad finds the unit from either form of the end: 51 gives 9 for a link of
    // words, 36 gives 6 for one cut at an image.
    link.endIndex += shiftAt((link.endIndex + Quad / 2) / Quad) * Quad;
  }
  for (const std::shared_ptr<ImageInfo>& image : infos.imageInfos) {
    image->startStrIndex += shiftAt(image->startStrIndex);
    image->startIndex = image->startStrIndex * Quad;
  }
}

}  // namespace Corvane::UIOverride::Text
