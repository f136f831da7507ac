/*
 * Puts a red dot on a view and hands the same view back, so that the call fits inside a layout
 * expression. Tile and door share one helper and differ in the inset; the door also gets its key
 * here.
 */
#include "screens/collections/talent_badge.h"

#include "framework/badges/auto_red_pointer.h"

using namespace kit;

namespace TalentBadge {
namespace {

AutoRedPointerButton& AddDot(View view, float inset) {
  auto& badge = view.Component<AutoRedPointerButton>();
  badge.LocationType = AutoRedPointerButton::RedPointerLocationType::右上;
  badge.TipImageSprite = ThemeSprite("badge");
  badge.RedPointerSize = badge.TipImageSprite->Size();
  // Both axes get the negative inset: 8 gives (-8, -8), inwards from the corner.
  badge.RedPointerPosOffset = engine::Vec2(-inset);
  return badge;
}

}  // namespace

View OnTile(View tile) {
  AddDot(tile, theme::SmallGap);
  return tile;
}

View OnDoor(View button) {
  AddDot(button, theme::Gap).DefaultData = {.UseDefault = true, .Data = {RedPointerType::天赋一览按钮, AnyTalent}};
  return button;
}

}  // namespace TalentBadge
