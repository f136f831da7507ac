/*
 * Measures and lays out text on demand and keeps the results: the preferred width, the height for
 * one width and the layout for one rectangle. A new text or style drops all three. A new rectangle
 * drops none, because the height and the layout are checked against the node's current size
 * whenever they are asked for.
 */
#include "engine/ui/text.h"

#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas.h"

namespace engine {

Text::Text() {
  catchesPointer = false;
  SetColor(Color::Black());
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Text::SetStyle(TextStyle style) {
  if (style == style_) return;
  style_ = std::move(style);
  Changed();
}

void Text::Changed() {
  preferredWidth_.reset();
  preferredHeight_.reset();
  layout_.reset();
  MarkMeshDirty();
  if (IsRunning()) MarkLayoutDirty(GetNode());
  // Comes last, so that listeners who ask for sizes or the layout no longer meet the old results.
  OnLayoutChanged();
}

float Text::PreferredWidth() const {
  if (!preferredWidth_) preferredWidth_ = TextLayout::Measure(text_, style_).x;
  return *preferredWidth_;
}

float Text::PreferredHeight() const {
  const float width = GetNode().Size().x;
  // Wrapping ties the height to the width, so a height measured at another width is not reused.
  if (!preferredHeight_ || preferredHeight_->width != width) {
    preferredHeight_ = {width, TextLayout::Measure(text_, style_, width).y};
  }
  return preferredHeight_->height;
}

SizeWish Text::Wish(Axis axis) {
  return {.preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

const TextLayout& Text::Layout() const {
  if (!layout_ || layout_->Box() != GetNode().LocalRect()) layout_ = LayOut(text_);
  return *layout_;
}

TextLayout Text::LayOut(std::string_view text) const { return {text, style_, GetNode().LocalRect()}; }

bool Text::StaysInRect() const { return Layout().FitsBox(); }

void Text::BuildMesh(Mesh& mesh) { AddGlyphs(Layout(), mesh); }

void Text::AddGlyphs(const TextLayout& layout, Mesh& mesh) const {
  const Canvas* canvas = Canvas::RootOf(GetNode());
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  // A scale of zero or less, as well as a missing canvas, falls back to 1.
  GlyphAtlas::Instance().AddQuads(layout, GetColor(), scale > 0 ? scale : 1, mesh);
}

void Text::OnEnable() {
  Graphic::OnEnable();
  MarkLayoutDirty(GetNode());
  OnLayoutChanged();
}

void Text::OnDisable() {
  Graphic::OnDisable();
  MarkLayoutDirty(GetNode());
}

void Text::OnRectChanged() {
  Graphic::OnRectChanged();
  OnLayoutChanged();
}

}  // namespace engine
