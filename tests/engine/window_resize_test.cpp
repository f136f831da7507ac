// The real window on a real X desktop, resized from outside as a window manager or `xdotool` does it, on each way
// that the window can show its frames. What the desktop then shows is read back and compared with the frame that the
// game drew.

#include <SDL.h>
#include <gmock/gmock.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/graphics/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/window/renderer.h"
#include "engine/window/window.h"
#include "support/pictures.h"
#include "support/shell.h"
#include "wayland_desktop.h"
#include "x_desktop.h"

namespace {

using namespace engine;

constexpr glm::ivec2 DesktopSize{1600, 2700};  // Room for the largest window that players reported.
constexpr glm::ivec2 StainCorner{20, 300};     // On the white, in no place that the test's changes touch.
constexpr int StainSide = 16;
constexpr std::uint32_t StainColor = 0xFF00FF;

// Each way of showing frames: copying the changed parts to the front, swapping whole OpenGL frames, and OpenGL ES,
// each as OpenGL may be bound to the desktop (GLX, or EGL when SDL is told so) and as Mesa may be told to draw. Mesa's
// OpenGL over the processor's Vulkan (zink) bound through EGL swaps with damage, and says that it tells the age of a
// back buffer but never knows it; it also keeps the old size for a few frames after the window's changed, whole
// frames or not, so it is not resized. A way that the desktop refuses must end in a message that names what is
// missing, not in a crash or an X error that ends the process. SDL's own drawing on the processor cannot blend as the
// game's pictures need, and is refused.
enum class Shows {
  Whole,         // Every frame is drawn and swapped whole.
  Changes,       // Drawn and shown only where it changed: the rest of the window stays as it is.
  NamingDamage,  // Drawn whole, and swapped naming what changed.
};

struct PresentPath {
  const char* driver;
  bool changesOnly;           // Asked for.
  const char* settings = "";  // Environment variables, NAME=value, apart by spaces.
  Shows shows = Shows::Whole;
  const char* refusal = "";    // Set when the window cannot be opened so: a part of the message.
  const char* name = nullptr;  // For the settings, where the first one's name does not tell the way.
  bool resizes = true;
  // On a Wayland desktop inside the X one, where SDL binds OpenGL through EGL and the desktop answers a resize in its
  // own time.
  bool wayland = false;
};

constexpr const char* ForcedEgl = "SDL_VIDEO_X11_FORCE_EGL=1";
constexpr const char* ZinkThroughEgl =
    "SDL_VIDEO_X11_FORCE_EGL=1 MESA_LOADER_DRIVER_OVERRIDE=zink LIBGL_ALWAYS_SOFTWARE=1";

std::string Name(const PresentPath& path) {
  std::string name = fmt::format("{}{}", path.driver, path.changesOnly ? "Changes" : "Whole");
  const std::string_view settings = path.settings;
  for (const char c : path.name ? std::string_view(path.name) : settings.substr(0, settings.find('='))) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
}

class ResizedWindowTest : public test::EngineTest, public testing::WithParamInterface<PresentPath> {
 protected:
  static void SetUpTestSuite() { desktop_ = test::XDesktop::Start(DesktopSize).release(); }
  static void TearDownTestSuite() {
    delete wayland_;
    wayland_ = nullptr;
    delete desktop_;
    desktop_ = nullptr;
  }

  void SetUp() override {
    if (!test::XDesktop::Installed()) {
      GTEST_SKIP() << "Xvfb (Debian package xvfb) is not installed: the real window is not tried";
    }
    ASSERT_NE(desktop_, nullptr) << "Xvfb is installed but did not start";
#if defined(__SANITIZE_ADDRESS__)
    if (std::string_view(GetParam().settings).find("zink") != std::string_view::npos) {
      GTEST_SKIP() << "the Vulkan driver's own threads keep a few allocations until it is unloaded, which the leak "
                      "check can neither be kept from nor told apart";
    }
#endif
    if (const char* display = std::getenv("DISPLAY")) display_ = display;
    setenv("DISPLAY", desktop_->Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    if (GetParam().wayland) {
      if (!test::WaylandDesktop::Installed()) {
        GTEST_SKIP() << "weston (Debian package weston) is not installed: the window is not tried on Wayland";
      }
      if (!wayland_) wayland_ = test::WaylandDesktop::Start(*desktop_).release();
      ASSERT_NE(wayland_, nullptr) << "weston is installed but did not start";
      if (const char* folder = std::getenv("XDG_RUNTIME_DIR")) runtimeFolder_ = folder;
      setenv("XDG_RUNTIME_DIR", wayland_->RuntimeFolder().c_str(), 1);
      setenv("WAYLAND_DISPLAY", wayland_->Name().c_str(), 1);
      setenv("SDL_VIDEODRIVER", "wayland", 1);
      desktop_->Follow(wayland_->Window());
    }
    setenv("SDL_RENDER_DRIVER", GetParam().driver, 1);
    for (std::string_view rest = GetParam().settings; !rest.empty();) {
      const std::string_view setting = rest.substr(0, rest.find(' '));
      rest.remove_prefix(std::min(rest.size(), setting.size() + 1));
      settings_.emplace_back(setting.substr(0, setting.find('=')));
      setenv(settings_.back().c_str(), std::string(setting.substr(setting.find('=') + 1)).c_str(), 1);
    }
  }

  void TearDown() override {
    if (display_) {
      setenv("DISPLAY", display_->c_str(), 1);
    } else {
      unsetenv("DISPLAY");
    }
    unsetenv("SDL_VIDEODRIVER");
    if (GetParam().wayland) {
      unsetenv("WAYLAND_DISPLAY");
      if (runtimeFolder_) {
        setenv("XDG_RUNTIME_DIR", runtimeFolder_->c_str(), 1);
      } else {
        unsetenv("XDG_RUNTIME_DIR");
      }
      if (desktop_) desktop_->Follow(0);
    }
    unsetenv("SDL_RENDER_DRIVER");
    for (const std::string& name : settings_) unsetenv(name.c_str());
  }

  // Whether the window shows the frame that the game would draw now, but for the odd pixel along an edge, which the
  // graphics card may place a little differently.
  testing::AssertionResult ShowsTheFrame(std::string_view after) const {
    const Picture shown = desktop_->Shown(), frame = Screen::Instance().Capture();
    if (shown.Width() != frame.Width() || shown.Height() != frame.Height()) {
      return testing::AssertionFailure() << after << ": the window is " << shown.Width() << " × " << shown.Height()
                                         << ", the frame " << frame.Width() << " × " << frame.Height();
    }
    constexpr int Tolerance = 48;
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < frame.Pixels().size(); ++i) {
      const Color32 a = shown.Pixels()[i], b = frame.Pixels()[i];
      wrong += std::abs(a.r - b.r) > Tolerance || std::abs(a.g - b.g) > Tolerance || std::abs(a.b - b.b) > Tolerance;
    }
    constexpr double MostWrong = 0.005;  // Of the pixels.
    if (static_cast<double>(wrong) <= MostWrong * static_cast<double>(frame.Pixels().size())) {
      return testing::AssertionSuccess();
    }
    Save(shown, fmt::format("window_{}_{}x{}", GetParam().driver, shown.Width(), shown.Height()));
    return testing::AssertionFailure() << after << ": " << wrong << " of " << frame.Pixels().size()
                                       << " pixels differ from the frame";
  }

  // As the window showed it, for a person to look at; see test::Snapshot.
  static void Save(const Picture& picture, const std::string& name) {
    const char* folder = std::getenv("TEATABLE_PICTURES");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary) << picture.EncodePng();
  }

  static Image& Box(Node& parent, Align where, Vec2 size, Color color) {
    Image& image = parent.AddChild().Add<Image>();
    image.GetNode().SetSize(size);
    image.GetNode().Pin(where);
    image.SetColor(color);
    return image;
  }

  static inline test::XDesktop* desktop_ = nullptr;
  static inline test::WaylandDesktop* wayland_ = nullptr;  // Started by the first test that wants it.
  std::optional<std::string> display_;                     // The desktop's that the tests were started on,
  std::optional<std::string> runtimeFolder_;               // and their runtime folder.
  std::vector<std::string> settings_;
};

TEST_P(ResizedWindowTest, ShowsTheWholeRightFrameAfterEveryChangeOfSize) {
#if defined(__SANITIZE_ADDRESS__)
  const __lsan::ScopedDisabler driverAllocations;  // The graphics driver keeps a few things until the process ends.
#endif
  if (*GetParam().refusal) {
    EXPECT_THAT([] { engine::Window window({.title = "茶几对面", .changesOnly = GetParam().changesOnly}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(GetParam().refusal)));
    // Nor does a renderer for a window that had no OpenGL yet.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Window* plain = SDL_CreateWindow("", 0, 0, 90, 160, SDL_WINDOW_HIDDEN);
    EXPECT_THAT([plain] { Renderer renderer(plain, GetParam().changesOnly); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(GetParam().refusal)));
    SDL_DestroyWindow(plain);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  engine::Window window({.title = "茶几对面", .changesOnly = GetParam().changesOnly});
  Node& canvas = test::MakeCanvas();
  Box(canvas, Align::Top, {720, 120}, {0.8F, 0.1F, 0.1F});
  Box(canvas, Align::Bottom, {720, 200}, {0.1F, 0.2F, 0.7F});
  Node& moving = Box(canvas, Align::Center, {200, 200}, {0.1F, 0.6F, 0.2F}).GetNode();

  // Each step happens at the end of a frame; three frames later the window must show what the game draws. A step
  // without a name is part of a quick run, with no time to show anything.
  using Step = std::function<void()>;
  const auto size = [](glm::ivec2 size, glm::ivec2 corner = {-1, -1}) -> Step {
    return [=] { desktop_->Resize(size, corner); };
  };
  const auto move = [&moving](Vec2 to) -> Step { return [&moving, to] { moving.SetAnchoredPosition(to); }; };
  const Step sizes = [] {
    for (const glm::ivec2 size : {glm::ivec2(500, 900), {1200, 2000}, {360, 640}, {1000, 1700}}) desktop_->Resize(size);
  };
  const Step stained = [&] {
    desktop_->Stain(StainCorner, StainSide, StainColor);
    moving.SetAnchoredPosition({100, 100});
  };
  constexpr int FramesMoving = 24;
  std::vector<std::pair<std::string, Step>> steps = {{"opening", [] {}}, {"a change inside", move({-150, 300})}};
  if (GetParam().resizes) {
    steps.insert(steps.end(), {
                                  {"a size of a large phone", size({1418, 2520})},
                                  {"growing", size({1440, 2560})},
                                  {"shrinking", size({720, 1280})},
                                  {"a change inside after shrinking", move({-150, 300})},
                                  {"maximising", size(DesktopSize, {0, 0})},
                                  {"a change inside when maximised", move({150, -300})},
                                  {"restoring", size({720, 1280}, {100, 100})},
                                  {"many sizes at once", sizes},
                                  {"a size in each frame", size({400, 700})},
                                  {"", size({1300, 2300})},
                                  {"", size({380, 680})},
                                  {"", size({1440, 2560})},
                                  {"a change inside after a size in each frame", move({0, 0})},
                              });
  }
  // A movement in every frame, each drawn over a back buffer that may hold an older frame.
  for (int step = 0; step < FramesMoving; ++step) steps.emplace_back("", move({step * 7.0F, step * -11.0F}));
  steps.insert(steps.end(), {
                                {"many frames of changes", move({-20, 40})},
                                {"hidden and shown again", [] { desktop_->HideAndShow(); }},
                                // Where frames are shown only where they changed, what lies elsewhere is left as it is:
                                // a stain from outside stays until the window is told that its picture is spoilt.
                                {"a change inside beside a stain", stained},
                            });
  const int FramesToShow = GetParam().wayland ? 12 : 3;  // A compositor answers in its own time.

  std::vector<std::string> failures;
  std::size_t step = 0;
  int frame = 0;
  std::string checking;
  Engine::Current().On(Phase::EndOfFrame).Subscribe([&] {
    if (step < steps.size() && steps[step].first.empty()) {
      steps[step++].second();  // Part of a quick run of sizes: no time to show them.
      return;
    }
    if (++frame < FramesToShow) return;
    frame = 0;
    if (!checking.empty()) {
      if (const testing::AssertionResult shows = ShowsTheFrame(checking); !shows) failures.push_back(shows.message());
    }
    if (step == steps.size()) return Engine::Current().Quit();
    checking = steps[step].first;
    steps[step++].second();
  });
  window.Run();
  EXPECT_THAT(failures, testing::IsEmpty());
  const Picture shown = desktop_->Shown();
  const Color32 stain = shown.At(StainCorner.x + StainSide / 2, shown.Height() - 1 - StainCorner.y - StainSide / 2);
  const Shows shows = GetParam().shows;
  EXPECT_EQ(stain == (Color32{0xFF, 0x00, 0xFF, 0xFF}), shows == Shows::Changes) << "the stain";
  const Renderer& renderer = window.GetRenderer();
  EXPECT_EQ(renderer.DrawsChangesOnly(), shows != Shows::Whole);
  EXPECT_GT(renderer.FramesDrawnWhole(), 0);
  EXPECT_EQ(renderer.FramesDrawnInPart() > 0, shows == Shows::Changes)
      << renderer.FramesDrawnInPart() << " frames drawn in part, " << renderer.FramesDrawnWhole() << " whole";
  Save(shown, fmt::format("resized_window_{}", Name(GetParam())));
}

// A list of rounded panels, scrolled inside its mask over a still bottom of several layers, as the level editor's
// pages are: while it scrolls and after, with text typed into a field inside it, a caret that blinks there, a bubble
// dragged across, a panel added and one taken away, and the window resized in the middle of it, the window shows the
// frame that the game draws.
TEST_P(ResizedWindowTest, ShowsTheRightFrameWhileAListScrollsOverAStillBottom) {
#if defined(__SANITIZE_ADDRESS__)
  const __lsan::ScopedDisabler driverAllocations;
#endif
  if (*GetParam().refusal) GTEST_SKIP() << "the window does not open on this way";
  engine::Window window({.title = "茶几对面", .changesOnly = GetParam().changesOnly});
  Node& canvas = test::MakeCanvas();

  // Rounded pictures whose middles are of one colour, and a bottom with a grain, under a turned light.
  const auto rounded = [](Color32 fill, Color32 rim) {
    constexpr int Side = 48, Round = 12;
    Picture picture(Side, Side, fill);
    for (int y = 0; y < Side; ++y) {
      for (int x = 0; x < Side; ++x) {
        const Vec2 fromCorner =
            glm::max(glm::abs(Vec2(x, y) + 0.5F - Vec2(Side / 2.0F)) - Vec2(Side / 2.0F - Round), Vec2(0));
        const float outside = glm::length(fromCorner) - Round;
        if (outside > 0) picture.At(x, y) = {0, 0, 0, 0};
        if (outside > -3 && outside <= 0) picture.At(x, y) = rim;
      }
    }
    auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(picture));
    sprite->border = Edges(Round + 4);
    return sprite;
  };
  const SpritePtr card = rounded({255, 250, 240, 255}, {227, 203, 160, 255}),
                  bubble = rounded({179, 38, 30, 255}, {127, 26, 22, 255});
  Picture grain(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x)
      grain.At(x, y) = {static_cast<std::uint8_t>(150 + x), static_cast<std::uint8_t>(120 + y), 90, 150};
  }
  const auto grainy = std::make_shared<Sprite>(std::make_shared<Texture>(grain));
  Box(canvas, Align::Center, {720, 1280}, {0.93F, 0.88F, 0.8F});
  for (int layer = 0; layer < 2; ++layer) Box(canvas, Align::Center, {720, 1280}, Color::White()).SetSprite(grainy);

  Node& view = Box(canvas, Align::Center, {640, 1040}, {0.85F, 0.78F, 0.66F}).GetNode();
  view.Add<Mask>();
  Node& content = view.AddChild("Content");
  content.SetSize({600, 4000});
  content.Pin(Align::Top);
  std::vector<Node*> cards;
  Text* typed = nullptr;
  Node* caret = nullptr;
  Node* dragged = nullptr;
  const auto addCard = [&] {
    Image& panel = Box(content, Align::Top, {560, 330}, Color::White());
    panel.SetSprite(card);
    panel.GetNode().SetAnchoredPosition({0, -20 - 360 * static_cast<float>(cards.size())});
    Node& field = Box(panel.GetNode(), Align::Top, {480, 110}, {0.96F, 0.94F, 0.9F}).GetNode();
    field.SetAnchoredPosition({0, -24});
    Node& words = field.AddChild("Words");
    words.Stretch({16, 0});
    Text& text = words.Add<Text>();
    text.SetStyle({.align = Align::Left});
    text.SetText(fmt::format("第{}页", cards.size() + 1));
    Image& talk = Box(panel.GetNode(), Align::Bottom, {400, 140}, Color::White());
    talk.SetSprite(bubble);
    talk.GetNode().SetAnchoredPosition({-40, 30});
    Box(panel.GetNode(), Align::BottomRight, {120, 60}, {0.6F, 0.5F, 0.3F, 0.4F});  // A wash over the bubble.
    cards.push_back(&panel.GetNode());
    if (!typed) {
      typed = &text;
      caret = &Box(field, Align::Right, {4, 70}, {0.2F, 0.1F, 0.05F}).GetNode();
      dragged = &talk.GetNode();
      dragged->Add<Canvas>().SetSortOrder(1);  // Over the other pages and free of the mask, as a dragged line is.
    }
  };
  for (int i = 0; i < 8; ++i) addCard();

  // Each step moves something in every one of its frames, as a finger does, and then rests; three frames later the
  // window must show what the game draws.
  struct Step {
    std::string name;
    int frames;
    std::function<void(int frame)> move;
  };
  float scrolled = 0;
  const auto scroll = [&](float by) {
    scrolled += by;
    content.SetAnchoredPosition({0, scrolled});
  };
  const std::vector<Step> steps = {
      {"opening", 1, [](int) {}},
      {"scrolling down", 10, [&](int) { scroll(37.3F); }},
      {"typing into a field while it scrolls back", 8,
       [&](int frame) {
         scroll(-21.7F);
         typed->SetText(typed->GetText() + std::string(frame % 2 ? "字" : "é😀"));
       }},
      {"a caret blinking while it scrolls", 8,
       [&](int frame) {
         scroll(13.1F);
         caret->SetActive(frame % 2 == 0);
       }},
      {"a bubble dragged while it scrolls", 8,
       [&](int frame) {
         scroll(-9.9F);
         dragged->SetAnchoredPosition({-40.0F + 17.3F * static_cast<float>(frame), 30.0F - 11.7F * frame});
       }},
      {"a page added while it scrolls", 6,
       [&](int frame) {
         scroll(41.9F);
         if (frame == 2) addCard();
       }},
      {"a page taken away while it scrolls", 6,
       [&](int frame) {
         scroll(-33.3F);
         if (frame == 3) cards[3]->Destroy();
       }},
      {"resized while it scrolls", 8,
       [&](int frame) {
         scroll(29.5F);
         if (frame == 3) desktop_->Resize({500, 900});
       }},
      {"scrolling after the new size", 8, [&](int) { scroll(-17.7F); }},
  };
  constexpr int FramesToShow = 3;

  std::vector<std::string> failures;
  std::size_t step = 0;
  int frame = 0;
  Engine::Current().On(Phase::EndOfFrame).Subscribe([&] {
    if (step == steps.size()) return Engine::Current().Quit();
    if (frame < steps[step].frames) return steps[step].move(frame++);
    if (++frame < steps[step].frames + FramesToShow) return;
    if (const testing::AssertionResult shows = ShowsTheFrame(steps[step].name); !shows) {
      failures.push_back(shows.message());
    }
    ++step;
    frame = 0;
  });
  window.Run();
  EXPECT_THAT(failures, testing::IsEmpty());
  Save(desktop_->Shown(), fmt::format("scrolled_list_{}", Name(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(
    EachWayOfShowing, ResizedWindowTest,
    testing::Values(PresentPath{"opengl", true, "", Shows::Changes}, PresentPath{"opengl", false},
                    PresentPath{"opengles2", false}, PresentPath{"opengles2", true, "", Shows::Changes},
                    PresentPath{"opengles", false}, PresentPath{"opengl", true, ForcedEgl},
                    PresentPath{"opengles2", false, ForcedEgl}, PresentPath{"opengles2", true, ForcedEgl},
                    PresentPath{"opengl", true, ZinkThroughEgl, Shows::NamingDamage, "", "Zink", false},
                    PresentPath{"opengles2", true, ZinkThroughEgl, Shows::NamingDamage, "", "Zink", false},
                    PresentPath{"opengl", true, "LIBGL_ALWAYS_SOFTWARE=1", Shows::Changes},
                    PresentPath{"opengl", true, "", Shows::Whole, "", "Wayland", true, true},
                    PresentPath{"opengles2", true, "", Shows::Whole, "", "Wayland", true, true},
                    PresentPath{"opengl", true, "LIBGL_ALWAYS_INDIRECT=1", Shows::Whole, "LIBGL_ALWAYS_INDIRECT"}),
    [](const testing::TestParamInfo<PresentPath>& info) { return Name(info.param); });

}  // namespace
