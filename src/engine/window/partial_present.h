#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

// Lets a frame be drawn, or shown, only where it differs from the frame before. Desktops offer one of two ways, by how
// OpenGL is bound to them:
//
// - Through GLX, most drivers show a part of the back buffer on its own (`CopiesToFront`). Nothing is swapped, so the
//   back buffer goes on holding the whole picture and the next frame needs to draw only what changed.
// - Through EGL (Wayland, or X11 when SDL is told to), some drivers tell how many frames ago the back buffer was last
//   drawn (`BufferAge`) after a swap, and some let the swap name the parts that changed (`SwapWithDamage`), so that
//   the desktop takes only those.
//
// Where neither is offered `For` gives null and the window draws and shows whole frames.
//
// Through GLX the driver learns the window's new size only from a swap: until then the back buffer keeps the size it
// had, and a part of the window beyond it cannot be shown. So after a change of size the renderer swaps once, and
// asks the desktop (`DesktopSize`) whether the size that the driver then took is still the window's.
class PartialPresent {
 public:
  // Asks the binding of the window's current context, which the renderer has made.
  static std::unique_ptr<PartialPresent> For(SDL_Window* window);
  ~PartialPresent();

  // Through GLX: a part is shown without a swap.
  bool CopiesToFront() const { return copy_ != nullptr; }
  // `area` is in pixels from the window's lower-left corner, inside the back buffer. What was drawn must be flushed
  // first.
  void Show(const Rect& area) const;
  // Sends what was shown to the desktop, which a swap would have done.
  void Send() const;
  // The window's size as the desktop has it at this moment, which may be ahead of the window's events; none when the
  // desktop cannot tell.
  std::optional<glm::ivec2> DesktopSize() const;

  // Through EGL: of how many swaps ago the back buffer holds the frame; 0 when that is unknown or it holds nothing,
  // which is always so where the driver does not tell. Asked before anything is drawn into it.
  int BufferAge() const;
  bool SwapsWithDamage() const { return swapWithDamage_ != nullptr; }
  // Swaps, telling the desktop that only `damage` (pixels from the lower-left corner) differs from the frame shown
  // before. What was drawn must be flushed first.
  void SwapWithDamage(std::span<const Rect> damage) const;

  // Of a swapped back buffer, beyond which it is drawn whole: drivers keep two or three.
  static constexpr std::size_t MostBufferAge = 4;
  // Where to draw a frame into a back buffer of `age`, given what changed since the last frame and in each of the
  // frames swapped before (`swapped`, the latest last); empty where it must be drawn whole.
  static std::vector<Rect> ToDraw(int age, std::span<const Rect> changed, const std::deque<std::vector<Rect>>& swapped);

 private:
  using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  using FlushFunction = int (*)(void* display);
  using GeometryFunction = int (*)(void* display, unsigned long drawable, unsigned long* root, int* x, int* y,
                                   unsigned* width, unsigned* height, unsigned* border, unsigned* depth);
  using CurrentDisplayFunction = void* (*)();
  using CurrentSurfaceFunction = void* (*)(int which);
  using QuerySurfaceFunction = unsigned (*)(void* display, void* surface, int attribute, int* value);
  using SwapWithDamageFunction = unsigned (*)(void* display, void* surface, const int* rects, int count);

  static std::unique_ptr<PartialPresent> ThroughGlx(SDL_Window* window);
  static std::unique_ptr<PartialPresent> ThroughEgl();

  // GLX
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  CopyFunction copy_ = nullptr;
  void* library_ = nullptr;  // Of the desktop's client, already loaded by the window.
  FlushFunction flush_ = nullptr;
  GeometryFunction geometry_ = nullptr;

  // EGL, asked each time for the current display and surface, which SDL may make anew.
  void* egl_ = nullptr;  // The library, already loaded by the window.
  CurrentDisplayFunction currentDisplay_ = nullptr;
  CurrentSurfaceFunction currentSurface_ = nullptr;
  QuerySurfaceFunction querySurface_ = nullptr;  // Set where the driver tells the buffer's age.
  SwapWithDamageFunction swapWithDamage_ = nullptr;
};

}  // namespace engine
