#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "engine/graphics/picture.h"

struct _XDisplay;

namespace test {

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

  // These act on the one SDL window that this process has open on the desktop, and wait until the desktop has done
  // so. A corner below 0 keeps the window where it is.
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
};

}  // namespace test
