#include "support/keyboard.h"

#include <SDL.h>

#include <algorithm>

#include "engine/graphics/screen.h"
#include "engine/window/desktop_input.h"
#include "support/pointer.h"

namespace test {

using namespace engine;

void Type(std::string text) { Deliver(TextInput{std::move(text)}); }

// As SDL reports what fcitx composes: from the start, as long as the part before the cursor. A long text comes in the
// extended event, whose copy is the receiver's to free.
void Compose(std::string text, std::optional<int> cursor) {
  const auto characters =
      static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
  const int length = cursor.value_or(characters);
  SDL_Event event{};
  if (text.size() < SDL_TEXTEDITINGEVENT_TEXT_SIZE) {
    event.edit = {.type = SDL_TEXTEDITING, .start = 0, .length = length};
    SDL_strlcpy(event.edit.text, text.c_str(), sizeof event.edit.text);
  } else {
    event.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(text.c_str()), .start = 0, .length = length};
  }
  std::optional<InputEvent> input = TranslateEvent(event, Screen::Instance().Size(), 1);
  if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
  Deliver(std::move(input.value()));
}

void PressWithShift(Key key) { Deliver(KeyInput{.key = key, .shift = true}); }

void PressWithControl(Key key) { Deliver(KeyInput{.key = key, .control = true}); }

void TypeInto(InputField& field, std::string text) {
  Click(field);
  PressWithControl(Key::A);
  if (text.empty()) return PressKey(Key::Delete);
  Type(std::move(text));
}

}  // namespace test
