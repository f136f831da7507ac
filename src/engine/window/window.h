#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/screen.h"
#include "engine/window/renderer.h"

union SDL_Event;

namespace engine {

struct WindowOptions {
  std::string title;
  Vec2 shape{720, 1280};  // The window opens in these proportions, as large as the desktop comfortably allows.
  // Where the desktop can show a part of the window, frames are drawn and shown only where they changed. Off, they are
  // always drawn and shown whole, as on any other desktop.
  bool changesOnly = true;
};

// The desktop window of the running engine: it shows the frames, feeds the input and keeps the pace. It lives inside
// the engine's lifetime.
class Window final : private Display {
 public:
  explicit Window(const WindowOptions& options);  // Raises when there is no desktop to open it on.
  ~Window() override;

  void SetIcon(Picture icon);
  const Renderer& GetRenderer() const { return renderer_; }
  // Steps the engine, 60 times a second at most, until it quits or the window is closed.
  void Run();

  // Tells the player why the game cannot start: in a box where there is a desktop, and on stderr.
  static void ShowFailure(const std::string& title, const std::string& text);
  // The text broken at spaces into lines that fit a box on a small desktop.
  static std::string InLines(const std::string& text);

 private:
  // The video system, held for as long as the window.
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  void Present(const DrawList& frame) override { renderer_.Present(frame); }
  void SetTextEntry(std::optional<Rect> area) override;
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;

  void Handle(const SDL_Event& event);
  void FollowSize();

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  Renderer renderer_;
  float pixelsPerPoint_ = 1;  // Above 1 on a dense display, where the desktop counts in larger units.
};

}  // namespace engine
