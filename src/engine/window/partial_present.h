#pragma once

#include <memory>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

// Shows a part of an OpenGL window's back buffer on the desktop. Nothing is swapped, so the back buffer goes on
// holding the whole picture and the next frame needs to draw only what changed. X11 desktops offer this with most
// drivers; where it is not offered, `For` gives null and the window shows whole frames.
class PartialPresent {
 public:
  static std::unique_ptr<PartialPresent> For(SDL_Window* window);
  ~PartialPresent();

  // `area` is in pixels from the window's lower-left corner. What was drawn must be flushed first.
  void Show(const Rect& area) const;
  // Sends what was shown to the desktop, which a swap would have done.
  void Send() const;

 private:
  using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  using FlushFunction = int (*)(void* display);

  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  CopyFunction copy_ = nullptr;
  void* library_ = nullptr;  // Of the desktop's client, already loaded by the window.
  FlushFunction flush_ = nullptr;
};

}  // namespace engine
