#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class Platform { Desktop, Android, IOS, Other };

// The numbers are stored in content.
enum class SystemLanguage { Unknown, English, Japanese, Korean, ChineseSimplified = 40, ChineseTraditional };

// The language of a locale name such as "zh_CN.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

// For filling in EngineOptions: the user's data folder for a program of that name, and the running program's folder.
std::filesystem::path UserDataDir(std::string_view program);
std::filesystem::path ProgramDir();

// The installed game and the device that it runs on. A test may pose as another device by setting the fields.
class Application {
 public:
  static Application& Instance();
  Application();

  static bool IsEditor();
  static bool IsPlaying();

  // All four are absolute.
  static std::filesystem::path DataDir();            // The player's own files.
  static std::filesystem::path TemporaryCacheDir();  // Of those, the ones that nobody would miss.
  static std::filesystem::path AssetsDir();          // Everything that the build packed.
  static std::filesystem::path StreamingDir();       // Of that, the bundles and their lists.

  // Shows an http or https address in the browser. Anything else is refused and logged.
  bool OpenUrl(const std::string& url) const;

  std::string version;  // Release number and content digest, "1.0.0+5d41402abc4b": it changes with the content.
  Platform platform = Platform::Desktop;
  SystemLanguage language;
  std::function<bool(const std::string& url)> browser;
};

}  // namespace engine
