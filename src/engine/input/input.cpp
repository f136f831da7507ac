#include "engine/input/input.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/graphics/screen.h"

namespace engine {

Input::Input() {
  Engine::Current().On(Phase::Input).Subscribe([this] { BeginFrame(); });
  // What was pushed is taken in by the next frame. While text is entered, the input method may answer a key later,
  // by a way that does not end a wait for the desktop (its own connection): the frames go on at their pace.
  Engine::Current().AddRestCheck([this] {
    return queue_.empty() && !entry_ ? std::numeric_limits<double>::infinity()
                                     : -std::numeric_limits<double>::infinity();
  });
}

Input& Input::Instance() { return Slot<Input>(); }

void Input::Push(InputEvent event) { queue_.push_back(std::move(event)); }

bool Input::WasPressed(Key key) const { return std::ranges::find(pressed_, key) != pressed_.end(); }

void Input::SetTextEntry(std::optional<Rect> area) {
  if (std::exchange(entry_, area) == area) return;
  if (!area) composing_ = false;
  if (Display* display = Screen::Instance().AttachedDisplay()) display->SetTextEntry(area);
}

std::string Input::Clipboard() const {
  const Display* display = Screen::Instance().AttachedDisplay();
  return display ? display->Clipboard() : clipboard_;
}

void Input::SetClipboard(std::string text) {
  if (Display* display = Screen::Instance().AttachedDisplay()) display->SetClipboard(text);
  clipboard_ = std::move(text);
}

void Input::BeginFrame() {
  pressed_.clear();
  std::erase_if(touches_, [](const Touch& touch) { return touch.state == Touch::State::Ended; });
  for (Touch& touch : touches_) touch.state = Touch::State::Held;

  // Input methods differ on whether the Enter or Escape that ends a composition comes before or after its end.
  const bool wasComposing = composing_;
  // SDL sends a text that the input method commits after the keys that were pressed in the same frame, also those
  // pressed after the commit, which the input method passed on as it was no longer composing. Keys that come while a
  // composition is open so wait for the next text: a commit goes before them, anything else after.
  std::vector<InputEvent> held;
  const auto release = [&] {
    for (const InputEvent& key : std::exchange(held, {})) Deliver(key);
  };
  for (InputEvent& event : std::exchange(queue_, {})) {
    if (const auto* key = std::get_if<KeyInput>(&event)) {
      if ((key->key == Key::Enter || key->key == Key::Escape) && (wasComposing || composing_)) continue;
      if (composing_ || !held.empty()) {
        held.push_back(std::move(event));
        continue;
      }
    } else if (std::holds_alternative<TextInput>(event)) {
      Deliver(event);
      release();
      continue;
    } else if (const auto* composition = std::get_if<CompositionInput>(&event);
               composition && composition->text.empty()) {
      Deliver(event);
      continue;
    }
    release();
    Deliver(event);
  }
  release();
}

void Input::ForgetComposition() {
  composing_ = false;
  Display* display = Screen::Instance().AttachedDisplay();
  if (!display || !entry_) return;
  display->SetTextEntry(std::nullopt);
  display->SetTextEntry(entry_);
}

void Input::Deliver(const InputEvent& event) {
  Take(event);
  OnEvent(event);
}

void Input::Take(const InputEvent& event) {
  if (const auto* pointer = std::get_if<PointerInput>(&event)) {
    TakePointer(*pointer);
  } else if (const auto* key = std::get_if<KeyInput>(&event)) {
    if (!key->repeat) pressed_.push_back(key->key);
  } else if (const auto* composition = std::get_if<CompositionInput>(&event)) {
    composing_ = entry_ && !composition->text.empty();
  } else if (std::holds_alternative<TextInput>(event)) {
    composing_ = false;
  }
}

void Input::TakePointer(const PointerInput& input) {
  using Kind = PointerInput::Kind;
  if (input.kind != Kind::Leave) pointerPosition_ = input.position;
  if (input.pointer == MousePointer) {
    if (input.kind != Kind::Move) mouseDown_ = input.kind == Kind::Down;
    return;
  }

  const auto touch = std::ranges::find(touches_, input.pointer, &Touch::pointer);
  if (touch == touches_.end()) {
    if (input.kind == Kind::Down) touches_.push_back({input.pointer, input.position});
    return;
  }
  touch->position = input.position;
  if (input.kind != Kind::Move) touch->state = input.kind == Kind::Down ? Touch::State::Began : Touch::State::Ended;
}

}  // namespace engine
