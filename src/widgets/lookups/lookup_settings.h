#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace Corvane::Baidu {

// Where the lookups go. All of it is empty until the integrator assigns to Instance(), so nothing leaves the machine
// unasked.
struct LookupSettings {
  static LookupSettings& Instance() { return engine::Slot<LookupSettings>(); }

  // Whole addresses of services that answer with the caller's IP address, in the order in which they are tried.
  std::vector<std::string> PublicIPApiList;
  // These two are "https://" and a host; the lookups add their paths.
  std::string FreeLocationUrl;
  std::string MapServiceUrl;
  std::string AK;  // The map service's access key.
};

}  // namespace Corvane::Baidu
