/*
 * Runs a private Xvfb server as a child process and works on the window under test through a
 * client connection of its own. Start forks the server, learns the display's number through a pipe
 * and connects; the destructor closes the connection before it ends the server. The methods that
 * act on a window ask Window() for their target at each call, so a followed window takes effect at
 * once. Those that change it finish with XSync, which returns after the server has processed the
 * requests.
 */
#include "x_desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace test {

bool OnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  // An unset PATH counts as an empty one, so the loop does not run and the answer is false.
  for (std::string_view rest = path ? path : ""; !rest.empty();) {
    const std::string_view folder = rest.substr(0, rest.find(':'));
    // The last folder has no colon after it, so the length is capped: "/usr/bin:/bin" first loses
    // 9 characters, then the remaining 4 rather than 5.
    rest.remove_prefix(std::min(rest.size(), folder.size() + 1));
    if (access(fmt::format("{}/{}", folder, program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

bool XDesktop::Installed() { return OnPath("Xvfb"); }

std::unique_ptr<XDesktop> XDesktop::Start(glm::ivec2 size) {
  int pipe[2];
  if (::pipe(pipe) != 0) return nullptr;
  // Both strings are made before the fork, so that the child formats nothing between fork and
  // exec, where another thread's allocator lock could stay held.
  const std::string fd = std::to_string(pipe[1]);
  const std::string screen = fmt::format("{}x{}x24", size.x, size.y);
  const pid_t pid = fork();
  if (pid == 0) {
    // The server ends with the tests, however they end, and keeps out of their output.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(pipe[0]);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-br",
           static_cast<char*>(nullptr));
    // Leaves without running the exit handlers or flushing the stdio buffers copied from the
    // parent. The parent then reads the end of the pipe and no number.
    _exit(127);
  }
  const bool failure = pid < 0;
  // The parent's copy of the write end has to go before the read below; with it open, a server
  // that dies early would never bring the end of the pipe.
  close(pipe[1]);
  // The server writes its display's number once it takes clients.
  std::string number;
  for (char c = 0; !failure && read(pipe[0], &c, 1) == 1 && c != '\n';) number += c;
  close(pipe[0]);
  if (failure) return nullptr;

  // From here the object owns the child, so the early return below also stops and reaps it through
  // the destructor.
  std::unique_ptr<XDesktop> desktop(new XDesktop);
  desktop->pid_ = pid;
  desktop->name_ = ":" + number;
  if (!number.empty()) desktop->connection_ = XOpenDisplay(desktop->name_.c_str());
  if (!desktop->connection_) return nullptr;
  return desktop;
}

// The connection goes first, since Xlib treats a server that vanishes under an open connection as
// a fatal error. The wait leaves no zombie behind.
XDesktop::~XDesktop() {
  if (connection_) XCloseDisplay(connection_);
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

unsigned long XDesktop::WaitForWindow(std::string_view windowClass) const {
  constexpr auto Pause = std::chrono::milliseconds(20);
  // 500 tries with pauses of 20 ms make about 10 seconds.
  constexpr int Tries = 500;
  for (int attempt = 0; attempt < Tries; ++attempt) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    unsigned long found = 0;
    // Looks at the root's direct children only, which is where top-level windows are as long as no
    // window manager puts them into frames.
    if (XQueryTree(connection_, DefaultRootWindow(connection_), &root, &parent, &children, &count)) {
      for (unsigned i = 0; i < count && !found; ++i) {
        XClassHint hint{};
        if (XGetClassHint(connection_, children[i], &hint)) {
          if (hint.res_class && std::string_view(hint.res_class) == windowClass) found = children[i];
          XFree(hint.res_name);
          XFree(hint.res_class);
        }
      }
      if (children) XFree(children);
    }
    if (found) return found;
    std::this_thread::sleep_for(Pause);
  }
  return 0;
}

unsigned long XDesktop::Window() const {
  if (followed_) return followed_;
  SDL_Window* window = nullptr;
  // SDL numbers its windows from 1 upwards, so the first id that answers is the oldest window
  // still open, among ids up to 999.
  for (Uint32 id = 1; !window && id < 1000; ++id) window = SDL_GetWindowFromID(id);
  SDL_SysWMinfo info;
  // SDL reads this version to learn which layout of the struct the caller was built with, so it
  // must be filled in before the query.
  SDL_VERSION(&info.version);
  return window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.window : 0;
}

void XDesktop::Resize(glm::ivec2 size, glm::ivec2 corner) const {
  // Only x decides: {-1, 50} leaves the window in place too.
  if (corner.x >= 0) {
    XMoveResizeWindow(connection_, Window(), corner.x, corner.y, size.x, size.y);
  } else {
    XResizeWindow(connection_, Window(), size.x, size.y);
  }
  XSync(connection_, False);
}

void XDesktop::HideAndShow() const {
  XUnmapWindow(connection_, Window());
  XSync(connection_, False);
  XMapWindow(connection_, Window());
  XSync(connection_, False);
}

void XDesktop::Stain(glm::ivec2 corner, int side, std::uint32_t rgb) const {
  GC gc = XCreateGC(connection_, Window(), 0, nullptr);
  XSetForeground(connection_, gc, rgb);
  XFillRectangle(connection_, Window(), gc, corner.x, corner.y, side, side);
  XFreeGC(connection_, gc);
  XSync(connection_, False);
}

engine::Picture XDesktop::Shown() const {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(connection_, Window(), &attributes)) return {};
  XImage* image = XGetImage(connection_, Window(), 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return {};
  engine::Picture picture(attributes.width, attributes.height);
  for (int y = 0; y < attributes.height; ++y) {
    for (int x = 0; x < attributes.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // X counts rows from the top and the picture from the bottom, so in a height of 100 row 0
      // lands in row 99. The casts keep the low byte: 0xFF8000 gives 255, 128 and 0.
      picture.At(x, attributes.height - 1 - y) = {static_cast<std::uint8_t>(pixel >> 16),
                                                  static_cast<std::uint8_t>(pixel >> 8),
                                                  static_cast<std::uint8_t>(pixel), 255};
    }
  }
  XDestroyImage(image);
  return picture;
}

}  // namespace test
