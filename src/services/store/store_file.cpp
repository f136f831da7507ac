#include "services/store/store_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/disk/folders.h"
#include "engine/disk/reading.h"

namespace services {
namespace {

constexpr std::array<std::string_view, 3> StoreCompanions = {"-journal", "-wal", "-shm"};

// Whatever stands in the store's place or beside it, where SQLite keeps its journal, must be a regular file or
// nothing, as every file of the data folder that is read: SQLite would wait for ever on a pipe, write its pages into a
// device, and fail every write through a link.
bool CanBeAStore(const std::filesystem::path& file) {
  std::error_code absent;
  return !std::filesystem::is_symlink(std::filesystem::symlink_status(file, absent)) &&
         !engine::LookAt(file).IsRefused();
}

}  // namespace

Database OpenStore(const std::filesystem::path& folder, std::optional<std::filesystem::path>& setAside) {
  // The way to the folder may pass through links, which are its owner's choice; the store refuses any on its path.
  std::filesystem::create_directories(folder);
  const std::filesystem::path store = std::filesystem::canonical(folder) / StoreName;
  const bool mayOpen = CanBeAStore(store) && std::ranges::all_of(StoreCompanions, [&](std::string_view companion) {
                         return CanBeAStore(store.string() + std::string(companion));
                       });
  if (mayOpen) {
    try {
      Database opened(store);
      opened.CheckWhole();
      return opened;
    } catch (const Database::Failure& failure) {
      if (!failure.IsDamage()) throw;
    }
  }
  setAside = engine::MoveAside(store, StoreCompanions);
  if (!setAside) throw std::runtime_error(fmt::format("the damaged store {} cannot be set aside", store.string()));
  return Database(store);
}

}  // namespace services
