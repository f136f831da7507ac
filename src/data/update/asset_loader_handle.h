#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Corvane::Data {

// Hears which of the files were copied, once all have been tried.
using OnCopied = std::function<void(const std::vector<std::string>& copied)>;

// Files under the data folder, by relative path: what both AssetLoaderHandle share. A file is replaced atomically, and
// a write that fails is logged. A file is read through DataFile: what stands in its place that cannot be read is set
// aside and told, and reads as missing.
struct PersistentFiles {
  static bool CreatePersistentDir(const std::string& dirPath);  // True when it had to be made.
  static bool Exists(const std::string& filePath);

  static bool CreateOrWriteDataToPersistent(const std::string& filePath, std::string_view datas);
  static bool CreateOrWriteTextToPersistent(const std::string& filePath, std::string_view text);
  static std::optional<std::string> ReadDataFromPersistent(const std::string& filePath);
  static std::optional<std::string> ReadTextFromPersistent(const std::string& filePath);
};

}  // namespace Corvane::Data

// The game's: copies packaged files out, side by side as jobs of `host`.
struct AssetLoaderHandle : Corvane::Data::PersistentFiles {
  static void CopyStreamingFileToPersistentDataPath(engine::Component& host, Corvane::Data::OnCopied CopyOverCallback,
                                                    const std::vector<std::string>& filePathes);
};

namespace Corvane::AssetLoader {

// The framework's: copies as the game's on Android, but quietly; nothing on iOS; and at once everywhere else.
struct AssetLoaderHandle : Data::PersistentFiles {
  static void CopyStreamingFileToPersistentDataPath(engine::Component& host, Data::OnCopied CopyOverCallback,
                                                    const std::vector<std::string>& filePathes);
};

}  // namespace Corvane::AssetLoader
