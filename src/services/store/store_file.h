#pragma once

#include <filesystem>
#include <optional>

#include "services/store/database.h"

namespace services {

inline constexpr const char* StoreName = "services.sqlite";  // In the folder that the server is given.

// Opens the store in `folder`, making it when missing. A store that cannot be read is kept for whoever wants to look
// into it, with what lies beside it, so that nothing of it can be mistaken for the new store's, and an empty one takes
// its place; `setAside` then says where it went. Raises Database::Failure for a store that is whole but cannot be
// used (busy, or on a disk that refuses to be written), and std::runtime_error when a damaged one cannot be moved.
Database OpenStore(const std::filesystem::path& folder, std::optional<std::filesystem::path>& setAside);

}  // namespace services
