/*
 * Works out what the program needs to know of its surroundings: its folders, the user's language,
 * its version and how to show a link. Version and language are read once, when the Application is
 * built, while the folder getters ask the current engine's options on each call. UserDataDir and
 * ProgramDir use only the environment and /proc, so they can serve before there is an engine.
 */
#include "engine/application/application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/assets/package.h"
#include "engine/core/engine.h"
#include "engine/disk/files.h"
#include "engine/jobs/task.h"
#include "engine/web/url.h"

namespace engine {
namespace {

// The first of these variables that is set to something.
std::string_view Environment(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    // A variable that is set but empty is passed over, so an empty LC_ALL still lets LANG decide.
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return {};
}

// With WNOHANG, waitpid gives 0 while the child runs and its id or -1 afterwards, so the wait
// never blocks a frame. Without it the ended child would stay behind as a zombie.
Task<> Reap(pid_t child) {
  co_await Until([child] { return waitpid(child, nullptr, WNOHANG) != 0; });
}

bool StartBrowser(std::string url) {
  std::string program = "xdg-open";
  char* const arguments[] = {program.data(), url.data(), nullptr};
  pid_t child = 0;
  // Success means only that xdg-open was started; its exit status is not looked at.
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
  Reap(child);
  return true;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // The first match wins, so the longer prefixes must stay ahead of "zh": "zh_TW.UTF-8" is
  // traditional, while "zh_CN.UTF-8" falls through to simplified.
  constexpr std::pair<std::string_view, SystemLanguage> Prefixes[] = {{"zh_TW", SystemLanguage::ChineseTraditional},
                                                                      {"zh_HK", SystemLanguage::ChineseTraditional},
                                                                      {"zh", SystemLanguage::ChineseSimplified},
                                                                      {"en", SystemLanguage::English},
                                                                      {"ja", SystemLanguage::Japanese},
                                                                      {"ko", SystemLanguage::Korean}};
  for (const auto& [prefix, language] : Prefixes) {
    if (locale.starts_with(prefix)) return language;
  }
  return SystemLanguage::Unknown;
}

std::filesystem::path UserDataDir(std::string_view program) {
  // An unset variable gives an empty path, which is not absolute, so it leads to the folder under
  // HOME just as a relative one does.
  const std::filesystem::path chosen = Environment({"XDG_DATA_HOME"});
  return (chosen.is_absolute() ? chosen : std::filesystem::path(Environment({"HOME"})) / ".local/share") / program;
}

std::filesystem::path ProgramDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

Application& Application::Instance() { return Slot<Application>(); }

Application::Application()
    : version(ReadFile(AssetsDir() / package::AppVersionFile).value_or("unpackaged")),
      language(LanguageOfLocale(Environment({"LC_ALL", "LC_MESSAGES", "LANG"}))),
      browser(StartBrowser) {}

bool Application::IsEditor() { return Engine::Current().Options().isEditor; }
bool Application::IsPlaying() { return Engine::Current().Options().isPlaying; }

std::filesystem::path Application::DataDir() { return std::filesystem::absolute(Engine::Current().Options().dataDir); }

std::filesystem::path Application::TemporaryCacheDir() { return DataDir() / "cache"; }

std::filesystem::path Application::AssetsDir() {
  const std::filesystem::path& folder = Engine::Current().Options().assetsDir;
  return folder.empty() ? ProgramDir() / "assets" : std::filesystem::absolute(folder);
}

std::filesystem::path Application::StreamingDir() { return AssetsDir() / package::StreamingFolder; }

bool Application::OpenUrl(const std::string& url) const {
  const bool opened = IsWebUrl(url) && browser(EscapeStrayBytes(url));
  if (!opened) LogWarning("无法打开链接 {}", url);
  return opened;
}

}  // namespace engine
