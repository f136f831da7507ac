#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

// Copies a subtree. While it lives, the anchor of every original names the anchor of its future copy, which is how
// copied Refs find their new targets, even those not made yet.
class TemplateCopy {
 public:
  // The copy is left among the drafts.
  static Node& Of(const Node& original) {
    if (original.dying_) throw AbsentObject();
    TemplateCopy copy;
    copy.Announce(original);
    return copy.Copy(original, *original.scene_.drafts_);
  }

  ~TemplateCopy() {
    for (detail::Anchor* anchor : originals_) detail::Anchor::Release(std::exchange(anchor->copy, nullptr));
  }

 private:
  void Announce(const Node& node) {
    AnnounceObject(node);
    for (const auto& component : node.components_) {
      if (!component->traits_.copy) throw std::logic_error("a component of \"" + node.name + "\" cannot be copied");
      AnnounceObject(*component);
    }
    for (const Node* child : node.children_) Announce(*child);
  }

  void AnnounceObject(const Object& object) {
    object.anchor_->copy = detail::Anchor::Hold(new detail::Anchor);
    originals_.push_back(object.anchor_);
  }

  static Node& Copy(const Node& original, Node& parent) {
    Node& copy = original.scene_.Own(std::unique_ptr<Node>(new Node(original)));
    copy.Link(parent);
    for (const auto& component : original.components_) copy.Attach(component->traits_.copy(*component));
    for (const Node* child : original.children_) Copy(*child, copy);
    return copy;
  }

  std::vector<detail::Anchor*> originals_;
};

Node& Instantiate(const Node& original, Node* parent) {
  Node& copy = TemplateCopy::Of(original);
  copy.SetParent(parent);
  return copy;
}

Component& InstantiateComponent(const Component& original, Node* parent) {
  if (!original.IsAlive()) throw AbsentObject();
  const auto& siblings = original.GetNode().Components();
  const auto index = std::ranges::find(siblings, &original, &std::unique_ptr<Component>::get) - siblings.begin();
  Node& copy = TemplateCopy::Of(original.GetNode());
  Component& component = *copy.Components()[index];
  copy.SetParent(parent);
  return component;
}

}  // namespace engine
