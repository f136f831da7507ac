#pragma once

#include "engine/animation/clip_player.h"
#include "framework/badges/red_pointer_display.h"

namespace Corvane::RedPointer::UI {

// Shows a badge by playing one clip while it is on and another while it is off.
template <class T>
class AutoRedPointerAnim : public RedPointerDisplay<T> {
 public:
  engine::ClipPtr RedPointerAnimation;
  engine::ClipPtr NormalAnimation;
  engine::Ref<engine::ClipPlayer> PlayAnim;

 protected:
  void OnCreate() override {
    if (PlayAnim) {
      PlayAnim->AddClip(RedPointerAnimation);
      PlayAnim->AddClip(NormalAnimation);
    }
    RedPointerDisplay<T>::OnCreate();
  }

  void Show(bool badge) override {
    const engine::ClipPtr& clip = badge ? RedPointerAnimation : NormalAnimation;
    if (PlayAnim && clip) PlayAnim->Play(clip->Name());
  }
};

}  // namespace Corvane::RedPointer::UI
