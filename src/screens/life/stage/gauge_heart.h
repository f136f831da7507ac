#pragma once

#include <string_view>

#include "engine/ui/alpha_group.h"
#include "kit/look/view.h"
#include "sim/tables/game_config.h"

// The property that a gauge shows: any value but None is a property id.
enum class RelativeValueType { None };

// How that property's gauge looks: as configured, else like the first that is, else blank.
HpSet HpSetOf(RelativeValueType type);
// "HP/<name>_<part>"; null when there is none.
engine::SpritePtr HpSprite(const HpSet& set, std::string_view part);

// One heart, or flame, of the relative's gauge. Each of its halves stands for one unit.
class RelativeTemplateHeartUI : public engine::Component {
 public:
  static constexpr int Halves = 2;

  static kit::View MakeView();

  engine::Ref<engine::AlphaGroup> Group;
  engine::Ref<engine::Image> IconImage;  // The empty shape.
  engine::Ref<engine::Image> BoxImage;   // Its outline.
  engine::Ref<engine::Image> LeftImage;
  engine::Ref<engine::Image> RightImage;
  int CurrentValue = 0;  // How many halves show.

  void Load(RelativeValueType relativeValueType, int value);
  // A gain fades in and pops, unless `init`; a loss is just gone.
  void UpdateValue(int value, bool init);
  void Pop(float delay = 0);

 private:
  engine::Color hpColor_;
};
