#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/jobs/waits.h"

// What a rich text knows of its images, links and colours. A "StrIndex" counts UTF-16 units of the stripped text; a
// plain "Index" counts vertices of its mesh, six to a unit. Rectangles and points are in the text's local coordinates.
namespace Corvane::UIOverride::Text {

// A row of a sprite table.
struct SpriteAssetInfor {
  int ID = 0;
  std::string name;
  engine::Vec2 pivot{};
  engine::Rect rect;  // Its size is the image's, unless the tag gives another.
  engine::SpritePtr sprite;
};

// A table of sprites, which an image tag addresses as "name.ID".
class SpriteAsset : public engine::Asset {
 public:
  std::vector<SpriteAssetInfor> listSpriteAssetInfor;
};

// A loader's promise of a sprite. It is waited for while the predicate holds, and for ever without one.
class SpriteReader : public engine::WaitObject {
 public:
  bool KeepWaiting() const override { return !m_Predicate || m_Predicate(); }

  std::function<bool()> m_Predicate;
  engine::SpritePtr Sprite;
};

struct ImageInfo {
  engine::Rect Area() const { return {drawLeftDownPos.x, drawLeftDownPos.y, width, height}; }

  int startIndex = 0;
  int startStrIndex = 0;  // Of the space that stands in for the image.
  std::shared_ptr<SpriteAssetInfor> spriteAssetInfor;
  float width = 0;
  float height = 0;
  engine::Vec2 drawLeftDownPos{};
  bool canDraw = false;  // The last mesh build has placed it.
};

struct HrefInfo {
  int startIndex = 0;
  int startStrIndex = 0;
  int endIndex = 0;  // Half-way through the last quad, whose first three vertices already span it.
  int endStrIndex = 0;
  std::string name;                      // The target.
  std::vector<engine::Rect> boxes;       // Where it can be clicked, line by line.
  std::shared_ptr<ImageInfo> imageInfo;  // With one, only that image can be clicked.
};

// Its positions are those in the text as it stood right after this span was stripped.
struct ColorInfo {
  int startStrIndex = 0;
  int endStrIndex = 0;
  std::string setColorStr;
};

// All that stripping a text takes out of it, each list in the order in which it was found.
struct MarkupInfos {
  std::vector<HrefInfo> hrefInfos;
  std::vector<std::shared_ptr<ImageInfo>> imageInfos;
  std::vector<ColorInfo> colorInfos;
};

}  // namespace Corvane::UIOverride::Text
