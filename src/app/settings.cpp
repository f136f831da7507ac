/*
 * Turns the settings file into a Settings object: the whole text is loaded, then the described
 * members are filled from its JSON. Both kinds of failure raise a runtime_error that names the
 * file.
 */
#include "app/settings.h"

#include <fmt/format.h>

#include "engine/disk/files.h"
#include "framework/json/json.h"

namespace Corvane::Baidu {
BOOST_DESCRIBE_STRUCT(LookupSettings, (), (PublicIPApiList, FreeLocationUrl, MapServiceUrl, AK))
}

// The middle list names base classes. Settings names two, so their members are read from the same
// object.
BOOST_DESCRIBE_STRUCT(PlatformSettings, (), (ClientId, ClientToken, CloudServerUrl, GiftCodeUrl))
BOOST_DESCRIBE_STRUCT(ScreenSettings, (), (StoreUrl, TokenApiUrl, TokenAppId, TokenAppSecret))
BOOST_DESCRIBE_STRUCT(Settings, (PlatformSettings, ScreenSettings), (AssetServerUrl, LevelServerUrl, Lookups))

Settings Settings::Read(const std::filesystem::path& file) {
  const std::optional<std::string> text = engine::ReadFile(file);
  if (!text) throw std::runtime_error(fmt::format("无法读取设置文件 {}", file.string()));
  try {
    return Corvane::Json::FromJson<Settings>(*text);
  } catch (const Corvane::Json::Error&) {
    // The reader's own message may quote the file, and so a credential.
    throw std::runtime_error(fmt::format("设置文件 {} 不是 JSON 对象，或其中某个值的类型不对", file.string()));
  }
}
