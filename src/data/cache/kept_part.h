#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/cache/load_task.h"

namespace Corvane::StageLoadCache {

// What came of one address's body of bytes before its download ended, kept on disk for the next load to go on from:
// "<digest>.partdata" with the bytes from the file's first one on, and "<digest>.partinfo" with the server's checksum,
// the file's size and its validator on a line each, followed by a line for each stretch of bytes added: where the
// stretch ends and its digest. Bytes are only ever added at the end, and each stretch is checked before the part is
// used, so a part can grow every few seconds while the body comes, without writing it whole again and without room
// for a second copy, and bytes that were spoilt on disk are never taken for the file's.
class KeptPart {
 public:
  // `path` is the entry's, without an extension. `checksum` is what the server says of the file now.
  KeptPart(std::string path, std::string checksum);

  // What is kept of the file, as far as it checks out: the rest is cut off, and a part of another checksum, or one
  // that is no file at all, is thrown away or set aside. Only what Read gives is added to afterwards.
  PartialBody Read();
  // Brings the part on disk up to what has come: `part.kept` followed by `part.arrived`. A part that begins anew
  // replaces the old one. Nothing is written when nothing came; when the whole of it is empty, the part goes.
  void Keep(const PartSoFar& part);
  void Remove();

  static constexpr std::string_view DataExtension = ".partdata";
  static constexpr std::string_view InfoExtension = ".partinfo";

 private:
  std::string Data() const { return path_ + std::string(DataExtension); }
  std::string Info() const { return path_ + std::string(InfoExtension); }
  bool Append(std::string_view bytes, std::size_t end);
  bool Begin(const PartSoFar& part, std::string_view bytes);

  std::string path_;
  std::string checksum_;
  std::size_t onDisk_ = 0;  // Of the part, the bytes on disk that checked out or that this object wrote.
  bool broken_ = false;     // A write failed: the part on disk is no longer added to, for this download.
  bool begunAnew_ = false;
  std::string validator_;  // Of the part on disk.
};

}  // namespace Corvane::StageLoadCache
