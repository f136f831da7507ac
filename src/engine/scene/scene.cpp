/*
 * Drives components through the engine's phases and destroys what has been doomed. Update starts
 * newcomers, makes the fixed steps that are due and then the frame calls; the late phase starts
 * newcomers again before its own calls. Destruction has two stages: objects say farewell, expire
 * and move to destroyed_, and ReleaseMemory frees them later, so plain pointers hold in between.
 * The call lists hold Refs, so expired components are skipped.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace engine {
namespace {

Node* FindBelow(const Node& parent, std::string_view name) {
  for (Node* child : parent.Children()) {
    // Depth first: a child's whole subtree is searched before its next sibling.
    if (Node* found = child->name == name ? child : FindBelow(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Scene::Scene() : stage_(new Node(*this)), drafts_(new Node(*this)) {
  stage_->isSceneRoot_ = drafts_->isSceneRoot_ = true;
  // Set by hand, because SpreadActive needs an active parent and the stage has none. The drafts'
  // top stays inactive, and so does all below it.
  stage_->activeInHierarchy_ = true;

  Engine& engine = Engine::Current();
  engine.On(Phase::Update).Subscribe([this] { Update(); });
  engine.On(Phase::LateUpdate).Subscribe([this] {
    // A component that began running during Update gets its OnStart before its first OnLateFrame.
    StartNewcomers();
    CallEach(lateFrame_, &Component::OnLateFrame);
  });
  engine.On(Phase::Sweep).Subscribe([this] { Sweep(); });
  engine.On(Phase::Cleanup).Subscribe([this] {
    Sweep();
    ReleaseMemory();
  });
  engine.AddRestCheck([this] { return SecondsAtRest(); });
}

Scene& Scene::Instance() { return Slot<Scene>(); }

Node* Scene::FindNode(std::string_view name) const { return FindBelow(*stage_, name); }

void Scene::Change() {
  for (const Node* top : {stage_.get(), drafts_.get()}) {
    // A copy, since DestroyTree takes roots out of the list. A root that an earlier OnDestroy
    // already destroyed is still in memory, and DestroyTree returns at once for it.
    for (Node* root : std::vector(top->children_)) {
      if (!root->persistent_) DestroyTree(*root);
    }
  }
}

Node& Scene::Own(std::unique_ptr<Node> node) {
  Node* address = node.get();
  nodes_.emplace(address, std::move(node));
  return *address;
}

void Scene::Enlist(Component& component) {
  if (component.traits_.fixedStep) fixedStep_.emplace_back(component);
  if (component.traits_.frame) frame_.emplace_back(component);
  if (component.traits_.lateFrame) lateFrame_.emplace_back(component);
}

void Scene::Update() {
  StartNewcomers();
  // The remainder carries over. If the step were 0.02, a frame of 0.05 would make two steps and
  // keep 0.01; a short frame may make none.
  for (unsteppedSeconds_ += Time::Delta(); unsteppedSeconds_ >= Time::FixedDelta;) {
    unsteppedSeconds_ -= Time::FixedDelta;
    CallEach(fixedStep_, &Component::OnFixedStep);
  }
  CallEach(frame_, &Component::OnFrame);
}

double Scene::SecondsAtRest() const {
  constexpr double Now = -std::numeric_limits<double>::infinity();
  if (!starting_.empty() || !doomedComponents_.empty()) return Now;
  double rest = std::numeric_limits<double>::infinity();
  for (const auto* list : {&fixedStep_, &frame_, &lateFrame_}) {
    for (const Ref<Component>& each : *list) {
      const Component* component = each.Get();
      if (component && component->running_) rest = std::min(rest, component->SecondsAtRest());
      // One running component that needs the next frame settles the answer.
      if (!(rest > 0)) return Now;
    }
  }
  double due = std::numeric_limits<double>::infinity();
  for (const DoomedNode& doomed : doomedNodes_) {
    if (doomed.node) due = std::min(due, doomed.at);
  }
  return std::min(rest, Engine::SecondsUntil(due));
}

void Scene::StartNewcomers() {
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i].Get();
    // Marked before the call, so OnStart cannot run twice. A component that is not running leaves
    // the list with started_ still false.
    if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
    Guarded([component] { component->OnStart(); });
  }
  starting_.clear();
}

void Scene::CallEach(std::vector<Ref<Component>>& components, void (Component::*call)()) {
  // By index, since a call may enlist more components. Those are passed over until they have
  // started.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].Get();
    if (component && component->running_ && component->started_) Guarded([&] { (component->*call)(); });
  }
  std::erase(components, nullptr);
}

void Scene::Sweep() {
  // An OnDestroy may doom more; the lists grow under the loops.
  for (std::size_t i = 0; i < doomedComponents_.size(); ++i) {
    if (Component* component = doomedComponents_[i].Get()) DestroyComponent(*component);
  }
  doomedComponents_.clear();
  for (std::size_t i = 0; i < doomedNodes_.size(); ++i) {
    // Nodes not yet due stay listed for a later sweep.
    if (doomedNodes_[i].node && doomedNodes_[i].at <= Time::Elapsed()) DestroyTree(*doomedNodes_[i].node);
  }
  std::erase_if(doomedNodes_, [](const DoomedNode& doomed) { return !doomed.node; });
}

void Scene::DestroyTree(Node& root) {
  if (root.dying_) return;
  // Once they are marked the subtree is frozen: nothing enters or leaves it during the calls below.
  std::vector<Node*> nodes{&root};
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    nodes[i]->dying_ = true;
    // Parents are listed before their children. A child already dying is left to the DestroyTree
    // call that marked it.
    std::ranges::copy_if(nodes[i]->children_, std::back_inserter(nodes), [](Node* child) { return !child->dying_; });
  }

  // Switches the whole subtree off before the first OnDestroy.
  root.RefreshActive();
  for (Node* node : nodes) {
    for (const auto& component : node->components_) Farewell(*component);
  }

  // Kept because Unlink clears parent_.
  Node& parent = *root.parent_;
  root.Unlink();
  // Expiring waits until every Farewell is done, so each OnDestroy can still reach the others.
  for (Node* node : nodes) {
    for (const auto& component : node->components_) component->Expire();
    node->Expire();
    destroyed_.push_back(std::move(nodes_.extract(node).mapped()));
  }
  parent.Notify(&Component::OnChildrenChanged);
}

void Scene::DestroyComponent(Component& component) {
  Farewell(component);
  component.Expire();
  auto& siblings = component.node_->components_;
  // Looked up only after Farewell, whose calls may have changed the list.
  const auto found = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  destroyed_.push_back(std::move(*found));
  siblings.erase(found);
}

void Scene::Farewell(Component& component) {
  if (std::exchange(component.dying_, true)) return;
  component.CatchUp();
  if (component.created_) Guarded([&] { component.OnDestroy(); });
}

void Scene::DestroyEverything() {
  for (const Node* top : {stage_.get(), drafts_.get()}) {
    while (!top->children_.empty()) DestroyTree(*top->children_.back());
  }
  ReleaseMemory();
}

// The list is emptied before its objects are freed, so a destructor never meets it half cleared.
void Scene::ReleaseMemory() { std::exchange(destroyed_, {}); }

}  // namespace engine
