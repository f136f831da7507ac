/*
 * Seats a relative for a new life and ties their gauge to it. Seat must come before BindGauge,
 * which does nothing when no portrait was made.
 */
#include "screens/life/stage/stage.h"

#include "data/loading/ab_loader.h"
#include "engine/templates/object_template.h"
#include "framework/scene/transform_tools.h"
#include "screens/life/stage/red_flower.h"
#include "screens/life/stage/relative_template.h"
#include "sim/data_controller.h"

using namespace engine;

void Stage::Seat(const RelativeIdentityData* relative) {
  redFlower->Hide();
  Corvane::Tools::TransformTools::ClearAllChild(EnemyTemplateParent);
  portrait = nullptr;
  if (!relative) return;
  const auto art = ABLoader::Instance().GetAsset<ObjectTemplate>(relative->RelativeIdentityStruct.Template,
                                                                 AssetBundleType::EnemyTemplate);
  if (art) RelativeTemplateUI::MakeView(*art).As(portrait).Into(*EnemyTemplateParent);
  if (portrait) portrait->shell = shell;
}

void Stage::BindGauge(const LifeCourse::Gauge& gauge, std::shared_ptr<ITransfer> life) {
  if (!portrait) return;
  portrait->Load(RelativeValueType{gauge.property}, std::move(life));
  // Load has just set the ValueType that the label is looked up by, so Show has to follow it.
  // Without a property there is nothing for a flower to add to.
  if (gauge.property > 0) redFlower->Show(*portrait, HpSetOf(portrait->ValueType).label, gauge.redFlowerFix);
}
