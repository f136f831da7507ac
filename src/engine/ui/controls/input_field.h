#pragma once

#include <string>

#include "engine/text/edit_buffer.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/text.h"

namespace engine {

class FieldView;

// A box to type into. Add it to a node that has a size and a background image; it builds what is inside by itself.
// Editing lasts while it has the keyboard (see Control::Focus). Tags in the text are never read.
class InputField : public Control {
 public:
  enum class Lines {
    Single,    // Scrolls sideways. Enter ends the edit.
    Wrapped,   // One paragraph over several lines. Enter ends the edit.
    Multiple,  // Enter breaks the line.
  };

  std::string GetText() const;
  // The limit and the kind of content hold for these two as for typing. The caret keeps its place.
  void SetText(std::string_view text);
  void SetTextWithoutNotice(std::string_view text);

  // These three bind what is put in from now on.
  void SetCharacterLimit(int units) { buffer_.rules.limit = units; }  // UTF-16 units; 0 for no limit.
  void SetIntegerOnly(bool only) { buffer_.rules.integer = only; }    // Digits, after a minus sign at most.
  void SetLines(Lines lines);
  int CharacterLimit() const { return buffer_.rules.limit; }

  // For the font, size, alignment and colour. Set the lines first, since that resets the alignment.
  Text& Label();
  Text& Placeholder();  // Shows while the field is empty.
  void SetPadding(Edges padding);
  void SetSelectionColor(Color color);

  Event<const std::string&> OnChanged;
  // The keyboard was lost, in whatever way; the text stays, even after Escape, and so does what the input method was
  // composing, which is first taken in as if it had been typed.
  Event<const std::string&> OnEndEdit;
  Event<const std::string&> OnSubmit;  // After OnEndEdit, when it was Enter that ended the edit.

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  double SecondsAtRest() const override;  // With the focus, until the caret blinks.
  bool FocusesOnPress() const override { return true; }
  void OnFocusChanged(bool focused) override;
  bool AlsoTakes(const PointerEvent& event) const override;
  void Operate(const PointerEvent& event) override;
  void OnKeyboard(const InputEvent& event) override;

  FieldView& View();
  void Compose(const CompositionInput& input);
  void DropComposition();
  void EndEdit(Key key);
  void Edit(const KeyInput& input);
  void RunShortcut(Key key);
  std::optional<std::size_t> Destination(const KeyInput& input);
  void Show();

  Ref<FieldView> view_;
  EditBuffer buffer_;
  std::u16string composition_;  // Shown at the caret, but not yet part of the text.
  std::size_t compositionCaret_ = 0;
  double lastAction_ = 0;  // The caret blinks from then on.
  bool followsCaret_ = false;
  bool selecting_ = false;
};

}  // namespace engine
