#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// A piece of content, shared by everyone who uses it through std::shared_ptr.
//
// A type that can be loaded by name adds two statics: `AssetKind Kind`, and
// `std::shared_ptr<T> Decode(const PackedAsset&, AssetSource&)`, which raises when the bytes are broken.
class Asset {
 public:
  virtual ~Asset() = default;

  std::string name;  // As it was packed: its path without the extension.
};

enum class AssetKind { Text, Picture, Sound, Template };

// An asset as the packer stored it.
struct PackedAsset {
  std::string bytes;
  float pixelsPerUnit = 1;  // Of a picture.
  Edges border;             // Of a nine-slice picture, in canvas units.
};

// Somewhere that assets come from: a bundle or the built-in resources.
class AssetSource {
 public:
  using Decoder = std::shared_ptr<Asset> (*)(const PackedAsset&, AssetSource&);

  virtual ~AssetSource() = default;

  // Null when there is no such asset of T's kind, or when it is broken, which is logged. Decoded once per type.
  template <class T>
  std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(Fetch(name, T::Kind, &DecodeAs<T>, Reach::Own));
  }

  // For an asset that names another: looks here, then in the other open bundles, then in the built-in resources.
  template <class T>
  std::shared_ptr<T> Resolve(std::string_view name) {
    return std::static_pointer_cast<T>(Fetch(name, T::Kind, &DecodeAs<T>, Reach::Everywhere));
  }

 protected:
  enum class Reach { Own, Everywhere };
  virtual std::shared_ptr<Asset> Fetch(std::string_view name, AssetKind kind, Decoder decode, Reach reach) = 0;

 private:
  template <class T>
  static std::shared_ptr<Asset> DecodeAs(const PackedAsset& packed, AssetSource& source) {
    return T::Decode(packed, source);
  }
};

class TextAsset : public Asset {
 public:
  static constexpr AssetKind Kind = AssetKind::Text;
  static std::shared_ptr<TextAsset> Decode(const PackedAsset& packed, AssetSource&) {
    auto asset = std::make_shared<TextAsset>();
    asset->text = packed.bytes;
    return asset;
  }

  std::string text;
};

}  // namespace engine
