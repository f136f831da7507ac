/*
 * Turns a key into a picture in two steps: the language table gives the sprite's name, then the
 * bundle loader gives the sprite. Creation in play, a change of language, UpdateImage and, outside
 * play, an edited field all lead to Refresh, which does nothing before OnCreate has found the
 * image.
 */
#include "data/language/multilingualism_ui_image.h"

#include "data/language/corvane_multilingualism.h"
#include "data/loading/asset_bundle_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace Corvane::Framework::Language {

using namespace engine;

void MultilingualismUIImage::UpdateImage(Framework::AssetBundleType category, std::string key) {
  AssetBundleType = category;
  AssetKey = std::move(key);
  Refresh();
}

void MultilingualismUIImage::OnTemplateSavingOrClosing() {
  if (image_) image_->SetSprite(nullptr);
  // Keeps OnFrame from putting the sprite back before the template is stored.
  refreshesInEditor_ = false;
}

void MultilingualismUIImage::OnTemplateSavedOrOpened() {
  // Called directly, since OnFrame would see an unchanged pair and load nothing.
  Refresh();
  refreshesInEditor_ = true;
}

void MultilingualismUIImage::OnCreate() {
  image_ = GetNode().Get<Image>();
  if (!Application::IsPlaying()) return;
  Multilingualism::Instance().OnSystemLanguageChanged.Subscribe(*this, &MultilingualismUIImage::Refresh);
  Refresh();
}

bool MultilingualismUIImage::AtRest() const {
  return Application::IsPlaying() || !refreshesInEditor_ || seenInEditor_ == std::pair(AssetBundleType, AssetKey);
}

void MultilingualismUIImage::OnFrame() {
  if (Application::IsPlaying() || !refreshesInEditor_ || seenInEditor_ == std::pair(AssetBundleType, AssetKey)) return;
  // Noted before the load, so a key without a sprite is tried once and not on every frame.
  seenInEditor_ = {AssetBundleType, AssetKey};
  Refresh();
}

void MultilingualismUIImage::Refresh() {
  if (AssetKey.empty() || !image_) return;
  const auto loader = AssetLoader::AssetBundle::AssetBundleLoader<Framework::AssetBundleType>::BaseHandle();
  const std::string name = Multilingualism::Instance().GetValue(AssetKey, false);
  const SpritePtr sprite = loader ? loader->GetAsset<Sprite>(name, AssetBundleType, {"png"}) : nullptr;
  // A missing sprite clears the old picture.
  image_->SetSprite(sprite);
  if (LoadSetNatNativeSize && sprite && !image_->IsSliced()) image_->SetNativeSize();
}

}  // namespace Corvane::Framework::Language
