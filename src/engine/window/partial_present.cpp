#include "engine/window/partial_present.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// EGL's names for what is asked here.
constexpr int EglExtensions = 0x3055;
constexpr int EglDraw = 0x3059;
constexpr int EglBufferAge = 0x313D;

// The library that binds OpenGL to the desktop, when it is loaded and holds the current context.
void* BindingOfCurrentContext(const char* library, const char* currentContext) {
  void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  const auto current = handle ? reinterpret_cast<void* (*)()>(dlsym(handle, currentContext)) : nullptr;
  if (current && current() && current() == SDL_GL_GetCurrentContext()) return handle;
  if (handle) dlclose(handle);
  return nullptr;
}

// Whether a list of extensions, as GLX and EGL give it, names this one: whole names, apart by spaces.
bool Offers(const char* extensions, std::string_view name) {
  for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == name) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

}  // namespace

std::unique_ptr<PartialPresent> PartialPresent::For(SDL_Window* window) {
  // SDL binds OpenGL through GLX on X11 unless it is told to take EGL (SDL_VIDEO_X11_FORCE_EGL) or finds no GLX, and
  // through EGL on Wayland. Asked for a function of the other binding, each hands back something that is not one, so
  // the binding that holds the current context is found first.
  if (auto glx = ThroughGlx(window)) return glx;
  return ThroughEgl();
}

std::unique_ptr<PartialPresent> PartialPresent::ThroughGlx([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  constexpr const char* Extension = "GLX_MESA_copy_sub_buffer";
  using QueryFunction = const char* (*)(Display * display, int screen);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  void* glx = BindingOfCurrentContext("libGL.so.1", "glXGetCurrentContext");
  if (!glx) return nullptr;
  const auto query = reinterpret_cast<QueryFunction>(dlsym(glx, "glXQueryExtensionsString"));
  dlclose(glx);  // Still held by SDL.
  const auto copy = reinterpret_cast<CopyFunction>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!query || !copy) return nullptr;
  if (!Offers(query(info.info.x11.display, DefaultScreen(info.info.x11.display)), Extension)) return nullptr;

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

std::unique_ptr<PartialPresent> PartialPresent::ThroughEgl() {
  using QueryFunction = const char* (*)(void* display, int name);
  using ProcFunction = void* (*)(const char* name);
  void* egl = BindingOfCurrentContext("libEGL.so.1", "eglGetCurrentContext");
  if (!egl) return nullptr;
  auto partial = std::make_unique<PartialPresent>();
  partial->egl_ = egl;
  partial->currentDisplay_ = reinterpret_cast<CurrentDisplayFunction>(dlsym(egl, "eglGetCurrentDisplay"));
  partial->currentSurface_ = reinterpret_cast<CurrentSurfaceFunction>(dlsym(egl, "eglGetCurrentSurface"));
  const auto query = reinterpret_cast<QueryFunction>(dlsym(egl, "eglQueryString"));
  const auto procedure = reinterpret_cast<ProcFunction>(dlsym(egl, "eglGetProcAddress"));
  if (!partial->currentDisplay_ || !partial->currentSurface_ || !query || !procedure) return nullptr;
  const char* extensions = query(partial->currentDisplay_(), EglExtensions);

  // The age alone lets a frame be drawn in part; a swap with damage alone lets the desktop take only a part of a frame
  // drawn whole. KHR_partial_update tells the age too, but would have each frame name beforehand where it draws.
  if (Offers(extensions, "EGL_EXT_buffer_age")) {
    partial->querySurface_ = reinterpret_cast<QuerySurfaceFunction>(dlsym(egl, "eglQuerySurface"));
  }
  for (const char* name : {"EGL_KHR_swap_buffers_with_damage", "EGL_EXT_swap_buffers_with_damage"}) {
    if (partial->swapWithDamage_ || !Offers(extensions, name)) continue;
    const std::string_view kind = std::string_view(name).substr(4, 3);
    const std::string function = "eglSwapBuffersWithDamage" + std::string(kind);
    partial->swapWithDamage_ = reinterpret_cast<SwapWithDamageFunction>(procedure(function.c_str()));
  }
  if (!partial->querySurface_ && !partial->swapWithDamage_) return nullptr;
  return partial;
}

PartialPresent::~PartialPresent() {
  if (library_) SDL_UnloadObject(library_);
  if (egl_) dlclose(egl_);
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

int PartialPresent::BufferAge() const {
  int age = 0;
  if (!querySurface_ || !querySurface_(currentDisplay_(), currentSurface_(EglDraw), EglBufferAge, &age)) return 0;
  return std::max(age, 0);
}

std::vector<Rect> PartialPresent::ToDraw(int age, std::span<const Rect> changed,
                                         const std::deque<std::vector<Rect>>& swapped) {
  // A back buffer of age 1 holds the last frame; one of age 2 the frame before it, which the last frame's changes
  // then also set right; and so on. Of an unknown age, or older than the changes kept, it is drawn whole.
  if (age < 1 || static_cast<std::size_t>(age - 1) > swapped.size()) return {};
  std::vector<Rect> areas(changed.begin(), changed.end());
  for (auto frame = swapped.rbegin(); frame != swapped.rbegin() + (age - 1); ++frame) {
    for (const Rect& area : *frame) {
      // A spot that changes in every frame, a blinking caret say, would otherwise be drawn once for each.
      const auto covers = [&area](const Rect& other) {
        return other.x <= area.x && other.y <= area.y && other.Max().x >= area.Max().x && other.Max().y >= area.Max().y;
      };
      if (std::ranges::none_of(areas, covers)) areas.push_back(area);
    }
  }
  return areas;
}

void PartialPresent::SwapWithDamage(std::span<const Rect> damage) const {
  std::vector<int> rects;
  for (const Rect& area : damage) {
    const glm::ivec2 low = glm::floor(area.Min()), high = glm::ceil(area.Max());
    rects.insert(rects.end(), {low.x, low.y, high.x - low.x, high.y - low.y});
  }
  swapWithDamage_(currentDisplay_(), currentSurface_(EglDraw), rects.data(), static_cast<int>(damage.size()));
}

}  // namespace engine
