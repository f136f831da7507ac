#include "engine/window/partial_present.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstring>

namespace engine {

namespace {

// The library that binds OpenGL to the desktop, when it is loaded and holds the current context.
void* BindingOfCurrentContext(const char* library, const char* currentContext) {
  void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  const auto current = handle ? reinterpret_cast<void* (*)()>(dlsym(handle, currentContext)) : nullptr;
  if (current && current() && current() == SDL_GL_GetCurrentContext()) return handle;
  if (handle) dlclose(handle);
  return nullptr;
}

}  // namespace

std::unique_ptr<PartialPresent> PartialPresent::For(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  constexpr const char* Extension = "GLX_MESA_copy_sub_buffer";
  using QueryFunction = const char* (*)(Display * display, int screen);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  // SDL binds OpenGL through GLX on X11 unless it is told to take EGL (SDL_VIDEO_X11_FORCE_EGL) or finds no GLX, and
  // asked for a function of GLX, EGL hands back something that is not one. So the binding of the current context is
  // asked first. Under EGL frames are shown whole.
  void* glx = BindingOfCurrentContext("libGL.so.1", "glXGetCurrentContext");
  if (!glx) return nullptr;
  const auto query = reinterpret_cast<QueryFunction>(dlsym(glx, "glXQueryExtensionsString"));
  dlclose(glx);  // Still held by SDL.
  const auto copy = reinterpret_cast<CopyFunction>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!query || !copy) return nullptr;
  const char* extensions = query(info.info.x11.display, DefaultScreen(info.info.x11.display));
  if (!extensions || !std::strstr(extensions, Extension)) return nullptr;

  auto partial = std::make_unique<PartialPresent>();
  partial->library_ = SDL_LoadObject("libX11.so.6");
  partial->flush_ =
      partial->library_ ? reinterpret_cast<FlushFunction>(SDL_LoadFunction(partial->library_, "XFlush")) : nullptr;
  partial->geometry_ = partial->library_
                           ? reinterpret_cast<GeometryFunction>(SDL_LoadFunction(partial->library_, "XGetGeometry"))
                           : nullptr;
  if (!partial->flush_ || !partial->geometry_) return nullptr;
  partial->display_ = info.info.x11.display;
  partial->drawable_ = info.info.x11.window;
  partial->copy_ = copy;
  return partial;
#else
  return nullptr;
#endif
}

PartialPresent::~PartialPresent() {
  if (library_) SDL_UnloadObject(library_);
}

void PartialPresent::Send() const { flush_(display_); }

std::optional<glm::ivec2> PartialPresent::DesktopSize() const {
  unsigned long root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!geometry_(display_, drawable_, &root, &x, &y, &width, &height, &border, &depth)) return std::nullopt;
  return glm::ivec2(width, height);
}

void PartialPresent::Show(const Rect& area) const {
  const glm::ivec2 low = glm::floor(area.Min()), high = glm::ceil(area.Max());
  copy_(display_, drawable_, low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace engine
