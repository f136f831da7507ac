#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "framework/pools/general_pool.h"
#include "framework/scene/host.h"

namespace Corvane {

// Marks a node that a component pool has lent out.
class CompPoolKey : public engine::Component {
 public:
  int Key = 0;  // The hash of that pool.
  engine::Event<CompPoolKey&> OnDestroyed;

 protected:
  void OnDestroy() override { OnDestroyed(*this); }
};

// Keeps a pool's holder across scene changes.
class CompPool : public PersistentComponent {};

// A pool of components. Idle ones are switched off and parked under a holder node, and all that are lent out can be
// called back at once. The holder outlives the scene only when the pool was made without callbacks.
template <std::derived_from<engine::Component> T>
class GenericCompPool final : public GeneralPool<engine::Ref<T>>, public engine::Object {
 public:
  using Pool = GeneralPool<engine::Ref<T>>;

  GenericCompPool() { holder_->template Add<CompPool>(); }
  GenericCompPool(typename Pool::CreateFunc create, typename Pool::PassFunc init, typename Pool::PassFunc retrieve)
      : Pool(std::move(create), std::move(init), std::move(retrieve)) {}

  engine::Ref<T> Get() override {
    while (!this->cache_.empty() && !this->cache_.back()) this->cache_.pop_back();  // Destroyed while idle.
    engine::Ref<T> item = Pool::Get();
    if (item && !item->GetNode().template Get<CompPoolKey>()) Mark(item->GetNode());
    return item;
  }

  void Set(engine::Ref<T> t) override {
    const engine::Ref<T> item = this->Retrieve(std::move(t));
    if (!item || !this->Store(item)) return;
    item->GetNode().SetActive(false);
    item->GetNode().SetParent(holder_.Get());
  }

  // Takes back everything that is lent out and still exists.
  void RecoveryAll() {
    for (const engine::Ref<CompPoolKey>& key : std::vector(keys_)) {
      T* item = key ? key->GetNode().template Get<T>() : nullptr;
      if (item && !this->IsIdle(item)) Set(item);
    }
  }

 private:
  void Mark(engine::Node& node) {
    auto& key = node.Add<CompPoolKey>();
    key.Key = static_cast<int>(std::hash<const void*>()(this));
    key.OnDestroyed.Subscribe(*this, [this](CompPoolKey& gone) { std::erase(keys_, engine::Ref(gone)); });
    keys_.emplace_back(key);
  }

  engine::Ref<engine::Node> holder_ = engine::Node::Create("对象池<T>");
  std::vector<engine::Ref<CompPoolKey>> keys_;
};

}  // namespace Corvane
