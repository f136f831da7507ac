#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Bytes are carried in std::string throughout the project.
namespace engine {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file so that a crash or a full disk leaves either its old or its new content. Makes missing folders.
// A link in the file's place, or in that of its temporary copy, is replaced and never written through. A failure is
// logged as an error.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);
// The same, but a failure is left to the caller: it answers the reason, or nothing when the file was replaced.
[[nodiscard]] std::optional<std::string> TryReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Adds the bytes at the end of the file, which is made when missing. Not flushed to disk: for logs, which may lose
// their last lines in a crash. Answers the reason of a failure, or nothing.
[[nodiscard]] std::optional<std::string> TryAppendToFile(const std::filesystem::path& path, std::string_view bytes);

// The first free "<name>.unreadable-N", where a file that cannot be read is kept.
std::filesystem::path AsideName(const std::filesystem::path& path);
// Renames the file, or a link in its place, to its AsideName. Answers that name, or nothing when it could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

// Whether a name from outside, joined to a folder, names something inside it: not absolute, and without "..".
bool StaysInsideFolder(std::string_view name);

}  // namespace engine
