#include "engine/window/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <ranges>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/graphics/texture.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/window/desktop_input.h"
#include "engine/window/partial_present.h"
#include "engine/window/renderer.h"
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

// A renderer that cannot blend the game's pictures is named as such, not taken for a machine without OpenGL.
TEST_F(WindowTest, SaysWhichRendererCannotDrawTheGame) {
#if defined(__SANITIZE_ADDRESS__)
  const __lsan::ScopedDisabler driverAllocations;
#endif
  setenv("SDL_RENDER_DRIVER", "software", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 90, 160, SDL_WINDOW_HIDDEN);
  try {
    Renderer renderer(window, /*changesOnly=*/true);
    ADD_FAILURE() << "the software renderer was taken";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("\"software\" cannot blend"));
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  unsetenv("SDL_RENDER_DRIVER");
}

// A failure's box is as wide as its longest line: a long message is broken at its spaces, and only there.
TEST(WindowFailureTest, BreaksALongMessageIntoLinesThatFitTheBox) {
  const std::string message =
      "无法打开窗口：" + RefusedOpenGl("BadValue (integer parameter out of range for operation)");
  const std::string lines = Window::InLines(message);
  std::string joined = lines;
  std::ranges::replace(joined, '\n', ' ');
  EXPECT_EQ(joined, message);
  EXPECT_GT(std::ranges::count(lines, '\n'), 0);
  for (const auto line : std::views::split(lines, '\n')) {
    EXPECT_LE(std::ranges::count_if(line, [](char c) { return (c & 0xC0) != 0x80; }), 72) << lines;
  }
  EXPECT_EQ(Window::InLines("短"), "短");
  EXPECT_EQ(Window::InLines(std::string(100, 'x')), std::string(100, 'x'));  // A word longer than a line stays whole.
}

// Only what may have spoilt the window's picture, or changed its size, has the whole frame drawn again: focus, the
// pointer coming and going and a move of the window leave the picture as it is.
TEST_F(WindowTest, DrawsTheWholeFrameAgainOnlyWhenTheDesktopSpoiltIt) {
#if defined(__SANITIZE_ADDRESS__)
  const __lsan::ScopedDisabler driverAllocations;
#endif
  Window window({.title = "茶几对面"});
  const std::pair<SDL_WindowEventID, bool> cases[] = {
      {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_ENTER, false},
      {SDL_WINDOWEVENT_LEAVE, false},        {SDL_WINDOWEVENT_FOCUS_LOST, false},
      {SDL_WINDOWEVENT_MOVED, false},        {SDL_WINDOWEVENT_TAKE_FOCUS, false},
      {SDL_WINDOWEVENT_HIDDEN, false},       {SDL_WINDOWEVENT_MINIMIZED, false},
      {SDL_WINDOWEVENT_SHOWN, true},         {SDL_WINDOWEVENT_EXPOSED, true},
      {SDL_WINDOWEVENT_RESTORED, true},      {SDL_WINDOWEVENT_MAXIMIZED, true},
      {SDL_WINDOWEVENT_SIZE_CHANGED, true},  {SDL_WINDOWEVENT_DISPLAY_CHANGED, true}};
  std::vector<std::string> wrong;
  std::size_t next = 0;
  std::uint64_t revision = 0;
  // One event in each frame; the frame after it tells whether it asked for a new picture.
  Engine::Current().On(Phase::EndOfFrame).Subscribe([&] {
    if (next > 0 && (Scene::Instance().Revision() != revision) != cases[next - 1].second) {
      wrong.push_back(fmt::format("window event {}", static_cast<int>(cases[next - 1].first)));
    }
    if (next == std::size(cases)) return Engine::Current().Quit();
    revision = Scene::Instance().Revision();
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(cases[next++].first)}};
    SDL_PushEvent(&event);
  });
  window.Run();
  EXPECT_THAT(wrong, testing::IsEmpty());
}

// Light turning over a still screen of many layers: once the bottom has stood still, it comes from a copy, and the
// window shows just what a renderer that draws every frame whole shows.
TEST_F(WindowTest, AStillBottomUnderALargeMovementIsCopiedAndLooksAsIfDrawnWhole) {
#if defined(__SANITIZE_ADDRESS__)
  const __lsan::ScopedDisabler driverAllocations;
#endif
  constexpr int Width = 90, Height = 160, Layers = 3;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  Picture art(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x)
      art.At(x, y) = Color32{static_cast<std::uint8_t>(x * 15), static_cast<std::uint8_t>(y * 12), 40, 160};
  }
  // Neighbours of one texture would make one batch.
  const std::shared_ptr<Texture> textures[] = {std::make_shared<Texture>(art),
                                               std::make_shared<Texture>(Picture(4, 4, {30, 60, 200, 200}))};
  const auto frame = [&](float turn) {
    DrawList list{.background = Color{0.9F, 0.85F, 0.8F}};
    const auto quad = [&](Vec2 centre, Vec2 half, float angle, Color tint, int texture) {
      const Vec2 across = Vec2(std::cos(angle), std::sin(angle)) * half.x;
      const Vec2 up = Vec2(-std::sin(angle), std::cos(angle)) * half.y;
      const Vertex corners[] = {
          {Vec3(centre - across - up, 0), tint, {0, 0}}, {Vec3(centre + across - up, 0), tint, {1, 0}},
          {Vec3(centre + across + up, 0), tint, {1, 1}}, {Vec3(centre - across - up, 0), tint, {0, 0}},
          {Vec3(centre + across + up, 0), tint, {1, 1}}, {Vec3(centre - across + up, 0), tint, {0, 1}}};
      list.Add(corners, textures[texture], 0, Color::White());
    };
    for (int layer = 0; layer < Layers; ++layer) {
      quad({Width / 2.0F, Height / 2.0F}, {Width / 2.0F, Height / 2.0F}, 0, Color{1, 1, 1, 0.6F}, layer % 2);
    }
    quad({Width / 2.0F, Height / 2.0F}, {Width * 0.6F, Width * 0.6F}, turn, Color::White(), 1);
    return list;
  };
  const auto open = [] { return SDL_CreateWindow("", 0, 0, Width, Height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN); };
  SDL_Window *keeping = open(), *whole = open();
  {
    Renderer renderer(keeping, /*changesOnly=*/true);
    int copied = 0;
    for (int step = 0; step < 8; ++step) {
      const DrawList list = frame(0.1F * static_cast<float>(step));
      renderer.Present(list);
      copied = std::max(copied, renderer.CopiedBatches());
      Renderer fresh(whole, /*changesOnly=*/true);  // It knows no earlier frame, so it draws this one whole.
      fresh.Present(list);
      EXPECT_TRUE(std::ranges::equal(renderer.ReadPixels().Pixels(), fresh.ReadPixels().Pixels())) << "step " << step;
    }
    EXPECT_EQ(copied, Layers);
  }
  SDL_DestroyWindow(keeping);
  SDL_DestroyWindow(whole);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A page that covers the window with an opaque picture spares drawing what lies under it, once the card has the
// picture, and the window shows what it would have shown with all of it drawn.
TEST_F(WindowTest, WhatAnOpaquePageCoversIsLeftOutAndNotMissed) {
#if defined(__SANITIZE_ADDRESS__)
  const __lsan::ScopedDisabler driverAllocations;
#endif
  constexpr int Width = 90, Height = 160;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  const std::shared_ptr<Texture> below = std::make_shared<Texture>(Picture(4, 4, {200, 30, 30, 120})),
                                 page = std::make_shared<Texture>(Picture(4, 4, {240, 230, 200, 255})),
                                 above = std::make_shared<Texture>(Picture(4, 4, {30, 30, 200, 200}));
  DrawList list{.background = Color{0.2F, 0.2F, 0.2F}};
  const auto quad = [&](Vec2 low, Vec2 high, const std::shared_ptr<Texture>& texture) {
    const Vertex corners[] = {
        {Vec3(low, 0), Color::White(), {0, 0}},  {Vec3(high.x, low.y, 0), Color::White(), {1, 0}},
        {Vec3(high, 0), Color::White(), {1, 1}}, {Vec3(low, 0), Color::White(), {0, 0}},
        {Vec3(high, 0), Color::White(), {1, 1}}, {Vec3(low.x, high.y, 0), Color::White(), {0, 1}}};
    list.Add(corners, texture, 0, Color::White());
  };
  quad({0, 0}, {Width, Height}, below);
  quad({0, 0}, {Width, Height}, above);
  quad({0, 0}, {Width, Height}, page);
  quad({20, 20}, {60, 60}, above);
  const auto open = [] { return SDL_CreateWindow("", 0, 0, Width, Height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN); };
  SDL_Window *window = open(), *other = open();
  {
    Renderer renderer(window, /*changesOnly=*/false), fresh(other, /*changesOnly=*/false);
    renderer.Present(list);
    EXPECT_EQ(renderer.HiddenBatches(), 0);  // The card has yet to learn that the page is opaque.
    renderer.Present(list);
    EXPECT_EQ(renderer.HiddenBatches(), 2);
    fresh.Present(list);
    EXPECT_TRUE(std::ranges::equal(renderer.ReadPixels().Pixels(), fresh.ReadPixels().Pixels()));
  }
  SDL_DestroyWindow(window);
  SDL_DestroyWindow(other);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Panels of a list, opaque but for their rounded corners, scrolled over a still bottom of many layers: their opaque
// middles are drawn without blending, the copy of the still bottom leaves out what they paint over, and the window
// shows just what a renderer that draws every frame whole and blends everything shows, and what the processor draws,
// while the list scrolls, text is typed into a panel, a caret blinks, a panel is dragged, added and taken away.
TEST_F(WindowTest, AListScrolledOverAStillBottomLooksAsIfDrawnWholeWhileItChanges) {
#if defined(__SANITIZE_ADDRESS__)
  const __lsan::ScopedDisabler driverAllocations;
#endif
  constexpr int Width = 180, Height = 320, Corner = 6, Border = 12, Side = 64;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  Picture panelArt(Side, Side, {250, 240, 215, 255});
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      const bool inCorner = (x < Corner || x >= Side - Corner) && (y < Corner || y >= Side - Corner);
      if (inCorner) panelArt.At(x, y) = {0, 0, 0, 0};
      if (x == Corner || y == Corner) panelArt.At(x, y) = {120, 70, 40, 255};  // A border that shows a shift.
    }
  }
  Picture glyphArt(32, 32, {0, 0, 0, 0});
  for (int x = 0; x < 16; ++x) glyphArt.At(x, x) = {255, 255, 255, 255};
  const auto panel = std::make_shared<Texture>(panelArt), glyphs = std::make_shared<Texture>(glyphArt);
  Picture bottomArt(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x)
      bottomArt.At(x, y) = Color32{static_cast<std::uint8_t>(x * 15), static_cast<std::uint8_t>(y * 12), 40, 160};
  }
  const auto bottom = std::make_shared<Texture>(bottomArt);
  const Rect list{10, 20, 160, 280};  // What the list's mask leaves.

  struct Panel {
    float x = 15;
    float y;
  };
  std::vector<Panel> panels = {{.y = 240}, {.y = 125}, {.y = 10}, {.y = -105}};
  float scrolled = 0;
  bool caret = false;
  const auto frame = [&] {
    DrawList out{.background = Color{0.9F, 0.85F, 0.8F}};
    // An upright quad cut to `clip`, with its texture coordinates cut alike.
    const auto quad = [&](Rect rect, Rect uv, const std::shared_ptr<Texture>& texture, Color tint, Rect clip) {
      const Rect cut = rect.Intersection(clip);
      if (cut.IsEmpty()) return;
      const auto at = [&](Vec2 point) { return uv.Min() + (point - rect.Min()) / rect.Size() * uv.Size(); };
      const Vec2 a = cut.Min(), b = cut.Max();
      const Vertex corners[] = {{Vec3(a, 0), tint, at(a)}, {Vec3(b.x, a.y, 0), tint, at({b.x, a.y})},
                                {Vec3(b, 0), tint, at(b)}, {Vec3(a, 0), tint, at(a)},
                                {Vec3(b, 0), tint, at(b)}, {Vec3(a.x, b.y, 0), tint, at({a.x, b.y})}};
      out.Add(corners, texture, 0, Color::White());
    };
    const Rect screen{0, 0, Width, Height}, whole{0, 0, 1, 1};
    quad(screen, whole, nullptr, Color{0.9F, 0.85F, 0.8F}, screen);
    for (int layer = 0; layer < 3; ++layer) quad(screen, whole, bottom, Color{1, 1, 1, 0.6F}, screen);
    for (const Panel& each : panels) {
      const Rect card{each.x, each.y + scrolled, 150, 100};
      // Nine slices: the corners do not stretch.
      const float cuts[] = {0, Border, card.width - Border, card.width},
                  upCuts[] = {0, Border, card.height - Border, card.height};
      const float uvCuts[] = {0, Border, Side - Border, Side};
      for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
          quad(Rect::FromCorners(card.Min() + Vec2(cuts[column], upCuts[row]),
                                 card.Min() + Vec2(cuts[column + 1], upCuts[row + 1])),
               Rect::FromCorners(Vec2(uvCuts[column], uvCuts[row]) / float{Side},
                                 Vec2(uvCuts[column + 1], uvCuts[row + 1]) / float{Side}),
               panel, Color::White(), list);
        }
      }
      quad({card.x + 14, card.y + 50, 120, 36}, whole, nullptr, Color{0.3F, 0.5F, 0.8F}, list);          // A field,
      quad({card.x + 20, card.y + 56, 60, 24}, {0, 0, 0.5F, 1}, glyphs, Color{0.1F, 0.1F, 0.1F}, list);  // its text,
      if (caret) quad({card.x + 82, card.y + 54, 2, 28}, whole, nullptr, Color{0, 0, 0}, list);          // its caret
      quad({card.x + 10, card.y + 10, 130, 30}, whole, nullptr, Color{0.8F, 0.6F, 0.2F, 0.3F}, list);    // A wash,
      quad({card.x + 60, card.y + 5, 84, 90}, whole, panel, Color::White(), list);  // and the picture, corners and all.
    }
    return out;
  };

  const auto open = [] { return SDL_CreateWindow("", 0, 0, Width, Height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN); };
  SDL_Window *keeping = open(), *whole = open();
  {
    Renderer renderer(keeping, /*changesOnly=*/true);
    int solid = 0, flat = 0, pieces = 0, copied = 0;
    for (int step = 0; step < 24; ++step) {
      scrolled += 7.37F;  // Never a whole pixel.
      caret = step % 2 == 0;
      if (step == 10) glyphs->Edit({16, 0, 16, 16}).At(20, 3) = {255, 255, 255, 255};  // A character typed.
      if (step == 13) panels[1].x += 5.5F;                                             // Dragged aside,
      if (step == 16) panels.push_back({.y = -220});                                   // one added,
      if (step == 19) panels.erase(panels.begin() + 2);                                // one taken away.
      const DrawList list = frame();
      renderer.Present(list);
      pieces = std::max(pieces, renderer.StillPieces());
      copied = std::max(copied, renderer.CopiedBatches());
      const Picture shown = renderer.ReadPixels();
      Renderer fresh(whole, /*changesOnly=*/true);  // It knows no earlier frame and no picture, so it blends them all.
      fresh.Present(list);
      solid = std::max(solid, renderer.SolidTriangles() - fresh.SolidTriangles());  // The panels' middles,
      flat = std::max(flat, renderer.FlatTriangles());                              // all of one colour.
      EXPECT_TRUE(std::ranges::equal(shown.Pixels(), fresh.ReadPixels().Pixels())) << "step " << step;
      Picture drawn(Width, Height);
      Rasterize(list, drawn);
      EXPECT_LT(std::ranges::count_if(std::views::iota(std::size_t{0}, shown.Pixels().size()),
                                      [&](std::size_t i) {
                                        const Color32 a = shown.Pixels()[i], b = drawn.Pixels()[i];
                                        constexpr int Tolerance = 48;
                                        return std::abs(a.r - b.r) > Tolerance || std::abs(a.g - b.g) > Tolerance ||
                                               std::abs(a.b - b.b) > Tolerance;
                                      }),
                Width * Height / 200)
          << "step " << step;
    }
    EXPECT_GT(solid, 0);
    EXPECT_GT(flat, 0);
    EXPECT_GT(pieces, 1);
    EXPECT_GT(copied, 0);
  }
  SDL_DestroyWindow(keeping);
  SDL_DestroyWindow(whole);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Input methods mark a part of what they compose in different ways, and the cursor ends up at the end of the mark.
TEST(DesktopInputTest, FindsTheInputMethodsCursorInEitherFormOfComposition) {
  for (const auto& [start, length] : {std::pair(0, 3), {3, 0}, {3, -1}, {1, 2}}) {
    SDL_Event event{.edit = {.type = SDL_TEXTEDITING, .start = start, .length = length}};
    SDL_strlcpy(event.edit.text, "chaji", sizeof event.edit.text);
    const std::optional<InputEvent> input = TranslateEvent(event, {720, 1280}, 1);
    ASSERT_TRUE(input && std::holds_alternative<CompositionInput>(*input));
    EXPECT_EQ(std::get<CompositionInput>(*input).cursor, 3) << start << " " << length;
  }
}

// The window is given its area in its own points, counted from the top, without losing a pixel, on a window larger
// than the canvas and on a display where a point is two pixels.
TEST(DesktopInputTest, GivesTheInputMethodItsAreaInWindowPoints) {
  const Vec2 screen{1440, 2560};
  for (const auto& [area, pixelsPerPoint, expected] :
       {std::tuple(Rect{100.5F, 200.25F, 60, 84}, 1.0F, SDL_Rect{100, 2275, 61, 85}),
        {Rect{100, 200, 60, 84}, 2.0F, SDL_Rect{50, 1138, 30, 42}}}) {
    const SDL_Rect got = ToWindowArea(area, screen, pixelsPerPoint);
    EXPECT_EQ(std::tie(got.x, got.y, got.w, got.h), std::tie(expected.x, expected.y, expected.w, expected.h));
  }
}

// A back buffer that the desktop swaps holds the frame of some swaps ago: drawn into, it must be set right wherever
// any frame since has changed, and drawn whole where its age is unknown or older than the changes kept.
TEST(PartialPresentTest, DrawsAnAgedBackBufferWhereverAFrameChangedSinceIt) {
  const Rect caret{10, 10, 4, 20}, box{100, 100, 50, 50}, star{300, 40, 8, 8}, wide{0, 0, 400, 90};
  const std::deque<std::vector<Rect>> swapped = {{star}, {box, caret}};  // The latest last.
  struct Case {
    int age;
    std::vector<Rect> changed, expected;  // Expected empty: drawn whole.
  };
  for (const auto& [age, changed, expected] : {
           Case{0, {caret}, {}}, Case{1, {caret}, {caret}}, Case{2, {star}, {star, box, caret}},
           Case{3, {caret}, {caret, box, star}}, Case{4, {caret}, {}},  // Older than the changes kept.
           Case{3, {wide}, {wide, box}},  // What the frame draws anyway is not drawn twice.
           Case{-1, {caret}, {}},         // The driver could not tell.
       }) {
    const std::vector<Rect> areas = PartialPresent::ToDraw(age, changed, swapped);
    ASSERT_EQ(areas.size(), expected.size()) << "age " << age;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      EXPECT_EQ(std::tie(areas[i].x, areas[i].y, areas[i].width, areas[i].height),
                std::tie(expected[i].x, expected[i].y, expected[i].width, expected[i].height))
          << "age " << age << ", area " << i;
    }
  }
}

}  // namespace
