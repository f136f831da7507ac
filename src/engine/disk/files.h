#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/disk/folders.h"
#include "engine/disk/reading.h"

// Bytes are carried in std::string throughout the project.
namespace engine {

// What a file holds at most for ReadFile to take it: far more than any file of the game, far less than memory.
inline constexpr std::size_t ReadLimitBytes = std::size_t{1} << 28;

// Nothing when the file is missing or cannot be read, when it is no regular file (a pipe, a device), or when it holds
// more than `limit` bytes. Never waits for a writer. ReadWhole tells these apart, and a file of the data folder is
// read through DataFile (engine/disk/data_file.h), which sets aside what it cannot read.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t limit = ReadLimitBytes);

// Makes the folder and those above it. Inside the data folder of the running engine a link where a folder belongs is
// replaced by a real folder, and nothing is made once the data folder is no longer the one that the engine started on
// (it was deleted or moved, and another may stand in its place): a second game may be using that one. Raises
// std::system_error.
void MakeFolders(const std::filesystem::path& folder);
// Called by the engine as it starts: what the data folder is, for MakeFolders to check.
void RememberDataFolder();

// Replaces the file so that a crash or a full disk leaves either its old or its new content. Makes missing folders,
// as MakeFolders does. A link in the file's place, or in that of its temporary copy, is replaced and never written
// through. A failure is logged as an error.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);
// The same, but a failure is left to the caller: it answers the reason, or nothing when the file was replaced.
[[nodiscard]] std::optional<std::string> TryReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Adds the bytes at the end of the file, which is made when missing. Not flushed to disk: for logs, which may lose
// their last lines in a crash. All of the bytes or none: a write cut short by a full disk is taken back, so that what
// comes next does not join a broken line. Answers the reason of a failure, or nothing.
[[nodiscard]] std::optional<std::string> TryAppendToFile(const std::filesystem::path& path, std::string_view bytes);

// Whether a name from outside, joined to a folder, names something inside it: not absolute, and without "..".
bool StaysInsideFolder(std::string_view name);

}  // namespace engine
