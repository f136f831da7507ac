#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace engine {

// Shows a text in its node's rectangle. It is black at first and lets the pointer through.
//
// Its mesh has one quad for every UTF-16 unit that is shown, in text order: tags have none, and what has no ink (a
// space, a line break, the second half of a surrogate pair) has an empty one on the baseline.
class Text : public Graphic, public LayoutSource {
 public:
  Text();

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  const TextStyle& Style() const { return style_; }
  void SetStyle(TextStyle style);
  // Changes one setting: `text.SetStyle(&TextStyle::align, Align::Center)`.
  template <class T>
  void SetStyle(T TextStyle::*setting, std::type_identity_t<T> value) {
    TextStyle style = style_;
    style.*setting = std::move(value);
    SetStyle(std::move(style));
  }

  // The room that the text takes at its full size: the width without wrapping, the height at the node's width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  SizeWish Wish(Axis axis) override;

  // Where the characters are, in local coordinates. The reference holds until the text or its rectangle changes.
  const TextLayout& Layout() const;
  // Where those of another text would be, with this style and rectangle.
  TextLayout LayOut(std::string_view text) const;

  // The text, the style or the rectangle changed.
  Event<> OnLayoutChanged;

  bool SnapsToPixels() const override { return true; }
  bool StaysInRect() const override;

 protected:
  void BuildMesh(Mesh& mesh) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override;

  // Appends the quads of a layout in this graphic's colour, as sharp as the canvas's scale allows.
  void AddGlyphs(const TextLayout& layout, Mesh& mesh) const;

 private:
  struct HeightAtWidth {
    float width;
    float height;
  };

  void Changed();

  std::string text_;
  TextStyle style_;
  mutable std::optional<float> preferredWidth_;
  mutable std::optional<HeightAtWidth> preferredHeight_;
  mutable std::optional<TextLayout> layout_;
};

}  // namespace engine
