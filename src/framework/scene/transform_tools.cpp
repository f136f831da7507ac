/*
 * Works on trees of nodes: it searches them downwards and upwards, sets layers, destroys children,
 * refreshes layouts and prints paths. The downward searches share one recursive walk, and the
 * layer change recurses in the same way. A layout refresh runs as a job, with one round at each
 * end of frame.
 */
#include "framework/scene/transform_tools.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/size_fitter.h"

namespace Corvane::Tools::TransformTools {
namespace {

using namespace engine;

constexpr Axis Axes[] = {Axis::Horizontal, Axis::Vertical};

// All groups are arranged before any fitter runs, so the fitters work on the groups' new results.
void RunLayoutPasses(Node& root) {
  for (LayoutGroup* group : FindComponents<LayoutGroup>(root)) {
    if (!group->IsRunning()) continue;
    for (const Axis axis : Axes) {
      group->Measure(axis);
      group->Arrange(axis);
    }
  }
  for (SizeFitter* fitter : FindComponents<SizeFitter>(root)) {
    if (!fitter->IsRunning()) continue;
    for (const Axis axis : Axes) fitter->Fit(axis);
  }
}

Job RefreshLayout(NodeRef root, int rounds, std::function<void()> endCallBack) {
  for (int round = 0; round < rounds; ++round) {
    co_await EndOfFrame();
    // The node may have been destroyed or deactivated during the wait; the job then ends without
    // calling endCallBack.
    if (!root || !root->IsActiveInHierarchy()) co_return;
    RunLayoutPasses(*root);
  }
  if (endCallBack) endCallBack();
}

}  // namespace

// Tests a node before its children and finishes one child's subtree before the next: for A with
// children B and C, and D under B, the order is A, B, D, C.
Node* FindFirst(const NodeRef& root, const std::function<bool(Node&)>& matches) {
  if (!root || matches(*root)) return root.Get();
  for (Node* child : root->Children()) {
    if (Node* found = FindFirst(child, matches)) return found;
  }
  return nullptr;
}

// An empty tag matches the root itself.
Node* FindChildWithTag(const NodeRef& root, std::string_view tag) {
  return FindFirst(root, [&](Node& node) { return tag.empty() || node.tag == tag; });
}

Node* FindChildWithName(const NodeRef& root, std::string_view name) {
  return FindFirst(root, [&](Node& node) { return name.empty() || node.name == name; });
}

Node* FindParentWithTag(const NodeRef& startTrans, std::string_view tag) {
  Node* node = startTrans.Get();
  while (node && !tag.empty() && node->tag != tag) node = node->Parent();
  return node;
}

// `deep` is the number of steps allowed upwards, and 0 compares only `current` itself. With C
// under B under A and target A, 2 reaches A and gives true, while 1 stops at B and gives false.
bool HasTargetParent(const NodeRef& current, const NodeRef& targetTrans, int deep) {
  const Node* node = current.Get();
  for (; node && node != targetTrans.Get() && deep > 0; --deep) node = node->Parent();
  return node && node == targetTrans.Get();
}

void SetLayer(const NodeRef& root, int layer, std::span<const int> ignoreLayers) {
  // An ignored node shields its whole subtree, because the return comes before the children are
  // visited.
  if (!root || std::ranges::count(ignoreLayers, root->layer) > 0) return;
  root->layer = layer;
  for (Node* child : root->Children()) SetLayer(child, layer, ignoreLayers);
}

void SetLayer(const NodeRef& root, std::string_view layerName, std::span<const int> ignoreLayers) {
  if (!root) return;
  const std::optional<int> layer = LayerByName(layerName);
  if (!layer) throw std::invalid_argument(fmt::format("there is no layer named {}", layerName));
  SetLayer(root, *layer, ignoreLayers);
}

void ClearAllChild(const NodeRef& root, const std::function<bool(Node&)>& checkSelectFunc) {
  // The loop runs over a copy of references, so changes to the child list during it do no harm,
  // and a child that is already gone is skipped.
  std::vector<NodeRef> children(root->Children().begin(), root->Children().end());
  if (checkSelectFunc)
    std::erase_if(children, [&](const NodeRef& child) { return !child || !checkSelectFunc(*child); });
  for (const NodeRef& child : children) {
    if (child) child->Destroy();
  }
}

void RefrashGroupLayout(const NodeRef& root, int count, std::function<void()> endCallBack) {
  // A count of 0 or less still gives one round. Without a root no job starts and endCallBack is
  // not called.
  if (root) Corvanes::MountAction::Instance().StartJob(RefreshLayout(root, std::max(count, 1), std::move(endCallBack)));
}

void FlushSize(const NodeRef& node) { RebuildLayoutNow(*node); }

// Nodes are collected from the leaf up and taken from the back, so the topmost comes first. Icon
// under Panel under Root gives "Root", "  Panel" and "    Icon", each ended by "\r\n"; an absent
// node gives an empty string.
std::string GetPath(const NodeRef& node) {
  std::vector<const Node*> upwards;
  for (const Node* step = node.Get(); step; step = step->Parent()) upwards.push_back(step);
  std::string path;
  for (std::string indent; !upwards.empty(); upwards.pop_back(), indent += "  ") {
    path += indent + upwards.back()->name + "\r\n";
  }
  return path;
}

}  // namespace Corvane::Tools::TransformTools
