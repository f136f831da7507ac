#pragma once

#include <memory>

#include "kit/look/view.h"
#include "sim/life_course.h"

class ITransfer;
class RedFlowerUI;
class RelativeTemplateUI;
class ScreenShell;
struct RelativeIdentityData;

// The living room above the chat: the relative behind the tea table, with their gauge and the red flower beside them.
class Stage : public engine::Component {
 public:
  static constexpr float Height = 370;

  static kit::View MakeView(ScreenShell& shell);

  engine::Ref<engine::Node> EnemyTemplateParent;
  engine::Ref<RedFlowerUI> redFlower;
  engine::Ref<RelativeTemplateUI> portrait;  // Gone while nobody is seated.
  engine::Ref<ScreenShell> shell;

  // Once for each life. The sofa stays empty without a relative, or without their portrait.
  void Seat(const RelativeIdentityData* relative);
  // Shows the gauge that the life's first event has set, and the red flower that adds to it.
  void BindGauge(const LifeCourse::Gauge& gauge, std::shared_ptr<ITransfer> life);
};
