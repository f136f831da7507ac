#include "framework/badges/red_pointer_manager.h"

#include "engine/core/engine.h"

namespace {

struct Tree {
  RedPointerManager::TreeSource source = [] { return std::vector<Corvane::RedPointer::RedPointerEntry>(); };
};

}  // namespace

RedPointerManager::RedPointerManager()
    : Corvane::RedPointer::RedPointerManager<RedPointerType>(engine::Slot<Tree>().source()) {}

void RedPointerManager::SetTreeSource(TreeSource source) { engine::Slot<Tree>().source = std::move(source); }

RedPointerManager& RedPointerManager::Instance() { return engine::Slot<RedPointerManager>(); }
