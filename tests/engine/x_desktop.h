#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/picture.h"

struct _XDisplay;

namespace test {

// Whether a program of this name is on the path.
bool OnPath(std::string_view program);

// An X server of its own, in memory, as the outside world's desktop: it resizes, hides and shows the game's window
// as a window manager or `xdotool` would, and reads back what the window shows. Kept apart from the engine's headers,
// whose names the X headers would take.
class XDesktop {
 public:
  static bool Installed();  // Whether Xvfb is on the path.
  // None when Xvfb is not installed or does not start.
  static std::unique_ptr<XDesktop> Start(glm::ivec2 size);
  ~XDesktop();

  const std::string& Name() const { return name_; }  // For DISPLAY.

  // The top-level window of this class (of program), once it is there; 0 when none comes within a few seconds.
  unsigned long WaitForWindow(std::string_view windowClass) const;
  // Has the calls below act on that window from now on: one of another program that shows this process's.
  void Follow(unsigned long window) { followed_ = window; }

  // These act on the one SDL window that this process has open on the desktop, or the one followed, and wait until
  // the desktop has done so. A corner below 0 keeps the window where it is.
  void Resize(glm::ivec2 size, glm::ivec2 corner = {-1, -1}) const;
  void HideAndShow() const;
  // Paints a square of the window from outside, as another program could, at pixels counted from the top left.
  void Stain(glm::ivec2 corner, int side, std::uint32_t rgb) const;
  // What the desktop shows of the window, bottom row first as in a frame.
  engine::Picture Shown() const;

 private:
  XDesktop() = default;
  unsigned long Window() const;

  pid_t pid_ = 0;
  std::string name_;
  _XDisplay* connection_ = nullptr;
  unsigned long followed_ = 0;
};

}  // namespace test
