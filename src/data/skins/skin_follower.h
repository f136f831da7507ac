#pragma once

#include <memory>
#include <string>

#include "data/skins/skin_data.h"
#include "data/skins/skin_manager.h"
#include "engine/ui/image.h"

namespace Corvane::Data {

// A component of the kind `Base` that takes on the current skin when it is created, and every later one. Without skin
// data, or without an entry for its key, the look stays as it is.
template <class Skin, class Base = engine::Component>
class SkinFollower : public Base {
 public:
  std::shared_ptr<const SkinData<Skin>> GameSkinData;
  std::string Key;

 protected:
  using SkinType = Skin;

  // Called only when there is skin data.
  virtual void OnGameSkinChanged(Skin gameSkinType) = 0;

  void OnCreate() override {
    Base::OnCreate();
    auto* manager = SkinManager<Skin>::Instance();
    if (manager) manager->OnGameSkinChanged.Subscribe(*this, &SkinFollower::Apply);
    Apply(manager ? manager->GameSkinType() : Skin{});
  }

  void Apply(Skin skin) {
    if (GameSkinData) OnGameSkinChanged(skin);
  }
};

// Recolours the graphic of the kind `Target` on its node.
template <class Follower, class Target>
class SkinnedColor : public Follower {
 protected:
  void OnGameSkinChanged(typename Follower::SkinType skin) override {
    if (auto* target = this->GetNode().template Get<Target>()) {
      target->SetColor(this->GameSkinData->GetColor(skin, this->Key, target->GetColor()));
    }
  }
};

// Swaps the picture of the Image on its node.
template <class Follower>
class SkinnedSprite : public Follower {
 protected:
  void OnGameSkinChanged(typename Follower::SkinType skin) override {
    if (auto* image = this->GetNode().template Get<engine::Image>()) {
      image->SetSprite(this->GameSkinData->GetSprite(skin, this->Key, image->GetSprite()));
    }
  }
};

}  // namespace Corvane::Data
