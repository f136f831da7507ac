#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace Corvane::Map {

template <class ID, class Data>
class MapHandle;

// One record of a graph, with its links in the order in which they were made. A node that is kept after its removal
// keeps its lists, but does not keep their nodes alive.
template <class ID, class Data>
class MapNode : public engine::Object {
 public:
  using Links = std::vector<engine::Ref<MapNode>>;

  const ID& NodeID() const { return id_; }
  const Data& NodeData() const { return data_; }
  const Links& ParentNodes() const { return parents_; }
  const Links& ChildNodes() const { return children_; }

 private:
  friend class MapHandle<ID, Data>;
  MapNode(ID id, Data data) : id_(std::move(id)), data_(std::move(data)) {}

  ID id_;
  Data data_;
  Links parents_;
  Links children_;
};

// A directed graph over records that each have an id and list the ids of their children. A node may have several
// parents and links may form cycles, but no link exists twice. Before Init it is empty and takes no node.
template <class ID, class Data>
class MapHandle {
 public:
  using Node = MapNode<ID, Data>;
  using NodePtr = std::shared_ptr<const Node>;
  using GetIdFunc = std::function<ID(const Data&)>;
  using GetChildIdsFunc = std::function<std::vector<ID>(const Data&)>;

  MapHandle() = default;
  MapHandle(const MapHandle&) = delete;
  MapHandle& operator=(const MapHandle&) = delete;
  virtual ~MapHandle() = default;

  virtual bool Inited() const { return inited_; }

  // Null when there is none. Finding by record walks every node.
  NodePtr operator[](const ID& id) const { return FindById(id); }
  NodePtr operator[](const Data& data) const requires(!std::same_as<ID, Data>) { return FindByData(data); }

  virtual NodePtr FindById(const ID& id) const {
    const auto* node = nodes_.Find(id);
    return node ? *node : nullptr;
  }

  virtual NodePtr FindByData(const Data& data) const {
    const auto found = std::ranges::find_if(nodes_, [&](const auto& entry) { return entry.second->data_ == data; });
    return found == nodes_.end() ? nullptr : found->second;
  }

  virtual void Clear() { nodes_.clear(); }

  // Builds the graph anew. A later record replaces an earlier one of the same id; unknown child ids are skipped.
  virtual void Init(const std::vector<Data>& datas, GetIdFunc getIdFunc, GetChildIdsFunc getChildIdsFunc) {
    nodes_.clear();
    getId_ = std::move(getIdFunc);
    getChildIds_ = std::move(getChildIdsFunc);
    for (const Data& data : datas) Store(data);
    for (const auto& [id, node] : nodes_) UpdateRelation(*node);
    inited_ = true;
  }

  virtual std::vector<ID> GetIds() const {
    std::vector<ID> ids;
    for (const auto& [id, node] : nodes_) ids.push_back(id);
    return ids;
  }

  virtual std::vector<Data> GetDatas() const {
    std::vector<Data> datas;
    for (const auto& [id, node] : nodes_) datas.push_back(node->data_);
    return datas;
  }

  // False when the id is taken. Only the new record's own child list is read.
  virtual bool AppendNode(const Data& data) {
    if (!inited_ || nodes_.contains(getId_(data))) return false;
    UpdateRelation(Store(data));
    return true;
  }

  // Removes whichever record has the id of `data`.
  virtual bool RemoveNode(const Data& data) {
    Node* const node = inited_ ? NodeOf(getId_(data)) : nullptr;
    if (!node) return false;
    const engine::Ref<Node> link = node;
    for (const auto& child : node->children_) {
      if (child != link) std::erase(child->parents_, link);
    }
    for (const auto& parent : node->parents_) {
      if (parent != link) std::erase(parent->children_, link);
    }
    nodes_.erase(node->id_);
    return true;
  }

  // These two are false only when an id has no node.
  virtual bool AppendRelation(const ID& parentId, const ID& childId) { return Link(NodeOf(parentId), NodeOf(childId)); }

  virtual bool RemoveRelation(const ID& parentId, const ID& childId) {
    const engine::Ref<Node> parent = NodeOf(parentId), child = NodeOf(childId);
    if (!parent || !child) return false;
    std::erase(parent->children_, child);
    std::erase(child->parents_, parent);
    return true;
  }

 private:
  Node* NodeOf(const ID& id) {
    const auto* node = nodes_.Find(id);
    return node ? node->get() : nullptr;
  }

  Node& Store(const Data& data) {
    const ID id = getId_(data);
    return *(nodes_[id] = std::shared_ptr<Node>(new Node(id, data)));
  }

  void UpdateRelation(Node& node) {
    for (const ID& childId : getChildIds_(node.data_)) Link(node, NodeOf(childId));
  }

  static bool Link(const engine::Ref<Node>& parent, const engine::Ref<Node>& child) {
    if (!parent || !child) return false;
    if (std::ranges::count(parent->children_, child) > 0) return true;
    parent->children_.push_back(child);
    child->parents_.push_back(parent);
    return true;
  }

  engine::OrderedMap<ID, std::shared_ptr<Node>> nodes_;
  GetIdFunc getId_;
  GetChildIdsFunc getChildIds_;
  bool inited_ = false;
};

}  // namespace Corvane::Map
