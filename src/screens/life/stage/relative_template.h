#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "screens/life/stage/gauge_heart.h"
#include "sim/rules/transfer.h"

namespace engine {
class ObjectTemplate;
}
class ScreenShell;

// The relative's portrait, with a gauge that follows one property of the life. The relative starts only where the
// view binds `Shake`, when they are poked; a falling gauge only empties hearts. A portrait that is destroyed stops
// listening.
class RelativeTemplateUI : public engine::Component {
 public:
  using RelativeValueType = ::RelativeValueType;

  // `art` is the figure with its clips. The view fills its parent.
  static kit::View MakeView(const engine::ObjectTemplate& art);

  engine::Ref<engine::ClipPlayer> LiHuiAnim;
  engine::Ref<engine::Node> LiHuiHertTransfrom;       // Where the figure can be poked.
  engine::Ref<engine::Image> RelativeValueIconImage;  // Names the property.
  engine::Ref<engine::Node> RelativeValueContent;
  engine::Ref<RelativeTemplateHeartUI> RelativeTemplateHeartTemplate;
  RelativeValueType ValueType = RelativeValueType::None;
  std::shared_ptr<ITransfer> Transfer;
  std::vector<engine::Ref<RelativeTemplateHeartUI>> HeartUIList;
  engine::Ref<ScreenShell> shell;  // Over whose game panel a red flower flies.

  // Builds the gauge anew for that property of `transfer`.
  void Load(RelativeValueType relativeValueType, std::shared_ptr<ITransfer> transfer);
  // A copy of the icon flies to the gauge, and adds the value when it lands.
  void RedFlowerFixProperty(int fixPropertyValue, const engine::Image& redFlowerIconImage);
  // The text is what the binding passes along; the shake is the same for any.
  void Shake(const std::string& showCiTiao);

 private:
  int PropertyId() const { return static_cast<int>(ValueType); }
  int HalvesAt(std::size_t position) const;
  void BuildHearts();
  void FadeIn();
  void OnPropertyChanged(ITransfer& transfer, int propertyId, int oldValue, int newValue);
  void AddToProperty(int amount);
  engine::Job ShakeTask();
};
