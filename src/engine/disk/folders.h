#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

// The few operations on folders that both the game and the stand-in servers need. They need no running engine, so
// that a program of either kind can use them.
namespace engine {

// Makes `root / inside`, one folder at a time. The way to `root` is the user's to choose and may pass through links;
// below it, a link where a folder belongs is replaced by a real folder (what it pointed at is left alone), so that
// nothing is ever written where a link inside the folder points. What else stands where a folder belongs (a file, a
// pipe) is moved to its AsideName, logged and, in a running game, told through SetAsideFiles. `inside` is relative and
// has no "..". Raises std::system_error when a folder cannot be made, or when what stands in its place cannot be moved.
void MakeFoldersInside(const std::filesystem::path& root, const std::filesystem::path& inside);

// The first free "<name>.unreadable-N", where a file that cannot be read is kept. Free for `path` and for each of
// its companions: files that belong with it and are named "<name><companion>".
std::filesystem::path AsideName(const std::filesystem::path& path, std::span<const std::string_view> companions = {});

// Renames the file, or whatever stands in its place, to its AsideName, and each companion that exists to the same
// name followed by its own ending: nothing of it may be taken for the new file's. Answers that name, or nothing when
// the file could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::span<const std::string_view> companions = {});

}  // namespace engine
