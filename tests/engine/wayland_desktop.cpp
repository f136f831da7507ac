#include "wayland_desktop.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "x_desktop.h"

namespace test {

bool WaylandDesktop::Installed() { return OnPath("weston"); }

std::unique_ptr<WaylandDesktop> WaylandDesktop::Start(XDesktop& on) {
  std::string folder = (std::filesystem::temp_directory_path() / "teatable-wayland-XXXXXX").string();
  if (!mkdtemp(folder.data())) return nullptr;  // Only its owner may enter it, as Wayland asks of the folder.
  std::unique_ptr<WaylandDesktop> desktop(new WaylandDesktop);
  desktop->folder_ = folder;
  const std::string socket = "--socket=" + desktop->name_;
  const pid_t pid = fork();
  if (pid == 0) {
    // The compositor ends with the tests, however they end, and keeps out of their output.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    setenv("DISPLAY", on.Name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    // Drawn by the processor; never dimmed or locked for want of input.
    execlp("weston", "weston", "--backend=x11-backend.so", "--shell=kiosk-shell.so", "--use-pixman", "--no-config",
           "--idle-time=0", "--width=720", "--height=1280", socket.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid < 0) return nullptr;
  desktop->pid_ = pid;

  // It takes clients once its socket is there, and shows them once its window is.
  constexpr auto Pause = std::chrono::milliseconds(20);
  constexpr int Tries = 500;
  const std::filesystem::path path = std::filesystem::path(folder) / desktop->name_;
  for (int attempt = 0; attempt < Tries && !std::filesystem::exists(path); ++attempt) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      desktop->pid_ = 0;
      return nullptr;
    }
    std::this_thread::sleep_for(Pause);
  }
  desktop->window_ = on.WaitForWindow("Weston Compositor");
  if (!std::filesystem::exists(path) || !desktop->window_) return nullptr;
  return desktop;
}

WaylandDesktop::~WaylandDesktop() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace test
