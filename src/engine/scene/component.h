#pragma once

#include <concepts>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/jobs/job.h"

namespace engine {

class Node;
class Visual;

// One behaviour or look of a node. Made by Node::Add and owned by the scene; everyone else holds a Ref.
//
// A constructor only sets defaults: the node is not known yet. Wiring belongs in OnCreate. Copying a template copies
// each component with its copy constructor, so members that must not be shared need to say so there.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), traits_(other.traits_), enabled_(other.enabled_) {}

  Node& GetNode() const { return *node_; }

  // The component's own switch.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the hierarchy: between OnEnable and OnDisable.
  bool IsRunning() const { return running_; }

  // Removes just this component, at the end of the frame.
  void Destroy();

  // Runs `job` at once up to its first wait. It stops when the node becomes inactive or the component is destroyed,
  // but not when the component is merely disabled. On an inactive node nothing starts.
  JobHandle StartJob(Job job);
  // The same, after stopping this component's job of that name.
  JobHandle StartJob(std::string_view name, Job job);
  void StopJob(std::string_view name);
  void StopAllJobs();

  // Whether the frame calls have nothing to do until something else happens first: input, a job, a change that some
  // other frame makes. While every running component with frame calls says so, and nothing else needs a frame, the
  // game may rest between frames (see Engine::AddRestCheck). Whatever the calls do with the frame's time, or count
  // frames for, must answer false while it does so, as every component does that does not say otherwise.
  virtual bool AtRest() const { return false; }
  // The same for a component that needs a frame only now and then: in how many seconds of real time it needs the next.
  virtual double SecondsAtRest() const { return AtRest() ? std::numeric_limits<double>::infinity() : 0; }

  // Drawing asks every component of every node; this spares it a dynamic_cast each time.
  virtual Visual* AsVisual() { return nullptr; }

 protected:
  // Once, when the node is first active in the hierarchy, even if the component is disabled. Parents come first.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first of the three frame calls.
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // Only after an OnCreate. Everything destroyed along with it can still be reached.
  virtual void OnDestroy() {}

  // These four reach running components only.
  virtual void OnRectChanged() {}      // The node's size or pivot changed.
  virtual void OnChildrenChanged() {}  // A child came, went, moved in the order, or was switched on or off.
  virtual void OnChildResized() {}     // A child's size or pivot changed.
  virtual void OnParentChanged() {}    // The node itself was put under another parent.

 private:
  friend class Node;
  friend class Scene;
  friend class TemplateCopy;

  // What is known of the concrete type when the component is added. A call that it does not override costs nothing.
  struct Traits {
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
    bool fixedStep = false;
    bool frame = false;
    bool lateFrame = false;
  };

  struct OwnedJob {
    std::string name;
    JobHandle handle;
  };

  template <class T>
  static Traits TraitsOf();

  // Makes the lifecycle calls that are due after a switch changed.
  void CatchUp();

  Node* node_ = nullptr;
  Traits traits_;
  std::vector<OwnedJob> jobs_;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool dying_ = false;
};

template <class T>
Component::Traits Component::TraitsOf() {
  using Inherited = void (Component::*)();
  // clang-format off
  Traits traits{.fixedStep = !requires { { &T::OnFixedStep } -> std::same_as<Inherited>; },
                .frame = !requires { { &T::OnFrame } -> std::same_as<Inherited>; },
                .lateFrame = !requires { { &T::OnLateFrame } -> std::same_as<Inherited>; }};
// clang-format on
if constexpr (std::is_copy_constructible_v<T>) {
  traits.copy = [](const Component& original) -> std::unique_ptr<Component> {
    return std::make_unique<T>(static_cast<const T&>(original));
  };
}
return traits;
}

}  // namespace engine
