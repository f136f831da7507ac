/*
 * Builds a badge's picture node from its settings and leaves it hidden; from then on ShowImage
 * only switches that node on and off. The search for the spotlit button is separate and goes
 * through the scene's roots anew on each call.
 */
#include "framework/badges/corner_badge.h"

#include <optional>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_element.h"
#include "framework/scene/transform_tools.h"

namespace Corvane::RedPointer::UI {
namespace {

using namespace engine;

// A value outside the four corners gives nullopt, and CreateImage then leaves the anchors
// untouched.
std::optional<Vec2> CornerOf(CornerBadge::RedPointerLocationType location) {
  using enum CornerBadge::RedPointerLocationType;
  if (location == 左上) return ToPoint(Align::TopLeft);
  if (location == 右上) return ToPoint(Align::TopRight);
  if (location == 左下) return ToPoint(Align::BottomLeft);
  if (location == 右下) return ToPoint(Align::BottomRight);
  return std::nullopt;
}

}  // namespace

void CornerBadge::CreateImage(Node& owner, const SpritePtr& defaultSprite) {
  if (!TipImageSprite) TipImageSprite = defaultSprite;
  if (!RedParentTrans) RedParentTrans = owner;

  // The copy of a live button brings the copy of its picture along.
  const bool copied = image_ && image_->GetNode().IsWithin(owner);
  // Reuse keeps a copied button from carrying two badges; an image_ that is empty or outside
  // `owner` leads to a new child.
  Node& badge = copied ? image_->GetNode() : RedParentTrans->AddChild("redPointer");
  badge.SetActive(false);
  badge.GetOrAdd<LayoutElement>().SetIgnored(true);
  image_ = badge.GetOrAdd<Image>();
  image_->SetSprite(TipImageSprite);
  badge.SetSizeDelta(RedPointerSize);
  if (const auto corner = CornerOf(LocationType)) badge.SetAnchors(*corner, *corner);
  badge.SetAnchoredPosition(RedPointerPosOffset);
  if (UseCanvasLayer) badge.GetOrAdd<Canvas>().SetSortOrder(CanvasLayerValue);
}

void CornerBadge::ShowImage(bool shown) const {
  // Does nothing before CreateImage has run or once the picture is gone.
  if (image_) image_->GetNode().SetActive(shown);
}

Node* CornerBadge::FindSpotlitButton() {
  // The name alone is not enough: a node under an inactive parent is passed over.
  const auto isSpotlit = [](Node& node) { return node.name == "temp_btn" && node.IsActiveInHierarchy(); };
  for (Node* root : Scene::Instance().Roots()) {
    if (Node* found = Tools::TransformTools::FindFirst(root, isSpotlit)) return found;
  }
  return nullptr;
}

}  // namespace Corvane::RedPointer::UI
