// A rich text's mesh: the engine's glyphs, moved aside for the images, and the boxes of the links among them.

#include <ranges>

#include "engine/core/utf.h"
#include "ui_anim/text/rich_text.h"

namespace Corvane::UIOverride::Text {

using namespace engine;

namespace {

constexpr int BottomRight = 2, BottomLeft = 4;  // Among a quad's vertices.
constexpr float LineRoomMargin = 4;

// How tall an image may be without pushing the lines apart; also the margin in the content's size.
float LineRoom(const TextStyle& style) { return style.font.pointSize + LineRoomMargin; }

float ExtraHeight(const ImageInfo& image, const TextStyle& style) {
  return std::max(image.height - LineRoom(style), 0.0F);
}

// The stripped text with its colour tags put back, as the engine gets it.
struct ColoredText {
  // Undoing the steps from the last to the first puts every tag where it was, even where spans start together.
  ColoredText(std::string_view stripped, const std::vector<ColorInfo>& colors)
      : units(ToUtf16(stripped)), hasPosition(units.size(), true) {
    for (const ColorInfo& color : colors | std::views::reverse) {
      InsertTag(color.endStrIndex, u"</color>");
      InsertTag(color.startStrIndex, ToUtf16("<color=" + color.setColorStr + ">"));
    }
  }

  void InsertTag(int at, std::u16string_view tag) {
    units.insert(at, tag);
    hasPosition.insert(hasPosition.begin() + at, tag.size(), false);
  }

  std::u16string units;
  std::vector<bool> hasPosition;
};

// Gives the mesh exactly one quad for each position that is shown, and answers the line of each quad. A tag that stayed
// in the stripped text has positions but no glyphs; it gets empty quads at the glyph that follows.
std::vector<int> AlignQuadsWithPositions(const ColoredText& text, const TextLayout& layout, Mesh& mesh) {
  const std::vector<Vertex> glyphs = std::exchange(mesh.vertices, {});
  std::vector<int> lineOfQuad;
  std::size_t next = 0;
  for (std::size_t i = 0; i < layout.VisibleCount() && !glyphs.empty(); ++i) {
    const bool glyphsLeft = next < layout.Characters().size();
    const bool isGlyph = glyphsLeft && layout.Characters()[next].index == i;
    const auto quad = glyphs.begin() + (glyphsLeft ? next : next - 1) * Mesh::QuadVertices;
    if (text.hasPosition[i]) {
      for (int corner = 0; corner < Mesh::QuadVertices; ++corner) {
        mesh.vertices.push_back(quad[isGlyph ? corner : glyphsLeft ? BottomLeft : BottomRight]);
      }
      const TextLayout::Line& line = layout.LineAt(glyphsLeft ? layout.Characters()[next].index : i);
      lineOfQuad.push_back(static_cast<int>(&line - layout.Lines().data()));
    }
    if (isGlyph) ++next;
  }
  // Glyphs that a cluster has over its units come after all positions, as they do from the engine.
  const auto extras = glyphs.begin() + static_cast<std::ptrdiff_t>(layout.Characters().size() * Mesh::QuadVertices);
  if (!glyphs.empty() && extras < glyphs.end()) {
    mesh.vertices.insert(mesh.vertices.end(), extras, glyphs.end());
    for (const ExtraGlyph& extra : layout.Extras()) {
      const TextLayout::Line& line = layout.LineAt(layout.Characters()[extra.character].index);
      lineOfQuad.push_back(static_cast<int>(&line - layout.Lines().data()));
    }
  }
  return lineOfQuad;
}

// The rest of the image's line moves right; the lines below move down by what it has of extra height.
void PlaceImage(ImageInfo& image, float extraHeight, const std::vector<int>& lineOfQuad, Mesh& mesh) {
  const auto quad = mesh.vertices.begin() + image.startIndex;
  image.drawLeftDownPos = Vec2(quad[BottomLeft].position) - Vec2(0, extraHeight);
  image.canDraw = true;
  Mesh placeholder;
  placeholder.AddQuad(image.Area(), quad->color.WithAlpha(0), {});
  std::ranges::copy(placeholder.vertices, quad);

  for (std::size_t i = image.startIndex + Mesh::QuadVertices; i < mesh.vertices.size(); ++i) {
    const bool sameLine = lineOfQuad[i / Mesh::QuadVertices] == lineOfQuad[image.startStrIndex];
    mesh.vertices[i].position += sameLine ? Vec3(image.width, 0, 0) : Vec3(0, -extraHeight, 0);
  }
}

std::vector<Rect> BoxesOf(const HrefInfo& link, const std::vector<Vertex>& vertices) {
  const int count = static_cast<int>(vertices.size());
  if (link.startIndex < 0 || link.startIndex >= count) return {};
  if (link.imageInfo) return link.imageInfo->canDraw ? std::vector{link.imageInfo->Area()} : std::vector<Rect>();

  const auto pointBox = [](Vec2 point) { return Rect{point.x, point.y, 0, 0}; };
  std::vector<Rect> boxes{pointBox(vertices[link.startIndex].position)};
  int firstQuad = link.startIndex / Mesh::QuadVertices;
  for (int i = link.startIndex; i < std::min(link.endIndex, count); ++i) {
    const Vec2 point = vertices[i].position;
    Rect& box = boxes.back();
    if (i / Mesh::QuadVertices > firstQuad && point.x < box.Center().x && point.y < box.y) {
      boxes.push_back(pointBox(point));
      firstQuad = i / Mesh::QuadVertices;
    } else {
      box = Rect::FromCorners(glm::min(box.Min(), point), glm::max(box.Max(), point));
    }
  }
  return boxes;
}

}  // namespace

void RichText::BuildMesh(Mesh& mesh) {
  const std::string stripped = GetOutputText(GetText(), infos_);
  const ColoredText text(stripped, infos_.colorInfos);
  const TextLayout layout = LayOut(ToUtf8(text.units));
  AddGlyphs(layout, mesh);
  const std::vector<int> lineOfQuad = AlignQuadsWithPositions(text, layout, mesh);

  for (const std::shared_ptr<ImageInfo>& image : infos_.imageInfos) {
    if (image->startStrIndex < 0 || image->startStrIndex >= std::ssize(lineOfQuad)) break;
    PlaceImage(*image, ExtraHeight(*image, Style()), lineOfQuad, mesh);
  }
  std::erase_if(infos_.imageInfos, [](const auto& image) { return !image->canDraw; });
  resetImages_ = true;

  for (HrefInfo& link : infos_.hrefInfos) link.boxes = BoxesOf(link, mesh.vertices);
  preferredSize_ = mesh.Bounds().Size() + LineRoom(Style());
}

// Layout comes before the mesh, so it cannot go by the mesh's measure.
SizeWish RichText::Wish(Axis axis) {
  const Analysis analysis = GetAnalysisText(GetText());
  const bool isWidth = axis == Axis::Horizontal;
  float size = isWidth ? TextLayout::Measure(analysis.text, Style()).x
                       : TextLayout::Measure(analysis.text, Style(), GetNode().Size().x).y;
  for (const auto& image : analysis.imageInfos) size += isWidth ? image->width : ExtraHeight(*image, Style());
  return {.preferred = size};
}

}  // namespace Corvane::UIOverride::Text
