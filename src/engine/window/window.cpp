#include "engine/window/window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/window/desktop_errors.h"
#include "engine/window/desktop_input.h"

namespace engine {
namespace {

constexpr float ShareOfDesktop = 0.9F;  // Leaves room for the title bar.
constexpr float SmallestShare = 0.3F;   // Of the full shape; below it nothing can be read.

SDL_Window* Open(const WindowOptions& options) {
  SDL_Rect desktop{.w = static_cast<int>(options.shape.x), .h = static_cast<int>(options.shape.y)};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Vec2 room = Vec2(desktop.w, desktop.h) * ShareOfDesktop / options.shape;
  const glm::ivec2 size = glm::round(options.shape * std::min(room.x, room.y));
  const glm::ivec2 smallest = options.shape * SmallestShare;

  // An OpenGL window has SDL load OpenGL and try a context, which the desktop may refuse.
  DesktopErrors refused;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
  if (!window) throw std::runtime_error(fmt::format("无法打开窗口：{}", SDL_GetError()));
  if (const std::optional<std::string> error = refused.First(window)) {
    SDL_DestroyWindow(window);
    throw std::runtime_error(fmt::format("无法打开窗口：{}", RefusedOpenGl(*error)));
  }
  SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
  return window;
}

// Whether the desktop may have lost what the window shows, or gave it another size or density. Focus, the pointer
// coming and going, and a move leave the picture as it is; a move that brings a hidden part to light says so itself.
bool SpoilsPicture(const SDL_Event& event) {
  if (event.type == SDL_RENDER_DEVICE_RESET) return true;
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return true;
    default: return false;
  }
}

}  // namespace

Window::Video::Video() {
  // Left to itself the allocator takes to keeping blocks of many megabytes once it has seen a picture unpacked.
  constexpr int LargeBlock = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, LargeBlock);

  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(fmt::format("无法打开窗口：{}", SDL_GetError()));

  // With no desktop SDL falls back on drawing into the void, and the game would seem to hang.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("无法打开窗口：没有找到图形桌面 (no X11 or Wayland display)");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const WindowOptions& options)
    : window_(Open(options), SDL_DestroyWindow), renderer_(window_.get(), options.changesOnly) {
  SDL_StopTextInput();
  FollowSize();
  Screen::Instance().Attach(this);
}

Window::~Window() { Screen::Instance().Attach(nullptr); }

void Window::SetIcon(Picture icon) {
  icon.FlipRows();
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels().data(), icon.Width(), icon.Height(), 8 * sizeof(Color32),
                                         icon.Width() * sizeof(Color32), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::Run() {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;
  constexpr auto FrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
  constexpr std::chrono::seconds BetweenTrims{5};
  // Waiting is worth it from this long on; the game looks at itself at least this often even when at rest, so that
  // whatever forgot to say what it waits for comes late rather than never.
  constexpr Seconds ShortestRest = 2 * FrameTime, LongestRest{1};

  Engine& engine = Engine::Current();
  Clock::time_point due = Clock::now(), previous = due - FrameTime, trimmed = due;
  while (!engine.QuitRequested()) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    const Clock::time_point now = Clock::now();
    engine.Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
    // Hands back what a finished life has freed; by the clock, since a resting game takes few frames.
    if (now - trimmed >= BetweenTrims) {
      malloc_trim(0);
      trimmed = now;
    }
    // A late frame is not made up for with quick ones.
    due = std::max(due + FrameTime, Clock::now());

    // Nothing needs a frame for a while: the desktop is waited for rather than stepped past. The frame that ends the
    // rest is stepped as any other, the clocks having moved on by the rest of the time.
    const Seconds rest(std::min(engine.SecondsAtRest(), LongestRest.count()));
    if (rest >= ShortestRest) {
      const auto until = std::chrono::ceil<std::chrono::milliseconds>(rest - (Clock::now() - previous));
      if (until.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(until.count()));
      std::this_thread::sleep_until(due);
      // A stall while it waited (the process stopped, say) counts for no more than one in a frame does.
      const Clock::time_point woke = Clock::now();
      const Seconds rested = std::min<Seconds>(woke - previous, rest + Seconds(Time::MaxDelta)) - FrameTime;
      engine.Rest(rested.count());
      previous = woke - FrameTime;
      due = woke;
      continue;
    }
    std::this_thread::sleep_until(due);
  }
}

void Window::ShowFailure(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), InLines(text).c_str(), nullptr);
}

std::string Window::InLines(const std::string& text) {
  // The box is as wide as its longest line, and a line beyond the desktop's edge is cut off.
  constexpr int Columns = 72;
  std::string lines;
  int column = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    // Counted in characters; a character's first byte is not a continuation byte.
    const auto width = static_cast<int>(
        std::count_if(text.begin() + at, text.begin() + end, [](char c) { return (c & 0xC0) != 0x80; }));
    if (column > 0 && column + 1 + width > Columns) {
      lines += '\n';
      column = 0;
    } else if (column > 0) {
      lines += ' ';
      ++column;
    }
    lines.append(text, at, end - at);
    column += width;
    at = end + 1;
  }
  return lines;
}

void Window::SetTextEntry(std::optional<Rect> area) {
  if (!area) return SDL_StopTextInput();
  const SDL_Rect inWindow = ToWindowArea(*area, Screen::Instance().Size(), pixelsPerPoint_);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  SDL_SetTextInputRect(&inWindow);
}

std::string Window::Clipboard() const {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void Window::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) Engine::Current().Quit();
  if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.ForgetTextures();
  if (SpoilsPicture(event)) FollowSize();
  if (auto input = TranslateEvent(event, Screen::Instance().Size(), pixelsPerPoint_))
    Input::Instance().Push(std::move(*input));
  if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
}

void Window::FollowSize() {
  int widthInPoints = 1;
  SDL_GetWindowSize(window_.get(), &widthInPoints, nullptr);
  const glm::ivec2 pixels = glm::max(renderer_.PixelSize(), 1);
  pixelsPerPoint_ = static_cast<float>(pixels.x) / static_cast<float>(std::max(widthInPoints, 1));
  Screen::Instance().Resize(pixels.x, pixels.y);
  // The desktop may also have lost what the window showed.
  renderer_.ForgetPicture();
  Scene::Instance().RequestRedraw();
}

}  // namespace engine
