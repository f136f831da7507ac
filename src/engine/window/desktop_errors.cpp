/*
 * Puts its own Xlib error handler in place while a `DesktopErrors` lives and keeps the first error
 * as text. Xlib calls `OnError` with no object, so the constructor leaves `this` in `catching`,
 * through which the text reaches `Heard`. `First` syncs with the server before it reads the
 * result. Off X11 `library_` stays null and nothing is heard.
 */
#include "engine/window/desktop_errors.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/format.h>

#include <cstdlib>

namespace engine {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// Xlib's handler has no room for a pointer of ours; the one catching lives for a few calls on this thread.
thread_local DesktopErrors* catching = nullptr;

using SetHandlerFunction = int (*(*)(int (*)(Display*, XErrorEvent*)))(Display*, XErrorEvent*);
using SyncFunction = int (*)(Display*, Bool);
using TextFunction = int (*)(Display*, int, char*, int);
using QueryFunction = Bool (*)(Display*, const char*, int*, int*, int*);

template <typename Function>
Function Find(void* library, const char* name) {
  // A null library gives a null function, so callers need to test only the function.
  return library ? reinterpret_cast<Function>(SDL_LoadFunction(library, name)) : nullptr;
}

int OnError(Display* display, XErrorEvent* event) {
  constexpr int TextSize = 160;
  char text[TextSize] = "";
  void* library = SDL_LoadObject("libX11.so.6");
  if (const auto describe = Find<TextFunction>(library, "XGetErrorText"))
    describe(display, event->error_code, text, TextSize);
  std::string request = std::to_string(event->request_code);
  int glx = 0, firstEvent = 0, firstError = 0;
  if (const auto query = Find<QueryFunction>(library, "XQueryExtension");
      query && query(display, "GLX", &glx, &firstEvent, &firstError) && glx == event->request_code) {
    request = "GLX";
  }
  if (library) SDL_UnloadObject(library);
  // Minor code 24 of a GLX request, for example, ends the text with "(request GLX 24)".
  if (catching) catching->Heard(fmt::format("{} (request {} {})", text, request, event->minor_code));
  return 0;
}
#endif

}  // namespace

DesktopErrors::DesktopErrors() {
#if defined(SDL_VIDEO_DRIVER_X11)
  // SDL gives null for the driver's name until its video is started, and a `string_view` must not
  // be made from null.
  if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") != "x11") return;
  library_ = SDL_LoadObject("libX11.so.6");
  const auto setHandler = Find<SetHandlerFunction>(library_, "XSetErrorHandler");
  if (!setHandler) return;
  // Set before the handler goes in, so that no error can reach `OnError` without an object to
  // tell.
  catching = this;
  previous_ = reinterpret_cast<Handler>(setHandler(OnError));
#endif
}

DesktopErrors::~DesktopErrors() {
#if defined(SDL_VIDEO_DRIVER_X11)
  // An object that never put its handler in leaves Xlib's alone.
  if (const auto setHandler = Find<SetHandlerFunction>(library_, "XSetErrorHandler"); setHandler && catching == this) {
    setHandler(reinterpret_cast<int (*)(Display*, XErrorEvent*)>(previous_));
    catching = nullptr;
  }
#endif
  if (library_) SDL_UnloadObject(library_);
}

std::optional<std::string> DesktopErrors::First(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL refuses to fill in `info` unless it carries the version that the caller was built with.
  SDL_VERSION(&info.version);
  const auto sync = Find<SyncFunction>(library_, "XSync");
  if (window && sync && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    // `False` leaves the waiting events in the queue; `True` would throw them away before SDL
    // reads them.
    sync(info.info.x11.display, False);
  }
#endif
  return first_;
}

void DesktopErrors::Heard(std::string what) {
  if (!first_) first_ = std::move(what);
}

}  // namespace engine
