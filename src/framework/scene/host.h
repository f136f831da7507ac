#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/scene/node.h"

namespace Corvane {

// A component whose node survives scene changes.
class PersistentComponent : public engine::Component {
 protected:
  void OnCreate() override { GetNode().KeepAcrossScenes(); }
};

// The one component T on which a service runs its jobs. Its node is made at first use, and again once it is gone.
template <class T>
T& Host(std::string_view nodeName) {
  struct Held {
    engine::Ref<T> component;
  };
  engine::Ref<T>& component = engine::Slot<Held>().component;
  if (!component) component = engine::Node::Create(std::string(nodeName)).Add<T>();
  return *component;
}

}  // namespace Corvane
