/*
 * Turns SDL's events into the game's input events, and areas of the game's screen back into window
 * rectangles. SDL counts mouse positions in points from the top left, the game in pixels from the
 * bottom left, so both directions scale by `pixelsPerPoint` and flip y against `screen.y`.
 * `TranslateEvent` picks a helper by the event's type and gives nullopt for what the game does not
 * use. No state is kept between calls.
 */
#include "engine/window/desktop_input.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

using Kind = PointerInput::Kind;

// Matched by the key's meaning in the current layout, not by its place on the keyboard. Several
// codes may give one `Key`; a code that is not listed gives no key event, though its character may
// still come as `TextInput`.
constexpr std::pair<SDL_Keycode, Key> Keys[] = {{SDLK_ESCAPE, Key::Escape},
                                                {SDLK_AC_BACK, Key::Escape},
                                                {SDLK_RETURN, Key::Enter},
                                                {SDLK_KP_ENTER, Key::Enter},
                                                {SDLK_TAB, Key::Tab},
                                                {SDLK_BACKSPACE, Key::Backspace},
                                                {SDLK_DELETE, Key::Delete},
                                                {SDLK_LEFT, Key::Left},
                                                {SDLK_RIGHT, Key::Right},
                                                {SDLK_UP, Key::Up},
                                                {SDLK_DOWN, Key::Down},
                                                {SDLK_HOME, Key::Home},
                                                {SDLK_END, Key::End},
                                                {SDLK_a, Key::A},
                                                {SDLK_c, Key::C},
                                                {SDLK_r, Key::R},
                                                {SDLK_v, Key::V},
                                                {SDLK_w, Key::W},
                                                {SDLK_x, Key::X}};

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : Keys) {
    if (code != event.keysym.sym) continue;
    return KeyInput{.key = key,
                    .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                    .control = (event.keysym.mod & KMOD_CTRL) != 0,
                    .repeat = event.repeat != 0};
  }
  return std::nullopt;
}

// SDL gives a part of the composition, from `start` on and `length` long (0 or -1 for none), in characters. Most input
// methods have it start at their cursor; with fcitx it starts at 0 and ends at the cursor, as if what lies before the
// cursor were marked. Either way the cursor is where that part ends.
CompositionInput TranslateComposition(const char* text, Sint32 start, Sint32 length) {
  // A start of 2 and a length of 3 put the cursor at 5; a length of -1 counts as 0 and leaves it
  // at 2.
  return {text, std::max(start, 0) + std::max(length, 0)};
}

PointerInput TranslateFinger(Kind kind, const SDL_TouchFingerEvent& finger, Vec2 screen) {
  // SDL gives a finger's place as a fraction of the window from the top, so y is flipped before
  // scaling: 0.25 on a screen 800 high becomes 600. The mask keeps the low 31 bits of SDL's 64-bit
  // id, which fit an `int` and are never negative.
  return {kind, Vec2(finger.x, 1 - finger.y) * screen, static_cast<int>(finger.fingerId & INT_MAX)};
}

}  // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vec2 screen, float pixelsPerPoint) {
  const auto mouse = [&](Kind kind, int x, int y) {
    // The half aims at the middle of the point. With 2 pixels per point and a screen 600 high, y
    // 10 is 21 pixels from the top, so 579 from the bottom.
    const Vec2 fromTop = (Vec2(x, y) + 0.5F) * pixelsPerPoint;
    return PointerInput{kind, {fromTop.x, screen.y - fromTop.y}};
  };

  switch (event.type) {
    case SDL_MOUSEMOTION: return mouse(Kind::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.x, event.button.y);
    case SDL_WINDOWEVENT:
      // While the button is held the window keeps getting the mouse, and a drag may go on outside it.
      if (event.window.event != SDL_WINDOWEVENT_LEAVE || SDL_GetMouseState(nullptr, nullptr) != 0) return std::nullopt;
      // Left of the screen and above it: at 1 pixel per point, x is -0.5 and y is `screen.y` +
      // 0.5.
      return mouse(Kind::Leave, -1, -1);
    case SDL_MOUSEWHEEL: return WheelInput{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return TranslateFinger(Kind::Down, event.tfinger, screen);
    case SDL_FINGERMOTION: return TranslateFinger(Kind::Move, event.tfinger, screen);
    case SDL_FINGERUP: return TranslateFinger(Kind::Up, event.tfinger, screen);
    case SDL_KEYDOWN: return TranslateKey(event.key);
    case SDL_TEXTINPUT: return TextInput{event.text.text};
    case SDL_TEXTEDITING: return TranslateComposition(event.edit.text, event.edit.start, event.edit.length);
    // SDL's form for a composition too long for the fixed buffer of the plain event.
    case SDL_TEXTEDITING_EXT:
      return TranslateComposition(event.editExt.text, event.editExt.start, event.editExt.length);
    default: return std::nullopt;
  }
}

SDL_Rect ToWindowArea(const Rect& area, Vec2 screen, float pixelsPerPoint) {
  // The flip swaps the edges: the area's upper edge, `Max().y`, gives the smaller y in the window.
  const Vec2 topLeft = glm::floor(Vec2(area.x, screen.y - area.Max().y) / pixelsPerPoint);
  const Vec2 bottomRight = glm::ceil(Vec2(area.Max().x, screen.y - area.y) / pixelsPerPoint);
  const glm::ivec2 corner{TruncateToInt(topLeft.x), TruncateToInt(topLeft.y)};
  // The size comes from the rounded edges, not from rounding the width. At 1.5 pixels per point, x
  // 10 to 110 becomes 6 to 74, so 68 wide; 100 / 1.5 rounded up is 67, which from 6 would end at
  // 73, short of the true edge at 73.3.
  return {corner.x, corner.y, TruncateToInt(bottomRight.x) - corner.x, TruncateToInt(bottomRight.y) - corner.y};
}

}  // namespace engine
