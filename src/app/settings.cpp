#include "app/settings.h"

#include <fmt/format.h>

#include "engine/io/files.h"
#include "framework/json/json.h"

BOOST_DESCRIBE_STRUCT(PlatformSettings, (), (ClientId, ClientToken, CloudServerUrl, GiftCodeUrl))
BOOST_DESCRIBE_STRUCT(ScreenSettings, (), (StoreUrl, TokenApiUrl, TokenAppId, TokenAppSecret))
BOOST_DESCRIBE_STRUCT(Settings, (PlatformSettings, ScreenSettings), (AssetServerUrl, LevelServerUrl))

Settings Settings::Read(const std::filesystem::path& file) {
  const std::optional<std::string> text = engine::ReadFile(file);
  if (!text) throw std::runtime_error(fmt::format("无法读取设置文件 {}", file.string()));
  try {
    return Corvane::Json::FromJson<Settings>(*text);
  } catch (const Corvane::Json::Error&) {
    // The reader's own message may quote the file, and so a credential.
    throw std::runtime_error(fmt::format("设置文件 {} 必须是一个 JSON 对象，且每个值都是字符串", file.string()));
  }
}
