#pragma once

#include <string>

// What the platform issued for this game, and where its servers are. They come from the settings file; the stand-in
// needs none of them.
struct PlatformSettings {
  std::string ClientId;
  std::string ClientToken;     // A credential: never log it.
  std::string CloudServerUrl;  // The game's own server on the platform.
  std::string GiftCodeUrl;     // The base address of the gift-code API.
};
