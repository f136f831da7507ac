/*
 * Binds the generic badge templates to RedPointerType; the button gives way only to an
 * AutoRedPointerAnim found on the spotlit node.
 */
#pragma once

#include "framework/badges/generic_red_pointer_button.h"
#include "framework/badges/red_pointer_manager.h"

// The game's two badge components, which follow RedPointerManager::Instance().

class AutoRedPointerAnim final : public Corvane::RedPointer::UI::AutoRedPointerAnim<RedPointerType> {
 private:
  RedPointerManager* GetRedPointerManager() override { return &RedPointerManager::Instance(); }
};

class AutoRedPointerButton final
    : public Corvane::RedPointer::UI::AutoRedPointerButton<RedPointerType, AutoRedPointerAnim> {
 private:
  RedPointerManager* GetRedPointerManager() override { return &RedPointerManager::Instance(); }
  // With null here, a button lacking its own TipImageSprite gets no sprite unless
  // RedPointerSprite() was filled before its creation.
  engine::SpritePtr GetDefaultRedPointerSprite() override { return nullptr; }
};
