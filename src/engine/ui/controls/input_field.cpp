#include "engine/ui/controls/input_field.h"

#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/core/utf.h"
#include "engine/ui/controls/field_view.h"

namespace engine {
namespace {

constexpr double BlinkSeconds = 1.06;
constexpr float FarAway = std::numeric_limits<float>::max();

// Whether a key moves the caret, selects or changes the text.
bool ActsOnText(const KeyInput& input) {
  switch (input.key) {
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Home:
    case Key::End:
    case Key::Backspace:
    case Key::Delete:
    case Key::Enter: return true;
    case Key::A:
    case Key::V:
    case Key::X: return input.control;
    default: return false;
  }
}

}  // namespace

std::string InputField::GetText() const { return ToUtf8(buffer_.Units()); }

void InputField::SetText(std::string_view text) {
  const std::u16string before = buffer_.Units();
  SetTextWithoutNotice(text);
  if (buffer_.Units() != before) OnChanged(GetText());
}

void InputField::SetTextWithoutNotice(std::string_view text) {
  const bool wasAtEnd = buffer_.Caret() == buffer_.Units().size();
  buffer_.Assign(ToUtf16(text));
  if (wasAtEnd) buffer_.MoveCaret(buffer_.Units().size());
  Show();
}

void InputField::SetLines(Lines lines) {
  buffer_.rules.lineBreaks = lines == Lines::Multiple;
  for (Text* text : {&Label(), &Placeholder()}) {
    text->SetStyle(&TextStyle::wraps, lines != Lines::Single);
    text->SetStyle(&TextStyle::align, lines == Lines::Single ? Align::Left : Align::TopLeft);
  }
}

Text& InputField::Label() { return View().Label(); }

Text& InputField::Placeholder() { return View().Placeholder(); }

void InputField::SetPadding(Edges padding) { View().Window().Stretch(padding); }

void InputField::SetSelectionColor(Color color) { View().SetColor(color); }

// Built on first use, since a field on a draft is set up long before it is created.
FieldView& InputField::View() {
  if (!view_) {
    view_ = FieldView::Build(GetNode());
    SetLines(Lines::Single);
  }
  return *view_;
}

void InputField::OnCreate() {
  composition_.clear();  // A copy of a field that is being typed into.
  Show();
  View().ShowMarks({});
}

void InputField::Show() {
  Label().SetStyle(&TextStyle::tags, false);
  View().ShowText(ToUtf8(std::u16string(buffer_.Units()).insert(buffer_.Caret(), composition_)));
  lastAction_ = Time::UnscaledElapsed();
  followsCaret_ = true;
  if (!HasFocus()) View().ResetScroll();
}

double InputField::SecondsAtRest() const {
  if (!HasFocus()) return std::numeric_limits<double>::infinity();
  // What the late frame call shows changes only when the caret goes on or off, or with input.
  constexpr double Half = BlinkSeconds / 2;
  return Half - std::fmod(Time::UnscaledElapsed() - lastAction_, Half);
}

void InputField::OnLateFrame() {
  if (!HasFocus()) return;
  const std::size_t start = buffer_.Caret();
  // Inside a composition the caret goes with what the input method put before it.
  const FieldView::Place caret{start + std::min(compositionCaret_, composition_.size()), compositionCaret_ > 0};
  const FieldView::Span composed{start, start + composition_.size()};
  FieldView::Marks marks{.selection = {buffer_.SelectionBegin(), buffer_.SelectionEnd()}, .underline = composed};
  const bool lit = std::fmod(Time::UnscaledElapsed() - lastAction_, BlinkSeconds) < BlinkSeconds / 2;
  if (lit && !buffer_.HasSelection()) marks.caret = caret;
  View().ShowMarks(marks);
  if (followsCaret_) View().Reveal(composed, caret);
  Input::Instance().SetTextEntry(View().EntryOnScreen(composed, caret));
}

void InputField::OnFocusChanged(bool focused) {
  selecting_ = false;
  if (focused) {
    composition_.clear();
    buffer_.MoveCaret(buffer_.Units().size());
    Show();
    Input::Instance().SetTextEntry(View().EntryOnScreen({buffer_.Caret(), buffer_.Caret()}, {buffer_.Caret()}));
    return;
  }
  // What the field showed stays in it, as far as the limit lets it in: a click elsewhere in the middle of a word
  // must not take the word away. The input method is told to forget it below.
  const std::u16string before = buffer_.Units();
  buffer_.Insert(std::exchange(composition_, {}));
  buffer_.MoveCaret(buffer_.Units().size());
  Input::Instance().SetTextEntry(std::nullopt);
  if (view_) {
    Show();
    view_->ShowMarks({});
  }
  if (buffer_.Units() != before) OnChanged(GetText());
  OnEndEdit(GetText());
}

// A drag up or down over a single line is meant for the scroll view around it.
bool InputField::AlsoTakes(const PointerEvent& event) const {
  using enum PointerEvent::Kind;
  if (!view_ || !HasFocus()) return false;
  const bool wraps = view_->Label().Style().wraps;
  if (event.kind == Wheel) return wraps && view_->CanScroll();
  if (event.kind == BeginDrag) return wraps || std::abs(event.delta.x) >= std::abs(event.delta.y);
  return selecting_ && (event.kind == Drag || event.kind == EndDrag);
}

void InputField::Operate(const PointerEvent& event) {
  using enum PointerEvent::Kind;
  if (event.kind == BeginDrag || event.kind == EndDrag) {
    selecting_ = event.kind == BeginDrag;
  } else if (event.kind == Wheel) {
    followsCaret_ = false;
    View().ScrollBy({0, event.wheel.y * Label().Style().size * TextStyle::LineHeight});
  } else if ((event.kind == Down || event.kind == Drag) && composition_.empty()) {
    buffer_.MoveCaret(Label().Layout().IndexAt(event.LocalTo(Label().GetNode())), event.kind == Drag);
    Show();
  }
}

void InputField::OnKeyboard(const InputEvent& event) {
  const std::u16string before = buffer_.Units();
  if (const auto* typed = std::get_if<TextInput>(&event)) {
    composition_.clear();
    buffer_.Insert(ToUtf16(typed->text));
  } else if (const auto* composition = std::get_if<CompositionInput>(&event)) {
    Compose(*composition);
  } else if (const auto* key = std::get_if<KeyInput>(&event)) {
    if (key->key == Key::Escape || (key->key == Key::Enter && !buffer_.rules.lineBreaks)) return EndEdit(key->key);
    Edit(*key);
  }
  Show();
  if (buffer_.Units() != before) OnChanged(GetText());
}

void InputField::Compose(const CompositionInput& input) {
  composition_ = ToUtf16(input.text);
  if (!composition_.empty()) buffer_.EraseTo(buffer_.Caret());
  compositionCaret_ = 0;
  for (int i = 0; i < input.cursor && compositionCaret_ < composition_.size(); ++i) {
    NextCodePoint(composition_, compositionCaret_);
  }
}

void InputField::DropComposition() {
  composition_.clear();
  compositionCaret_ = 0;
  Input::Instance().ForgetComposition();
}

void InputField::EndEdit(Key key) {
  Input::Instance().Consume(key);
  DropFocus();
  if (key == Key::Enter && IsAlive()) OnSubmit(GetText());
}

void InputField::Edit(const KeyInput& input) {
  // A key that the input method passed on while it composed acts as in any desktop text box: one that moves the caret,
  // selects, pastes or changes the text ends the composition without a commit. What was composed is dropped, since it
  // is the input method's display (pinyin with the spaces that it puts between syllables), not what the player typed;
  // the input method is told to forget it too, and then the key acts on the text as it was.
  if (!composition_.empty() && ActsOnText(input)) DropComposition();
  if (const std::optional<std::size_t> place = Destination(input)) {
    buffer_.MoveCaret(*place, input.shift);
  } else if (input.key == Key::Backspace) {
    buffer_.EraseTo(buffer_.BeforeCaret());
  } else if (input.key == Key::Delete) {
    buffer_.EraseTo(buffer_.AfterCaret());
  } else if (input.key == Key::Enter) {
    buffer_.Insert(u"\n");
  } else if (input.control) {
    RunShortcut(input.key);
  }
  // Not even a letter is anyone else's to act on while it is being typed.
  Input::Instance().Consume(input.key);
}

void InputField::RunShortcut(Key key) {
  if (key == Key::A) {
    buffer_.MoveCaret(0);
    buffer_.MoveCaret(buffer_.Units().size(), true);
  } else if (key == Key::V) {
    buffer_.Insert(ToUtf16(Input::Instance().Clipboard()));
  } else if ((key == Key::C || key == Key::X) && buffer_.HasSelection()) {
    Input::Instance().SetClipboard(ToUtf8(buffer_.Selection()));
    if (key == Key::X) buffer_.EraseTo(buffer_.Caret());
  }
}

// Where a key takes the caret; nothing for a key that does not move it.
std::optional<std::size_t> InputField::Destination(const KeyInput& input) {
  const TextLayout& layout = Label().Layout();
  const TextLayout::Line* line = &layout.LineAt(buffer_.Caret());
  const Vec2 caret = layout.CaretAt(buffer_.Caret()).Center();
  const std::size_t end = buffer_.Units().size();
  const bool leavesSelection = buffer_.HasSelection() && !input.shift;
  switch (input.key) {
    case Key::Left: return leavesSelection ? buffer_.SelectionBegin() : buffer_.BeforeCaret();
    case Key::Right: return leavesSelection ? buffer_.SelectionEnd() : buffer_.AfterCaret();
    case Key::Up: return line == &layout.Lines().front() ? 0 : layout.IndexAt({caret.x, line[-1].baseline});
    case Key::Down: return line == &layout.Lines().back() ? end : layout.IndexAt({caret.x, line[1].baseline});
    case Key::Home: return input.control ? 0 : line->start;
    case Key::End: return input.control ? end : layout.IndexAt({FarAway, line->baseline});
    default: return std::nullopt;
  }
}

}  // namespace engine
