#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// Reading a file whole, for the game and for the stand-in servers alike. Like the folder operations beside it, it logs
// nothing and needs no running engine.
namespace engine {

// What was found in a file's place. A missing file and one that is there but cannot be read are two answers, for a
// reader must never take the second for the first and write a new file over what it could not read.
struct FileRead {
  enum class Found {
    File,     // A regular file, read whole (by ReadWhole) or found readable (by LookAt).
    Missing,  // Nothing stands there, or a link that points at nothing.
    Refused,  // Something stands there that is not read: see `reason`.
  };

  Found found = Found::Missing;
  std::string bytes;   // Of a file that was read.
  std::string reason;  // Of a refusal, in a few words for the log.

  bool IsFile() const { return found == Found::File; }
  bool IsRefused() const { return found == Found::Refused; }
};

// Reads a regular file, through a link in its place if there is one, up to `limit` bytes, and never waits. Refuses a
// pipe (it may never end), a device (it may never end, and opening one may have effects), a folder, a socket, a file
// over the limit and one that the system does not let this process open.
FileRead ReadWhole(const std::filesystem::path& path, std::size_t limit);

// The same answer without reading the bytes: for a file that a library opens itself, as SQLite does its store.
FileRead LookAt(const std::filesystem::path& path);

}  // namespace engine
