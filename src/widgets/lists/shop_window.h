#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/pointer/pointer_event.h"
#include "widgets/lists/shop_window_scrollbar.h"

// What the two lists share: a content node that scrolls up and down behind a view port, by drag with inertia, by a
// scroll bar and by command. The content hangs from the top of the view port with its pivot at its own top, so its
// anchored y is the scroll offset. Places in the content count from its upper-left corner, with y downwards.
//
// A list never sees its owner's data. An element is a type, named by its key, and an id of the owner's choosing.
class KControl_ShopWindow : public engine::Component, public engine::PointerHandler {
 public:
  struct InitDataStruct {
    std::string ElementStructKey;
    std::string RefID;
  };

  struct ShowState {
    float viewHeight = 0;
    float contentHeight = 0;
    float posY = 0;  // The scroll offset.
  };

  // A rate is 0 at the top of the content and 1 at its end. These may rewrite the one that the scroll bar is about to
  // show, and the one that it asks for.
  engine::Hook<float, float> OnNeedUpdateScrollBar;
  engine::Hook<float, float> OnDragScrollBarUpdate;

  engine::Ref<engine::Node> ScrollBarRect;  // Optional: the track, with a child "Handle".
  engine::Ref<engine::Node> Content;
  engine::Ref<engine::Node> ViewPort;
  float Damping = 0.3F;           // Its square is the share of the speed that inertia loses each frame.
  float ClickNavigationTime = 0;  // Handed to the scroll bar at creation.

  ShowState GetCurrentShowState() const;
  // Glides `lerpRate` of the remaining way each frame, and stops up to 10 units short. It replaces a running glide.
  void MoveContentTo(float height, float lerpRate, bool updateScroll);

  bool Takes(const engine::PointerEvent& event) const override;
  void OnPointer(const engine::PointerEvent& event) override;

 protected:
  void OnCreate() override;
  // After every attempt to move a content that can scroll.
  virtual void ContentMoved(bool updateScroll) = 0;

  KControl_ShopWindow_Scrollbar* ScrollBar() const { return scrollBar_.Get(); }
  void FollowScrollBar(float rate);
  void UpdateScrollBar();
  // Leaves the content without a size, at the top.
  void ResetContent();

 private:
  float Offset() const { return Content->AnchoredPosition().y; }
  float ScrollRange() const { return Content->Size().y - ViewPort->Size().y; }  // Negative while the content fits.
  // False when the content did not move the whole way.
  bool MoveContent(float delta, bool updateScroll);

  engine::Vec2 ContentMovement(const engine::PointerEvent& event) const;
  void Press();
  void Drag(engine::Vec2 movement);
  void Release();
  engine::Job Coast(engine::Vec2 speed);
  engine::Job Glide(float target, float lerpRate, bool updateScroll);

  engine::Ref<KControl_ShopWindow_Scrollbar> scrollBar_;
  double lastDragTime_ = 0;
  bool draging_ = false;
  engine::Vec2 dragSpeed_{};
};
