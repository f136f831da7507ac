#pragma once

#include "data/skins/skin_follower.h"
#include "engine/ui/text.h"

// Skins: sets of colours and pictures that screens can switch as a whole. First the game's, then the framework's.
enum class GameSkinType { None, Verdant };

using GameSkinData = Corvane::Data::SkinData<GameSkinType>;
using GameSkinManager = Corvane::Data::SkinManager<GameSkinType>;
using UIGameSkinImageColor = Corvane::Data::SkinnedColor<Corvane::Data::SkinFollower<GameSkinType>, engine::Image>;
using UIGameSkinImageSprite = Corvane::Data::SkinnedSprite<Corvane::Data::SkinFollower<GameSkinType>>;

// A Text whose own colour follows the skin.
class UIGameSkinText : public Corvane::Data::SkinFollower<GameSkinType, engine::Text> {
 protected:
  void OnGameSkinChanged(GameSkinType skin) override { SetColor(GameSkinData->GetColor(skin, Key, GetColor())); }
};

namespace Corvane::Framework::GameSkin {

// The numbers are the application's.
enum class GameSkinType : int {};

using GameSkinData = Data::SkinData<GameSkinType>;
using GameSkinManager = Data::SkinManager<GameSkinType>;

// While an editor only shows the scene, it applies the first skin in every frame.
class UIGameSkinBase : public Data::SkinFollower<GameSkinType> {
 protected:
  void OnFrame() override {
    if (!engine::Application::IsPlaying()) Apply({});
  }
  bool AtRest() const override { return engine::Application::IsPlaying(); }
};

using UIGameSkinImageColor = Data::SkinnedColor<UIGameSkinBase, engine::Image>;
using UIGameSkinImageSprite = Data::SkinnedSprite<UIGameSkinBase>;
using UIGameSkinText = Data::SkinnedColor<UIGameSkinBase, engine::Text>;

}  // namespace Corvane::Framework::GameSkin
