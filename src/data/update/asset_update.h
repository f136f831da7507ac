#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/update/asset_loader_handle.h"
#include "data/update/wait_asset_updating.h"
#include "engine/scene/component.h"

namespace Corvane::Data {

inline constexpr char PackagedListFile[] = "files.txt";
// Of game time, from asking for the server's version list, after which no further download starts. One that is under
// way goes on for as long as the engine lets it. What has not been asked for by then is fetched at the next start.
inline constexpr float ServerBudgetSeconds = 60;

// What sets one generation's update apart from the other's.
struct UpdatePlan {
  std::string dir;           // The asset folder, under the data folder and under `webPath`.
  std::string webPath;       // Empty when there is no server to ask.
  std::string packagedList;  // The address of "files.txt".
  std::optional<int> versionListMinutes;
  float serverSeconds = ServerBudgetSeconds;
  // The preference that holds the application version last copied out. Without it, only missing files are copied.
  std::optional<std::string> versionKey;
  std::string lastStep;
  void (*copy)(engine::Component& host, OnCopied onCopied, const std::vector<std::string>& paths);
  // Whether a download is fit to take the place of the installed file. Without it, every download is.
  bool (*mayReplace)(const std::string& installed, std::string_view download) = nullptr;
};

// Copies the packaged files out as far as is due, then downloads what the server has in a newer version, one file after
// another, starting downloads for as long as the plan gives the server: the body of both updaters. Each file is
// recorded as installed the moment it is. Only an unreadable packaged list makes it fail; whatever else goes wrong, or
// is still to come when the time is up, is tried again next time.
std::shared_ptr<WaitAssetUpdating> StartAssetUpdate(engine::Component& host, UpdatePlan plan);

}  // namespace Corvane::Data
