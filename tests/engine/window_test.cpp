#include "engine/window/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/input/input.h"
#include "support/shell.h"

namespace {

using namespace engine;

// The desktop window, opened on a display that exists only in memory and is as small as a laptop's: 1024 × 768.
class WindowTest : public test::EngineTest {
 protected:
  WindowTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
  ~WindowTest() override { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(WindowTest, OpensUprightOnASmallDisplayAndCarriesTheDesktopsEvents) {
#if defined(__SANITIZE_ADDRESS__)
  // The graphics driver keeps a few things until the process ends.
  const __lsan::ScopedDisabler driverAllocations;
#endif
  Window window({.title = "茶几对面"});
  const Vec2 size = Screen::Instance().Size();
  EXPECT_LE(size.y, 768);
  EXPECT_GT(size.y, 600);
  EXPECT_NEAR(size.x / size.y, 720.0F / 1280, 0.01);

  // What the desktop sends comes through the same input as everything else, in its order, with y turned upwards.
  std::vector<std::string> heard;
  Input::Instance().OnEvent.Subscribe([&](const InputEvent& event) {
    if (const auto* text = std::get_if<TextInput>(&event)) heard.push_back(text->text);
    if (const auto* key = std::get_if<KeyInput>(&event)) heard.push_back(key->key == Key::Escape ? "escape" : "key");
    if (const auto* pointer = std::get_if<PointerInput>(&event)) {
      heard.push_back(fmt::format("{} {}", pointer->position.x, pointer->position.y));
    }
  });
  SDL_Event text{.text = {.type = SDL_TEXTINPUT}};
  SDL_strlcpy(text.text.text, "茶", sizeof text.text.text);
  SDL_Event key{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}};
  SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}};
  SDL_Event quit{.quit = {.type = SDL_QUIT}};
  for (SDL_Event& event : {std::ref(text), std::ref(key), std::ref(press), std::ref(quit)}) SDL_PushEvent(&event);
  window.Run();
  EXPECT_THAT(heard, testing::ElementsAre("茶", "escape", fmt::format("10.5 {}", size.y - 20.5F)));
  EXPECT_TRUE(Engine::Current().QuitRequested());

  // The input method is only awake while a field has the keyboard.
  EXPECT_FALSE(SDL_IsTextInputActive());
  Input::Instance().SetTextEntry(Rect{100, 200, 2, 40});
  EXPECT_TRUE(SDL_IsTextInputActive());
  Input::Instance().SetTextEntry(std::nullopt);
  EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
