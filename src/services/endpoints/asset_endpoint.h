#pragma once

#include <filesystem>
#include <string_view>

#include "services/endpoints/reply.h"

namespace services {

// Hands out the files of one folder, laid out as a build's assets/streaming, whichever data version is asked for.
class AssetEndpoint {
 public:
  explicit AssetEndpoint(const std::filesystem::path& folder);

  // For "taptap/x9/<data version>/<file>".
  Reply Answer(std::string_view path) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace services
