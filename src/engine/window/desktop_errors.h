#pragma once

#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

// Catches what an X desktop reports against the window's requests while it lives. Left to itself, Xlib ends the
// process on such a report, which comes long after the call that caused it has returned: an X server that refuses the
// kind of OpenGL context asked for, an indirect one say, would so end the game without a word. On other desktops it
// catches nothing. One lives at a time, on the thread that opens the window.
class DesktopErrors {
 public:
  DesktopErrors();
  ~DesktopErrors();
  DesktopErrors(const DesktopErrors&) = delete;
  DesktopErrors& operator=(const DesktopErrors&) = delete;

  // Waits until the desktop has answered every request made so far, and tells what it refused first, for the player;
  // none when it refused nothing.
  std::optional<std::string> First(SDL_Window* window);

  // Called by Xlib.
  void Heard(std::string what);

 private:
  using Handler = int (*)(void* display, void* event);

  void* library_ = nullptr;  // Of the desktop's client, already loaded by the window.
  Handler previous_ = nullptr;
  std::optional<std::string> first_;
};

}  // namespace engine
