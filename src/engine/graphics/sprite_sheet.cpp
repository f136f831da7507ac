/*
 * Crops each sprite's part out of its texture, lays the crops in one row from the left, and
 * returns copies of the sprites that point into the new sheet. The sprites passed in stay
 * unchanged.
 */
#include "engine/graphics/sprite_sheet.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int Gap = 8;  // Pixels. Keeps neighbours apart also when the sheet is drawn shrunk.

}  // namespace

std::vector<SpritePtr> OnOneTexture(const std::vector<SpritePtr>& sprites) {
  const auto likeFirst = [&](const SpritePtr& sprite) { return sprite->texture == sprites.front()->texture; };
  // Also true for an empty list, for which `likeFirst` never runs.
  if (std::ranges::all_of(sprites, likeFirst)) return sprites;

  std::vector<Picture> pictures;
  int width = 0, height = 0;
  for (const SpritePtr& sprite : sprites) {
    const Picture& picture = pictures.emplace_back(sprite->texture->Pixels().Crop(sprite->rect));
    // Two pictures 4088 wide just fit, gaps included: 2 * 4096 = 8192. The cap prevents overflow
    // yet stays one above the limit, so Picture still raises.
    width = std::min(width + picture.Width() + Gap, Picture::MaxSide + 1);
    height = std::max(height, picture.Height());
  }

  const auto sheet = std::make_shared<Texture>(Picture(width, height));
  std::vector<SpritePtr> moved;
  for (int left = 0; const Picture& picture : pictures) {
    const Sprite& original = *sprites[moved.size()];
    Sprite& sprite = *moved.emplace_back(std::make_shared<Sprite>(original));
    sprite.texture = sheet;
    sprite.rect = Rect::FromCorners({left, 0}, {left + picture.Width(), picture.Height()});
    // Edit returns the whole sheet, hence the offset `left` below.
    Picture& pixels = sheet->Edit(sprite.rect);
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) pixels.At(left + x, y) = picture.At(x, y);
    }
    left += picture.Width() + Gap;
  }
  return moved;
}

}  // namespace engine
