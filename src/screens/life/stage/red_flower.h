#pragma once

#include <memory>
#include <string>

#include "engine/ui/controls/button.h"
#include "kit/look/view.h"
#include "ui_anim/tween/tweener.h"

class RelativeTemplateUI;
class ScreenShell;

// The button that throws one of the player's red flowers at the relative's gauge. With none left it earns one by an ad.
class RedFlowerUI : public engine::Component {
 public:
  static kit::View MakeView(ScreenShell& shell);

  engine::Ref<engine::Button> RedFlowerButton;
  engine::Ref<engine::AlphaGroup> Group;
  engine::Ref<engine::Image> RedFlowerIconImage;
  engine::Ref<engine::Text> RedFlowerTipText;
  engine::Ref<engine::Text> RedFlowerCountText;
  engine::Ref<engine::Node> RedFlowerAdTipObj;

  void Hide();
  // Gives this life a flower button. It stays transparent until it is offered.
  void Show(RelativeTemplateUI& portrait, std::string label, int fixValue);
  // Fades in for the player's turn, and out after it. A newcomer has enough to take in without it.
  void SetOffered(bool offered);

 private:
  void OnCreate() override;
  void OnClick();
  void UseRedFlower();
  void UpdateCount();
  void UpdateRedFlowerAd();
  void SetClickable(bool clickable);
  void StopFade();

  engine::Ref<ScreenShell> shell_;
  engine::Ref<RelativeTemplateUI> portrait_;
  int fixValue_ = 0;
  std::shared_ptr<Corvane::Tween::Tweener<>> fade_;
};
