#include "support/keyboard.h"

#include "engine/core/utf.h"
#include "support/pointer.h"

namespace test {

using namespace engine;

void Type(std::string text) { Deliver(TextInput{std::move(text)}); }

void Compose(std::string text) {
  const int end = static_cast<int>(Utf16Length(text));
  Deliver(CompositionInput{std::move(text), end});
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
