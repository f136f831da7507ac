#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

// Shows a part of an OpenGL window's back buffer on the desktop. Nothing is swapped, so the back buffer goes on
// holding the whole picture and the next frame needs to draw only what changed. X11 desktops offer this with most
// drivers where OpenGL is bound through GLX; where it is not offered, or OpenGL is bound through EGL, `For` gives null
// and the window shows whole frames.
//
// The driver learns the window's new size only from a swap: until then the back buffer keeps the size it had, and a
// part of the window beyond it cannot be shown. So after a change of size the renderer swaps once, and asks the
// desktop (`DesktopSize`) whether the size that the driver then took is still the window's.
class PartialPresent {
 public:
  static std::unique_ptr<PartialPresent> For(SDL_Window* window);
  ~PartialPresent();

  // `area` is in pixels from the window's lower-left corner, inside the back buffer. What was drawn must be flushed
  // first.
  void Show(const Rect& area) const;
  // Sends what was shown to the desktop, which a swap would have done.
  void Send() const;
  // The window's size as the desktop has it at this moment, which may be ahead of the window's events; none when the
  // desktop cannot tell.
  std::optional<glm::ivec2> DesktopSize() const;

 private:
  using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  using FlushFunction = int (*)(void* display);
  using GeometryFunction = int (*)(void* display, unsigned long drawable, unsigned long* root, int* x, int* y,
                                   unsigned* width, unsigned* height, unsigned* border, unsigned* depth);

  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  CopyFunction copy_ = nullptr;
  void* library_ = nullptr;  // Of the desktop's client, already loaded by the window.
  FlushFunction flush_ = nullptr;
  GeometryFunction geometry_ = nullptr;
};

}  // namespace engine
