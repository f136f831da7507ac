#pragma once

#include <string>

// The outside addresses that the screens know. All may be empty.
struct ScreenSettings {
  std::string StoreUrl;  // The game's page on a PC store.
  // The messaging platform's token API, which the diagnostic key calls.
  std::string TokenApiUrl;
  std::string TokenAppId;
  std::string TokenAppSecret;  // Never log it.
};
