/*
 * Puts up to two configured effects on a node, the first behind its other children and the second
 * added last, and removes them again. ShowOn clears first, so a new target takes over from the old
 * one.
 */
#include "screens/awards/award_effects.h"

#include "data/loading/ab_loader.h"
#include "engine/templates/object_template.h"
#include "sim/data_controller.h"

using namespace engine;

namespace {

// Null when the configuration names no such effect, or the bundle lacks it.
Node* PlaceEffect(std::size_t index, Node& target) {
  const auto& names = DataController::Instance().Config().ResultEffectNames;
  if (index >= names.size()) return nullptr;
  const auto effect =
      ABLoader::Instance().GetAsset<ObjectTemplate>("Effects/" + names[index], AssetBundleType::EnemyAnim);
  if (!effect) return nullptr;
  Node& node = effect->Instantiate(&target);
  node.SetLocalScale(Vec3(1));
  return &node;
}

}  // namespace

void AwardEffects::ShowOn(Node& target) {
  Clear();
  back_ = PlaceEffect(0, target);
  if (back_) back_->SetSiblingIndex(0);
  front_ = PlaceEffect(1, target);
}

void AwardEffects::Clear() {
  // Both fields are emptied before anything is destroyed, so a second Clear finds nothing to do.
  for (const Ref<Node>& effect : {std::exchange(back_, nullptr), std::exchange(front_, nullptr)}) {
    if (effect) effect->Destroy();
  }
}
