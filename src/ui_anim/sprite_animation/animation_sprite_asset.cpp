#include "ui_anim/sprite_animation/animation_sprite_asset.h"

#include "engine/ui/image.h"
#include "engine/ui/world_sprite.h"

namespace Corvane::SpriteAnimation {

auto AnimationSpriteAsset::ShowTypeAttribute::Members() -> std::vector<std::pair<ShowType, ShowTypeAttribute>> {
  return {{ShowType::SpriteRenderer, ShowTypeAttribute(typeid(engine::WorldSprite))},
          {ShowType::Image, ShowTypeAttribute(typeid(engine::Image))}};
}

std::optional<std::type_index> AnimationSpriteAsset::ShowTypeAttribute::GetEnumType(ShowType showType) {
  InitCacheDic<ShowType, ShowTypeAttribute>();
  const auto* attribute = GetCacheAttr<ShowType, ShowTypeAttribute>(showType);
  return attribute ? std::optional(attribute->Type) : std::nullopt;
}

void AnimationSpriteAsset::InitEditorData() {
  ShowClipDataIndex = -1;
  ShowTypes = {ShowType::SpriteRenderer, ShowType::Image};
  ShowTypeExplains = {"SpriteRenderer", "Image"};
}

}  // namespace Corvane::SpriteAnimation
