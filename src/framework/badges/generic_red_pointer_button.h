#pragma once

#include "engine/core/engine.h"
#include "framework/badges/corner_badge.h"
#include "framework/badges/generic_red_pointer_anim.h"

namespace Corvane::RedPointer::UI {

// Shows a badge as a small picture at a corner of its node. `Anim` is the animated badge that it gives way to.
template <class T, class Anim = AutoRedPointerAnim<T>>
class AutoRedPointerButton : public RedPointerDisplay<T>, public CornerBadge {
 public:
  // The picture of every button of this class that has no TipImageSprite.
  static engine::SpritePtr& RedPointerSprite() { return engine::Slot<ClassSprite>().sprite; }

 protected:
  // Asked when a button is created while RedPointerSprite is empty.
  virtual engine::SpritePtr GetDefaultRedPointerSprite() = 0;

  void OnCreate() override {
    if (!RedPointerSprite()) RedPointerSprite() = GetDefaultRedPointerSprite();
    CreateImage(this->GetNode(), RedPointerSprite());
    RedPointerDisplay<T>::OnCreate();
  }

  void Show(bool badge) override { ShowImage(badge); }

  bool CheckAnim() override {
    const engine::Node* spotlit = FindSpotlitButton();
    const Anim* anim = spotlit ? spotlit->Get<Anim>() : nullptr;
    return anim && anim->State();
  }

 private:
  struct ClassSprite {
    engine::SpritePtr sprite;
  };
};

}  // namespace Corvane::RedPointer::UI
