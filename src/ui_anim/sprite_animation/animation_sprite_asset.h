#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/graphics/texture.h"
#include "framework/data_asset.h"
#include "framework/reflection/enum_attribute.h"

namespace Corvane::SpriteAnimation {

// Named frame-by-frame clips. It only holds them; playing them is up to whoever uses it.
class AnimationSpriteAsset : public engine::Asset, public IDataAsset {
 public:
  enum class ShowType { SpriteRenderer, Image };

  // Names the kind of component that shows a clip.
  class ShowTypeAttribute : public BaseEnumAttribute {
   public:
    explicit ShowTypeAttribute(std::type_index type) : Type(type) {}

    static std::vector<std::pair<ShowType, ShowTypeAttribute>> Members();
    static std::optional<std::type_index> GetEnumType(ShowType showType);

    std::type_index Type;
  };

  struct ClipData {
    std::string Name;
    int Frame = 0;  // Frames a second.
    bool Loop = false;
    AnimationSpriteAsset::ShowType ShowType{};
    std::vector<engine::SpritePtr> Sprites;
  };

  std::vector<ClipData> ClipDatas;

  // Editing aids.
  int ShowClipDataIndex = 0;
  std::vector<ShowType> ShowTypes;
  std::vector<std::string> ShowTypeExplains;

  void InitEditorData() override;
};

}  // namespace Corvane::SpriteAnimation
