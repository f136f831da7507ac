#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "kit/look/view.h"

// The fast-forward button. Its arrows run while it is on; its listener decides when that is.
class SkipButtonUI : public engine::Component {
 public:
  static kit::View MakeView();

  engine::Event<SkipButtonUI&> OnClickButton;
  engine::Ref<engine::Button> SkipButton;
  engine::Ref<engine::Image> SkipImage;
  std::vector<engine::SpritePtr> SkipSprites;  // The first is also the resting look.
  float SkipInterval = 0.1F;                   // Seconds for each.
  engine::Ref<engine::AlphaGroup> SkipGroup;
  engine::Ref<engine::Node> OnMark;

  bool SkipState() const { return skipState_; }
  void SetState(bool skipState);
  void SetShowState(bool showState);

 private:
  void OnCreate() override;
  void OnFrame() override;
  bool AtRest() const override { return !skipState_ || SkipSprites.empty(); }

  bool skipState_ = false;
  float runTime_ = 0;
  std::size_t setIndex_ = 0;
};
