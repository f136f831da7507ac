#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"

struct zip;

namespace engine {

struct ArchiveEntry {
  std::string name;
  AssetKind kind = AssetKind::Text;
  PackedAsset packed;
};

// The file format of a bundle: a zip whose "index.json" gives each asset's name, kind and picture settings. It needs
// no running engine, so the packer shares it. Everything here raises on what is broken.
class Archive {
 public:
  // The same entries always give the same bytes.
  static std::string Pack(const std::vector<ArchiveEntry>& entries);

  static Archive FromBytes(std::string bytes);
  static Archive FromFile(const std::filesystem::path& path);  // Stays open; assets are read as they are asked for.

  std::optional<PackedAsset> Read(const std::string& name, AssetKind kind) const;
  std::vector<std::string> Names(AssetKind kind) const;  // Sorted.

 private:
  struct Discard {
    void operator()(zip* file) const;
  };
  struct Indexed {
    std::string file;
    PackedAsset settings;
  };

  Archive(zip* file, std::unique_ptr<const std::string> bytes);
  std::string ReadMember(const std::string& file) const;

  std::unique_ptr<const std::string> bytes_;
  std::unique_ptr<zip, Discard> zip_;
  std::map<std::pair<AssetKind, std::string>, Indexed> index_;
};

}  // namespace engine
