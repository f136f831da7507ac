#pragma once

#include <filesystem>
#include <string>

#include "screens/shell/screen_settings.h"
#include "sim/platform_glue/platform_settings.h"
#include "widgets/lookups/lookup_settings.h"

// The settings file: one JSON object, every key optional. Where it names no level or gift-code server, the game uses
// its own stand-in; with no settings at all nothing leaves the machine.
struct Settings : PlatformSettings, ScreenSettings {
  // Raises, naming the file, when it cannot be read or is not such an object.
  static Settings Read(const std::filesystem::path& file);

  std::string AssetServerUrl;
  std::string LevelServerUrl;
  Corvane::Baidu::LookupSettings Lookups;  // An object of its own in the file.
};
