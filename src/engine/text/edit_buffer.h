#pragma once

#include <string>
#include <string_view>

namespace engine {

// A text being edited, with its caret and selection. Places are UTF-16 units and always lie between two characters
// as a player sees them (see graphemes.h), so that a caret, a deletion, a selection or a limit never splits one.
class EditBuffer {
 public:
  // What may be put in. Anything else is dropped, and so is what comes after the limit, from the first character that
  // does not fit whole.
  struct Rules {
    int limit = 0;  // 0 or less: none.
    bool integer = false;
    bool lineBreaks = false;
  };

  const std::u16string& Units() const { return units_; }
  // Leaves the caret where it is as far as the new text reaches, so that a text can be corrected while it is typed.
  void Assign(std::u16string_view text);
  // Takes the place of the selection.
  void Insert(std::u16string_view text);
  // Removes the selection; without one, what lies between the caret and `place`.
  void EraseTo(std::size_t place);

  std::size_t Caret() const { return caret_; }
  std::size_t BeforeCaret() const;  // One character away.
  std::size_t AfterCaret() const;
  void MoveCaret(std::size_t place, bool selecting = false);

  bool HasSelection() const { return caret_ != anchor_; }
  std::size_t SelectionBegin() const;
  std::size_t SelectionEnd() const;
  std::u16string_view Selection() const;

  Rules rules;

 private:
  std::size_t Snapped(std::size_t place) const;
  bool Allows(char16_t unit, std::u16string_view before, std::u16string_view after) const;

  std::u16string units_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;  // The other end of the selection.
};

}  // namespace engine
