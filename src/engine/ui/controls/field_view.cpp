/*
 * Shows the text of an input field with its selection, underline and caret, and scrolls it inside
 * a masked window. The view sits on the content node and scrolls by moving it, so the text, the
 * placeholder and its own mesh move together. Places come from the label's layout in that node's
 * coordinates; the scroll offset is the negative of the anchored position. ScrollTo and Reveal
 * work out what must be seen, and ScrollBy sets the limits. A new layout marks the mesh dirty, so
 * the marks follow the text.
 */
#include "engine/ui/controls/field_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

constexpr float StrokeWidth = 2;     // Of the caret and the underline.
constexpr float CaretInset = 0.08F;  // Of the line's height, at either end.
constexpr Edges Padding{16, 4};
constexpr Color SelectionColor = Color::Rgb(0x3A86E8, 0.35F);
constexpr Color PlaceholderColor = Color::Black().WithAlpha(0.5F);

Rect Around(const Rect& one, const Rect& other) {
  return Rect::FromCorners(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}

Node& AddFilling(Node& parent, std::string name) {
  Node& child = parent.AddChild(std::move(name));
  child.Stretch();
  return child;
}

}  // namespace

FieldView& FieldView::Build(Node& field) {
  Node& window = field.AddChild("Window");
  window.Stretch(Padding);
  window.Add<Mask>();
  Node& content = AddFilling(window, "Content");
  // OnCreate subscribes to label_, which must be set by then.
  return content.Add<FieldView>([&](FieldView& view) {
    view.label_ = AddFilling(content, "Text").Add<Text>();
    view.placeholder_ = AddFilling(content, "Placeholder").Add<Text>();
    view.placeholder_->SetColor(PlaceholderColor);
    view.SetColor(SelectionColor);
  });
}

void FieldView::OnCreate() { label_->OnLayoutChanged.Subscribe(*this, &FieldView::MarkMeshDirty); }

void FieldView::ShowText(std::string text) {
  placeholder_->SetEnabled(text.empty());
  label_->SetText(std::move(text));
}

void FieldView::ShowMarks(const Marks& marks) {
  if (std::exchange(marks_, marks) != marks) MarkMeshDirty();
}

void FieldView::ScrollTo(Place caret) {
  const Rect line = label_->Layout().CaretAt(caret.index, caret.trailing);
  // The full line height, not the shorter caret's, so that the line is not left cut.
  ScrollToSee({CaretRect(caret).x, line.y, StrokeWidth, line.height});
}

void FieldView::Reveal(Span span, Place caret) {
  // By its characters: the place after the last one may already be on the next line.
  if (const std::optional<Rect> area = AreaOf(span)) ScrollToSee(*area);
  // Last, so the caret wins where span and caret do not both fit.
  ScrollTo(caret);
}

// Where `wanted` is larger than the box, its lower left corner wins.
void FieldView::ScrollToSee(const Rect& wanted) {
  const Rect box = label_->Layout().Box();
  const Vec2 now = -GetNode().AnchoredPosition();
  // With a box from 0 to 100 and an offset of 0, a target from 130 to 132 gives max(0, 32) = 32,
  // then min(32, 130) = 32. For one from 10 to 160 the minimum cuts 60 to 10, its near edge.
  ScrollBy(glm::min(glm::max(now, wanted.Max() - box.Max()), wanted.Min() - box.Min()) - now);
}

void FieldView::ScrollBy(Vec2 distance) {
  const TextLayout& layout = label_->Layout();
  const Rect box = layout.Box();
  Vec2 least{}, most{};
  // Wrapped text scrolls up and down, unwrapped text sideways. y grows upwards, so lines below the
  // box make `least` negative: a last line at -60 under a box starting at 0 allows -60. The limits
  // include 0, where fitting text rests.
  if (label_->Style().wraps) {
    least.y = std::min(layout.Lines().back().area.y - box.y, 0.0F);
    most.y = std::max(layout.Lines().front().area.Max().y - box.Max().y, 0.0F);
  } else {
    const Rect line = layout.Lines().front().area;
    least.x = std::min(line.x - box.x, 0.0F);
    // Leaves room for the caret after the last character.
    most.x = std::max(line.Max().x + StrokeWidth - box.Max().x, 0.0F);
  }
  const Vec2 position = -glm::clamp(distance - GetNode().AnchoredPosition(), least, most);
  if (position != GetNode().AnchoredPosition()) GetNode().SetAnchoredPosition(position);
}

Rect FieldView::EntryOnScreen(Span composition, Place caret) const {
  const Rect line = label_->Layout().CaretAt(caret.index, caret.trailing);
  Rect area{CaretRect(caret).x, line.y, StrokeWidth, line.height};
  if (const std::optional<Rect> composed = AreaOf(composition)) area = Around(area, *composed);
  const Camera* camera = Canvas::CameraOf(GetNode());
  const Rect onScreen =
      TransformedBounds((camera ? camera->WorldToScreenMatrix() : Mat4(1)) * GetNode().WorldMatrix(), area);
  const Rect window = Screen::AreaOf(Window());
  const float left = std::clamp(onScreen.x, window.x, std::max(window.x, window.Max().x));
  const float right = std::clamp(onScreen.Max().x, left, std::max(left, window.Max().x));
  // A field scrolled out of sight keeps the candidates on the screen, at the edge that it went past.
  const Vec2 screen = Screen::Instance().Size();
  const Vec2 size = glm::min(Vec2(right - left, onScreen.height), screen);
  const Vec2 corner = glm::clamp(Vec2(left, onScreen.y), Vec2(0), screen - size);
  return {corner.x, corner.y, size.x, size.y};
}

Rect FieldView::CaretRect(Place place) const {
  Rect caret = label_->Layout().CaretAt(place.index, place.trailing);
  // Spaces hang over the end of a wrapped line, where the caret would be cut off.
  if (label_->Style().wraps) caret.x = std::min(caret.x, label_->Layout().Box().Max().x - StrokeWidth);
  return {caret.x, caret.y + caret.height * CaretInset, StrokeWidth, caret.height * (1 - 2 * CaretInset)};
}

std::vector<Rect> FieldView::RectsOf(Span span) const {
  std::vector<Rect> rects;
  const TextLayout& layout = label_->Layout();
  for (const TextLayout::Line& line : layout.Lines()) {
    std::optional<Rect> rect;
    for (const Character& character : layout.CharactersOf(line)) {
      // The end is excluded. With advances of 10, 12 and 8 from x = 0, the span 1 to 3 gives x =
      // 10 and width 20; an empty span gives no rectangle.
      if (character.index < span.begin || character.index >= span.end) continue;
      if (!rect) rect = Rect{character.x, line.area.y, 0, line.area.height};
      rect->width += character.Advance();
    }
    if (rect) rects.push_back(*rect);
  }
  return rects;
}

std::optional<Rect> FieldView::AreaOf(Span span) const {
  std::optional<Rect> area;
  for (const Rect& rect : RectsOf(span)) area = area ? Around(*area, rect) : rect;
  return area;
}

void FieldView::BuildMesh(Mesh& mesh) {
  // The selection takes the view's own colour, the underline and caret the text's.
  for (const Rect& rect : RectsOf(marks_.selection)) mesh.AddQuad(rect, GetColor());
  for (const Rect& rect : RectsOf(marks_.underline)) {
    mesh.AddQuad({rect.x, rect.y + StrokeWidth, rect.width, StrokeWidth}, label_->GetColor());
  }
  if (marks_.caret) mesh.AddQuad(CaretRect(*marks_.caret), label_->GetColor());
}

}  // namespace engine
