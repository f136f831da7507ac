#pragma once

#include "engine/core/event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer/pointer_event.h"

// The scroll bar that a list adds to its track. It turns clicks and drags on the track into rates, 0 at the top and 1
// at the bottom, and moves the track's child "Handle" only when it is told to.
class KControl_ShopWindow_Scrollbar : public engine::Component, public engine::PointerHandler {
 public:
  engine::Event<float> OnInnerUpdateScrollbar;  // The player asks for this rate.
  // Above 0, the track ignores a click and answers a press that is held for so many seconds.
  float ClickNavigationTime = 0;

  void UpdateScrollBar(float rate);

  bool Takes(const engine::PointerEvent& event) const override;
  void OnPointer(const engine::PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnStart() override;

  void Press(const engine::PointerEvent& event);
  engine::Job NavigateWhenHeld(engine::PointerEvent press);
  void Navigate(const engine::PointerEvent& event);

  engine::Ref<engine::Node> handleRect_;
  engine::Ref<engine::Canvas> canvas_;
  bool drag_ = false;
  bool mouseDown_ = false;
  bool canClick_ = false;
};
