#pragma once

#include <string>
#include <utility>

#include "data/config/asset_bundle_type.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace Corvane::Framework::Language {

// Makes the Image of its node show a picture that depends on the language: the text of its key names the sprite.
class MultilingualismUIImage : public engine::Component {
 public:
  void UpdateImage(Framework::AssetBundleType category, std::string key);

  // For an editor, around saving, closing and opening a template: the stored template must not hold the sprite.
  void OnTemplateSavingOrClosing();
  void OnTemplateSavedOrOpened();

  Framework::AssetBundleType AssetBundleType{};
  std::string AssetKey;
  bool LoadSetNatNativeSize = false;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  bool AtRest() const override;

 private:
  void Refresh();

  engine::Ref<engine::Image> image_;
  std::pair<Framework::AssetBundleType, std::string> seenInEditor_;
  bool refreshesInEditor_ = true;
};

}  // namespace Corvane::Framework::Language
