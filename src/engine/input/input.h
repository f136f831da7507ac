#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

// The keys that anything listens to; typed characters come as TextInput.
enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, R, V, W, X };

inline constexpr int MousePointer = -1;  // Fingers count from 0.

struct PointerInput {
  enum class Kind { Move, Down, Up, Leave };  // Leave: the mouse left the window, or the touch was cancelled.
  Kind kind = Kind::Move;
  Vec2 position{};  // Screen pixels.
  int pointer = MousePointer;
};

struct WheelInput {
  Vec2 notches{};  // y is positive away from the player.
};

// A press, or its repeat while the key is held.
struct KeyInput {
  Key key{};
  bool shift = false;
  bool control = false;
  bool repeat = false;
};

struct TextInput {
  std::string text;
};

// What the input method is putting together; empty when it has finished or given up.
struct CompositionInput {
  std::string text;
  int cursor = 0;  // In characters.
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput, CompositionInput>;

struct Touch {
  enum class State { Began, Held, Ended };
  int pointer = 0;
  Vec2 position{};
  State state = State::Began;
};

// The one way in for the player's actions. The window and the tests push events; the next frame begins by taking them.
class Input {
 public:
  Input();
  static Input& Instance();

  void Push(InputEvent event);
  // Fires for each event in Phase::Input, after the state below has taken it in, in the order in which they came; but
  // a key that the input method passed on while it composed goes after the text that it then commits in the same frame,
  // since the desktop sends the commit last. Enter and Escape in a frame with a composition are the input method's and
  // never get here.
  Event<const InputEvent&> OnEvent;

  bool WasPressed(Key key) const;  // In this frame; repeats do not count.
  // Hides a key from WasPressed for the rest of the frame, once a control has acted on it.
  void Consume(Key key) { std::erase(pressed_, key); }
  Vec2 PointerPosition() const { return pointerPosition_; }  // Of the mouse or the finger that last moved.
  bool IsPointerDown() const { return mouseDown_ || !touches_.empty(); }
  const std::vector<Touch>& Touches() const { return touches_; }  // Oldest first.

  // A text field takes the keyboard by giving, in screen pixels, the area that the input method's candidates must
  // leave clear: the line of its caret, and of what is being composed. It gives the keyboard back with nothing.
  void SetTextEntry(std::optional<Rect> area);
  std::optional<Rect> TextEntry() const { return entry_; }
  // Tells the input method to drop what it is composing, once the field has taken that in or dropped it by itself.
  void ForgetComposition();

  std::string Clipboard() const;
  void SetClipboard(std::string text);

 private:
  void BeginFrame();
  void Deliver(const InputEvent& event);
  void Take(const InputEvent& event);
  void TakePointer(const PointerInput& input);

  std::vector<InputEvent> queue_;
  std::vector<Key> pressed_;
  std::vector<Touch> touches_;
  Vec2 pointerPosition_{};
  std::optional<Rect> entry_;
  std::string clipboard_;  // Used when there is no display.
  bool mouseDown_ = false;
  bool composing_ = false;
};

}  // namespace engine
