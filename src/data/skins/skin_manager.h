#pragma once

#include "engine/application/application.h"
#include "engine/core/engine.h"
#include "engine/scene/node.h"
#include "framework/scene/host.h"

namespace Corvane::Data {

// Holds the current skin and announces a change: the body of both GameSkinManager.
template <class Skin>
class SkinManager : public PersistentComponent {
 public:
  // Made on first use. Null while the game is not playing, and after the manager was destroyed: that means the game is
  // shutting down, and no second one is made.
  static SkinManager* Instance() {
    if (!engine::Application::IsPlaying()) return nullptr;
    auto& held = engine::Slot<engine::Ref<SkinManager>>();
    if (!held.Identity()) held = engine::Node::Create("GameSkinManager").Add<SkinManager>();
    return held.Get();
  }

  Skin GameSkinType() const { return current_; }

  void ChangeGameSkin(Skin gameSkinType, bool alwaysTrigger = false) {
    if (gameSkinType == current_ && !alwaysTrigger) return;
    current_ = gameSkinType;
    OnGameSkinChanged(gameSkinType);
  }

  engine::Event<Skin> OnGameSkinChanged;

 protected:
  void OnDestroy() override { OnGameSkinChanged.Clear(); }

 private:
  Skin current_{};
};

}  // namespace Corvane::Data
