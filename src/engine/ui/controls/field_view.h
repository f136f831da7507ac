#pragma once

#include <vector>

#include "engine/ui/text.h"

namespace engine {

// The inside of an input field: a masked window that scrolls over the text and its placeholder. As a graphic it draws
// what lies behind the glyphs: selection, underline and caret. The field makes it and tells it what to show.
class FieldView : public Graphic {
 public:
  // From `begin` up to `end`, in UTF-16 units of the label.
  struct Span {
    bool operator==(const Span&) const = default;
    std::size_t begin = 0, end = 0;
  };

  // Where a caret stands: before the unit at `index` or, `trailing`, after the character before it. The two differ
  // where a line breaks between them.
  struct Place {
    bool operator==(const Place&) const = default;
    std::size_t index = 0;
    bool trailing = false;
  };

  struct Marks {
    bool operator==(const Marks&) const = default;
    Span selection;
    Span underline;
    std::optional<Place> caret;
  };

  static FieldView& Build(Node& field);

  Node& Window() const { return *GetNode().Parent(); }
  Text& Label() const { return *label_; }
  Text& Placeholder() const { return *placeholder_; }

  void ShowText(std::string text);
  void ShowMarks(const Marks& marks);

  void ScrollTo(Place caret);  // No further than it takes to see the caret there.
  // Brings all of `span` into view where it fits, and the caret in any case.
  void Reveal(Span span, Place caret);
  void ScrollBy(Vec2 distance);
  void ResetScroll() { GetNode().SetAnchoredPosition({}); }
  bool CanScroll() const { return !label_->Layout().FitsBox(); }
  // What the input method must leave clear, in screen pixels: the whole lines of the composition and the caret, cut
  // sideways to the window. Its candidates then open below the underline.
  Rect EntryOnScreen(Span composition, Place caret) const;

  bool SnapsToPixels() const override { return true; }
  bool StaysInRect() const override { return false; }

 private:
  void OnCreate() override;
  void BuildMesh(Mesh& mesh) override;
  Rect CaretRect(Place caret) const;
  // One for each line that the span touches.
  std::vector<Rect> RectsOf(Span span) const;
  // Around them all; nothing for an empty span.
  std::optional<Rect> AreaOf(Span span) const;
  void ScrollToSee(const Rect& wanted);

  Ref<Text> label_;
  Ref<Text> placeholder_;
  Marks marks_;
};

}  // namespace engine
