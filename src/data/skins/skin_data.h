#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/graphics/texture.h"
#include "framework/data_asset.h"

namespace Corvane::Data {

// Colours and pictures by skin and key: the body of both GameSkinData. Fill the lists before the first lookup, since
// each is indexed once.
template <class Skin>
class SkinData : public engine::Asset, public IDataAsset {
 public:
  struct ColorData {
    std::string Key;
    Skin GameSkinType{};
    engine::Color Color;
  };
  struct SpriteData {
    std::string Key;
    Skin GameSkinType{};
    engine::SpritePtr Sprite;
  };
  template <class Entry>
  using Index = std::map<Skin, std::map<std::string, Entry>>;

  engine::Color GetColor(Skin gameSkinType, const std::string& key, engine::Color defaultColor) const {
    const ColorData* entry = Find(RunningColorDataDic(), gameSkinType, key);
    return entry ? entry->Color : defaultColor;
  }
  engine::SpritePtr GetSprite(Skin gameSkinType, const std::string& key, engine::SpritePtr defaultSprite) const {
    const SpriteData* entry = Find(RunningSpriteDataDic(), gameSkinType, key);
    return entry ? entry->Sprite : defaultSprite;
  }

  const Index<ColorData>& RunningColorDataDic() const { return Indexed(ColorDatas, colors_); }
  const Index<SpriteData>& RunningSpriteDataDic() const { return Indexed(SpriteDatas, sprites_); }

  void InitEditorData() override {}

  std::vector<ColorData> ColorDatas;
  std::vector<SpriteData> SpriteDatas;

 private:
  template <class Entry>
  static const Index<Entry>& Indexed(const std::vector<Entry>& entries, std::optional<Index<Entry>>& index) {
    if (index) return *index;
    index.emplace();
    for (const Entry& entry : entries) {
      auto& ofSkin = (*index)[entry.GameSkinType];
      if (!entry.Key.empty()) ofSkin.insert_or_assign(entry.Key, entry);
    }
    return *index;
  }

  template <class Entry>
  static const Entry* Find(const Index<Entry>& index, Skin skin, const std::string& key) {
    const auto ofSkin = index.find(skin);
    return ofSkin != index.end() && ofSkin->second.contains(key) ? &ofSkin->second.at(key) : nullptr;
  }

  mutable std::optional<Index<ColorData>> colors_;
  mutable std::optional<Index<SpriteData>> sprites_;
};

}  // namespace Corvane::Data
