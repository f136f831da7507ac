#include "widgets/book/page.h"

#include <utility>

namespace Corvane::Book {

using namespace engine;

void Shadow::InitImage(std::optional<Color> color) {
  Image& image = GetNode().GetOrAdd<Image>();
  image.SetColor(image.GetSprite() ? color.value_or(defaultColor) : Color::Clear());
}

void Shadow::SetShadowFollow(const Node& target) {
  GetNode().SetWorldPosition(target.WorldPosition());
  GetNode().SetWorldRotation(target.WorldRotation());
}

void Shadow::ResetShadowDate() {
  GetNode().SetAnchoredPosition({0, 0});
  GetNode().SetLocalRotation(NoRotation);
}

void Page::Init(PageSpriteFunc getSprite, PageRectFunc getRect) {
  getSprite_ = std::move(getSprite);
  getRect_ = std::move(getRect);
  Shadow->InitImage(Color::Clear());
}

void Page::SetID(int id) {
  id_ = id;
  ShowImagePage->SetSprite(getSprite_ ? getSprite_(id) : nullptr);
  ShowContent(getRect_ ? getRect_(id) : nullptr);
}

void Page::SetParent(Node& parent, bool worldPosStays) {
  GetNode().SetParent(&parent, worldPosStays ? Keep::World : Keep::Local);
}

void Page::ShowContent(Node* content) {
  Node* previous = std::exchange(content_, content).Get();
  if (previous && previous != content && previous->Parent() == ShowRectPage.Get()) previous->SetActive(false);
  if (!content) return;
  content->SetParent(&*ShowRectPage);
  content->Stretch();
  content->SetActive(true);
}

void TheDraggingPage::Init(PageSpriteFunc getSprite, PageRectFunc getRect) {
  Page::Init(std::move(getSprite), std::move(getRect));
  SetActiveState(false);
}

void TheDraggingPage::BeginDragPage(Vec3 pos, Vec2 pivot) {
  SetActiveState(true);
  GetNode().SetPivot(pivot);
  GetNode().SetWorldPosition(pos);
  GetNode().SetWorldRotation(NoRotation);
}

}  // namespace Corvane::Book
