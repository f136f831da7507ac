/*
 * Puts the sprite of a key and category on the image, at start and on later calls of UpdateImage;
 * outside play, each frame makes that call.
 */
#include "data/loading/ab_image.h"

#include "data/config/asset_bundle_type.h"
#include "data/loading/asset_bundle_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace Corvane::Framework::AssetUI {

using namespace engine;

void ABImage::UpdateImage() {
  const auto loader = AssetLoader::AssetBundle::AssetBundleLoader<AssetBundleType>::BaseHandle();
  if (!image_ || ABType <= 0 || ImageKey.empty() || ImageKey == appliedKey_ || !loader) return;
  // Noted before the load, so a key that yields no sprite is not asked for again.
  appliedKey_ = ImageKey;
  image_->SetSprite(loader->GetAsset<Sprite>(ImageKey, ABType, {"png", "jpg"}));
}

void ABImage::OnCreate() { image_ = GetNode().Get<Image>(); }

bool ABImage::AtRest() const { return Application::IsPlaying(); }

void ABImage::OnFrame() {
  if (!Application::IsPlaying()) UpdateImage();
}

}  // namespace Corvane::Framework::AssetUI
