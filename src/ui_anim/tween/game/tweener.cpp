/*
 * Creates the game's tween manager on first use, on a node that outlives scene changes, and steps
 * its tweens by the frame's delta.
 */
#include "ui_anim/tween/game/tweener.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

using namespace engine;

TweenManager& TweenManager::Instance() {
  auto& instance = Slot<Ref<TweenManager>>();
  if (!instance) instance = Node::Create("TweenManager").Add<TweenManager>();
  return *instance;
}

void TweenManager::OnCreate() { GetNode().KeepAcrossScenes(); }

void TweenManager::OnFrame() { roster_.UpdatePass(Time::Delta()); }
