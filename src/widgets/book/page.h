#pragma once

#include <functional>
#include <optional>

#include "engine/ui/image.h"

namespace Corvane::Book {

// What a page shows, by its index. Null is nothing.
using PageSpriteFunc = std::function<engine::SpritePtr(int index)>;
using PageRectFunc = std::function<engine::Node*(int index)>;

// The shade on a page, drawn by the image on its node.
class Shadow : public engine::Component {
 public:
  engine::Color defaultColor{1, 1, 1, 0.5F};

  void Init(engine::Vec2 size) { GetNode().SetSizeDelta(size); }
  // An image without a picture would be a plain box, so it is always made clear.
  void InitImage(std::optional<engine::Color> color = {});
  void SetShadowFollow(const engine::Node& target);
  void ResetShadowDate();
};

// One face of a page: a picture, and over it a node of the caller's.
class Page : public engine::Component {
 public:
  engine::Ref<Book::Shadow> Shadow;
  engine::Ref<engine::Image> ShowImagePage;
  engine::Ref<engine::Node> ShowRectPage;

  // Leaves the shadow clear; its InitImage brings it out.
  virtual void Init(PageSpriteFunc getSprite, PageRectFunc getRect);

  int ID() const { return id_; }
  // Shows that page. The node that it held before is switched off, unless another page has taken it meanwhile.
  void SetID(int id);

  void SetActiveState(bool active) { GetNode().SetActive(active); }
  void SetParent(engine::Node& parent, bool worldPosStays);

 private:
  void ShowContent(engine::Node* content);

  PageSpriteFunc getSprite_;
  PageRectFunc getRect_;
  engine::Ref<engine::Node> content_;
  int id_ = 0;
};

// One side of the leaf that is being turned; hidden at other times.
class TheDraggingPage : public Page {
 public:
  void Init(PageSpriteFunc getSprite, PageRectFunc getRect) override;
  // Appears upright with its pivot at the world position `pos`.
  void BeginDragPage(engine::Vec3 pos, engine::Vec2 pivot);

  void InitShadow(engine::Vec2 size) { Shadow->Init(size); }
  void SetShadowFollow(const engine::Node& target) { Shadow->SetShadowFollow(target); }
  void ResetShadowDate() { Shadow->ResetShadowDate(); }
};

}  // namespace Corvane::Book
