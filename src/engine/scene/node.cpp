/*
 * Builds and rearranges the node tree and tells components about it. The scene owns each node,
 * while parent and child pointers are plain and are changed in pairs by Link and Unlink. A change
 * first brings the tree into its new shape, then calls Notify on the components concerned; where
 * the active state may differ, RefreshActive comes last and sets off the lifecycle calls.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace engine {

std::optional<int> LayerByName(std::string_view name) {
  constexpr std::array<std::string_view, 3> Layers{"Default", "UI", "Effects"};
  const auto found = std::ranges::find(Layers, name);
  return found == Layers.end() ? std::nullopt : std::optional<int>(found - Layers.begin());
}

// Parent, children, components, layoutRecord and persistent_ keep their defaults. So does
// activeInHierarchy_, which leaves the copy inactive until it is linked and RefreshActive runs.
Node::Node(const Node& original)
    : Object(original),
      name(original.name),
      tag(original.tag),
      layer(original.layer),
      scene_(original.scene_),
      place_(original.place_),
      size_(original.size_),
      active_(original.active_) {}

Node& Node::Create(std::string name) { return Scene::Instance().stage_->AddChild(std::move(name)); }

Node& Node::Draft(std::string name) { return Scene::Instance().drafts_->AddChild(std::move(name)); }

Node& Node::AddChild(std::string childName) {
  if (dying_) throw AbsentObject();
  Node& child = scene_.Own(std::unique_ptr<Node>(new Node(scene_)));
  child.name = std::move(childName);
  child.layer = layer;
  // Set directly, without RefreshActive: the child has no components to call yet, and its own
  // switch starts on.
  child.activeInHierarchy_ = activeInHierarchy_;
  child.Link(*this);
  Notify(&Component::OnChildrenChanged);
  return child;
}

void Node::Destroy() { scene_.doomedNodes_.push_back({this, 0}); }

void Node::DestroyAfter(float seconds) { scene_.doomedNodes_.push_back({this, Time::Elapsed() + seconds}); }

void Node::DestroyNow() { scene_.DestroyTree(*this); }

void Node::SetActive(bool active) {
  // A node without a parent only stores the switch.
  if (std::exchange(active_, active) == active || !parent_) return;
  parent_->Notify(&Component::OnChildrenChanged);
  RefreshActive();
}

Node* Node::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const auto found = std::ranges::find(children_, path.substr(0, slash), &Node::name);
  if (found == children_.end()) return nullptr;
  // For "A/B/C" this finds A and passes "B/C" on to it. Only the first child named A is followed,
  // even if a later one of that name has a B.
  return slash == std::string_view::npos ? *found : (*found)->FindChild(path.substr(slash + 1));
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::SetParent(Node* parent, Keep keep) {
  Node& target = parent ? *parent : *scene_.stage_;
  if (dying_ || target.dying_) throw AbsentObject();
  if (target.IsWithin(*this)) throw std::logic_error("a node cannot be put under itself");
  if (&target == parent_) return;

  // Read before Unlink, since all of these depend on the old parent.
  const Vec3 position = WorldPosition(), scale = WorldScale();
  const Quat rotation = WorldRotation();
  const Vec2 size = size_;
  Node& previous = *parent_;
  Unlink();
  Link(target);
  if (keep == Keep::World) {
    const Vec3 outer = target.WorldScale();
    // A world scale of 2 under an outer scale of 4 becomes a local 0.5. An axis where the outer
    // scale is 0 cannot be divided and keeps its local scale.
    SetLocalScale(glm::mix(scale / outer, place_.scale, glm::equal(outer, Vec3(0))));
    SetWorldRotation(rotation);
    SetSize(size);
    SetWorldPosition(position);
  }
  Resize();
  // Needed even if Resize found the same size and returned early, because the matrix still stems
  // from the old parent.
  Moved();

  previous.Notify(&Component::OnChildrenChanged);
  target.Notify(&Component::OnChildrenChanged);
  Notify(&Component::OnParentChanged);
  RefreshActive();
}

int Node::SiblingIndex() const {
  return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  // The index counts after removal: moving A to 2 in A, B, C leaves B, C, then inserts A last.
  index = std::clamp(index, 0, parent_->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  std::erase(parent_->children_, this);
  parent_->children_.insert(parent_->children_.begin() + index, this);
  if (activeInHierarchy_) scene_.RequestRedraw();
  parent_->Notify(&Component::OnChildrenChanged);
}

void Node::MoveToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Node::Attach(std::unique_ptr<Component> component) {
  if (dying_) throw AbsentObject();
  component->node_ = this;
  components_.push_back(std::move(component));
}

void Node::Link(Node& parent) {
  parent_ = &parent;
  parent.children_.push_back(this);
}

void Node::Unlink() { std::erase(std::exchange(parent_, nullptr)->children_, this); }

// The whole subtree learns its new state before any component is called, so that none of them sees it half changed.
void Node::RefreshActive() {
  std::vector<Ref<Component>> affected;
  SpreadActive(affected);
  // Refs, because a lifecycle call may destroy a component further down the list.
  for (const Ref<Component>& component : affected) {
    if (component) component->CatchUp();
  }
}

void Node::SpreadActive(std::vector<Ref<Component>>& affected) {
  const bool active = active_ && !dying_ && parent_ && parent_->activeInHierarchy_;
  // An unchanged node ends the descent, as its children depend on nothing else above them.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  scene_.RequestRedraw();
  for (const auto& component : components_) affected.emplace_back(*component);
  for (Node* child : children_) child->SpreadActive(affected);
}

void Node::Notify(void (Component::*call)()) {
  // By index, since a call may add components and move the vector's storage.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.running_) Guarded([&] { (component.*call)(); });
  }
}

}  // namespace engine
