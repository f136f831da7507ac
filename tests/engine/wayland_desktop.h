#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

namespace test {

class XDesktop;

// A Wayland compositor of its own (weston), drawing on the processor into a window of an X desktop, as the outside
// world's Wayland desktop. Its shell gives the one program's window all of its screen, so that what the X window
// shows is what the program's window does, and a resize of the X window is a resize of the program's. It takes its
// own socket in a runtime folder of its own, which it removes as it ends; it needs no graphics card, no seat of a
// login and no particular user.
class WaylandDesktop {
 public:
  static bool Installed();  // Whether weston is on the path.
  // None when weston is not installed or does not start within a few seconds. It lives inside `on`.
  static std::unique_ptr<WaylandDesktop> Start(XDesktop& on);
  ~WaylandDesktop();

  const std::string& RuntimeFolder() const { return folder_; }  // For XDG_RUNTIME_DIR.
  const std::string& Name() const { return name_; }             // For WAYLAND_DISPLAY.
  unsigned long Window() const { return window_; }              // Its X window.

 private:
  WaylandDesktop() = default;

  pid_t pid_ = 0;
  std::string folder_;
  std::string name_ = "teatable-wayland";
  unsigned long window_ = 0;
};

}  // namespace test
