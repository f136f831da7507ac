#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;
struct LayoutRecord;

inline constexpr std::string_view DefaultTag = "Untagged";

// The number of the layer "Default", "UI" or "Effects".
std::optional<int> LayerByName(std::string_view name);

// What stays the same when a node gets another parent.
enum class Keep { Local, World };

// An object of the scene: a name, a place in the tree, a rectangle and components. The scene owns it.
//
// Every node has a rectangle, with y up. Its anchors are two points of the parent's rectangle, from (0, 0) at the
// lower left to (1, 1); its size is the span between them plus the size delta, and its pivot lies at the anchored
// position from them. A new node is a point at its parent's centre.
class Node final : public Object {
 public:
  // A new root of the running scene.
  static Node& Create(std::string name = {});
  // A new node outside the scene. Nothing under a draft is created or enabled until SetParent puts it into the scene,
  // so a whole tree can be built and wired first. Templates can stay drafts for good.
  static Node& Draft(std::string name = {});
  Node& AddChild(std::string name = {});

  std::string name;
  std::string tag{DefaultTag};
  int layer = 0;
  std::shared_ptr<LayoutRecord> layoutRecord;  // The layout system's own notes. A copy starts without them.

  // Destroys the node and its subtree at the end of the frame, before drawing.
  void Destroy();
  void DestroyAfter(float seconds);
  // Takes them out of the scene at once. Plain references still hold until the frame ends.
  void DestroyNow();
  // Lets this root or draft survive Scene::Change.
  void KeepAcrossScenes() { persistent_ = true; }

  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // The tree. Later children are drawn over earlier ones.
  Node* Parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }
  // Copy the list before a loop that adds, moves or destroys children at once.
  const std::vector<Node*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  Node* FindChild(std::string_view path) const;  // "Name" or "Name/Below"
  bool IsWithin(const Node& ancestor) const;     // True for the node itself, too.
  // Makes the node the last child of `parent`, or a root of the scene for null. Raises if that would close a ring.
  void SetParent(Node* parent, Keep keep = Keep::Local);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // Clamped.
  void MoveToFront();               // Last among its siblings.

  // Components. On a live node Add runs OnCreate and OnEnable at once; `setUp(component)` comes before them.
  template <class T, class SetUp>
  T& Add(SetUp&& setUp);
  template <class T>
  T& Add() {
    return Add<T>([](T&) {});
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // T may be a base class or an interface. The searches include this node and inactive ones, parents first.
  template <class T>
  T* Get() const;
  template <class T>
  T* GetInParents() const;
  template <class T>
  T* GetInChildren() const;
  template <class T>
  std::vector<T*> GetAll() const;
  template <class T>
  std::vector<T*> GetAllInChildren() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The rectangle. Each setter leaves the other stored values alone.
  Vec2 AnchorMin() const { return place_.anchorMin; }
  Vec2 AnchorMax() const { return place_.anchorMax; }
  Vec2 Pivot() const { return place_.pivot; }
  Vec2 AnchoredPosition() const { return place_.anchoredPosition; }
  Vec2 SizeDelta() const { return place_.sizeDelta; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 delta);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);  // Whatever the anchors are.
  Rect LocalRect() const;   // With the pivot at the origin.
  Rect WorldBounds() const;
  Vec2 OffsetMin() const;  // The lower-left corner, from the lower anchor.
  Vec2 OffsetMax() const;  // The upper-right corner, from the upper anchor.
  void SetOffsets(Vec2 min, Vec2 max);
  void Stretch(Edges inset = {});            // Fills the parent.
  void Pin(Align corner, Vec2 offset = {});  // Anchors and pivot at that point of the parent; keeps the size.

  // The transform. Positions are those of the pivot; the local one is measured from the parent's pivot.
  Vec3 LocalPosition() const;
  Quat LocalRotation() const { return place_.rotation; }
  Vec3 LocalScale() const { return place_.scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  Vec3 WorldPosition() const { return WorldMatrix()[3]; }
  Quat WorldRotation() const;
  Vec3 WorldScale() const;
  void SetWorldPosition(Vec3 position);
  void SetWorldRotation(Quat rotation);
  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * glm::vec4(local, 1); }
  Vec3 ToLocal(Vec3 world) const;  // An axis scaled to nothing gives 0.

  // Set whenever the node or an ancestor moves, turns, scales or changes size; only ClearChanged resets it.
  bool HasChanged() const { return changed_; }
  void ClearChanged();

 private:
  friend class Scene;
  friend class TemplateCopy;

  struct Placement {
    Vec2 anchorMin{0.5F}, anchorMax{0.5F}, pivot{0.5F};
    Vec2 anchoredPosition{}, sizeDelta{};
    float depth = 0;
    Quat rotation = NoRotation;
    Vec3 scale{1};
  };

  explicit Node(Scene& scene) : scene_(scene) {}
  Node(const Node& original);  // The node alone, without a parent.

  void Attach(std::unique_ptr<Component> component);
  void Link(Node& parent);
  void Unlink();
  void RefreshActive();
  void SpreadActive(std::vector<Ref<Component>>& affected);
  void Notify(void (Component::*call)());
  Vec2 AnchorPoint() const;
  void Resize(bool pivotMoved = false);
  void Moved();
  void ForgetWorldMatrix();

  Scene& scene_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Placement place_;
  Vec2 size_{};
  mutable Mat4 world_{1};
  mutable bool worldKnown_ = false;  // When false, it is false throughout the subtree.
  bool changed_ = true;
  bool active_ = true;
  bool activeInHierarchy_ = false;
  bool persistent_ = false;
  bool isSceneRoot_ = false;
  bool dying_ = false;
};

// Copies `original` with its subtree and components under `parent` (null: a root). References among the copied
// objects point at the copies; references to anything else stay. The copy keeps the original's name, tag and active
// switch. Raises if a component cannot be copied.
Node& Instantiate(const Node& original, Node* parent);

// The same for the node of a component; gives that component's copy.
Component& InstantiateComponent(const Component& original, Node* parent);
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Node* parent) {
  return static_cast<T&>(InstantiateComponent(original, parent));
}

template <class T, class SetUp>
T& Node::Add(SetUp&& setUp) {
  auto owned = std::make_unique<T>();
  T& component = *owned;
  Component& base = component;
  base.traits_ = Component::TraitsOf<T>();
  // Held back, so that nothing in the set-up starts the lifecycle early.
  base.dying_ = true;
  Attach(std::move(owned));
  setUp(component);
  base.dying_ = dying_;
  base.CatchUp();
  return component;
}

template <class T>
T* Node::Get() const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T* Node::GetInParents() const {
  for (const Node* node = this; node; node = node->Parent()) {
    if (T* match = node->Get<T>()) return match;
  }
  return nullptr;
}

template <class T>
T* Node::GetInChildren() const {
  if (T* match = Get<T>()) return match;
  for (const Node* child : children_) {
    if (T* match = child->GetInChildren<T>()) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetAll() const {
  std::vector<T*> matches;
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
  }
  return matches;
}

template <class T>
std::vector<T*> Node::GetAllInChildren() const {
  std::vector<T*> matches = GetAll<T>();
  for (const Node* child : children_) {
    for (T* match : child->GetAllInChildren<T>()) matches.push_back(match);
  }
  return matches;
}

}  // namespace engine
