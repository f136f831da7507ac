#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "framework/scene/host.h"

namespace Corvane::Corvanes {

// Runs the layout refreshes.
class MountAction : public PersistentComponent {
 public:
  static MountAction& Instance() { return Host<MountAction>("Corvane.Tools.TransformTools"); }
};

}  // namespace Corvane::Corvanes

// Searches and edits of a subtree. A search begins with the node that it is given, goes depth first, and includes
// inactive nodes. An absent node is nothing to do, except for ClearAllChild and FlushSize, which raise.
namespace Corvane::Tools::TransformTools {

using NodeRef = engine::Ref<engine::Node>;

// An empty tag or name finds the starting node.
engine::Node* FindChildWithTag(const NodeRef& root, std::string_view tag);
engine::Node* FindChildWithName(const NodeRef& root, std::string_view name);
engine::Node* FindParentWithTag(const NodeRef& startTrans, std::string_view tag);

// The first node of the subtree for which `matches` holds.
engine::Node* FindFirst(const NodeRef& root, const std::function<bool(engine::Node&)>& matches);

// At most one from each node.
template <class T>
std::vector<T*> FindComponents(const NodeRef& root) {
  std::vector<T*> found;
  FindFirst(root, [&](engine::Node& node) {
    if (T* component = node.Get<T>()) found.push_back(component);
    return false;
  });
  return found;
}

template <class T>
T* FindComponentInParent(const NodeRef& current) {
  return current ? current->GetInParents<T>() : nullptr;
}

// Whether `targetTrans` is the node itself or one of its first `deep` ancestors.
bool HasTargetParent(const NodeRef& current, const NodeRef& targetTrans, int deep);

// For the whole subtree, less the branches that begin on one of `ignoreLayers`. An unknown layer name raises.
void SetLayer(const NodeRef& root, int layer, std::span<const int> ignoreLayers = {});
void SetLayer(const NodeRef& root, std::string_view layerName, std::span<const int> ignoreLayers = {});

// Destroys the selected children, by default all. They are still there until the frame ends.
void ClearAllChild(const NodeRef& root, const std::function<bool(engine::Node&)>& checkSelectFunc = {});

// Runs the subtree's layout passes at the end of this frame and of the following ones, `count` times but at least
// once, and then calls back. It ends without the call when the root is gone or inactive.
void RefrashGroupLayout(const NodeRef& root, int count = 1, std::function<void()> endCallBack = {});
// Lays the node out now.
void FlushSize(const NodeRef& node);

// The names from the root down to the node, one to a line and indented by depth.
std::string GetPath(const NodeRef& node);

}  // namespace Corvane::Tools::TransformTools
