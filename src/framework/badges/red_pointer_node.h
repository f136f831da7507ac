#pragma once

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "framework/badges/red_pointer_config.h"
#include "framework/badges/red_pointer_key.h"

namespace Corvane::RedPointer {

// The badge counts of one type T, by key. What is added here also counts on the ancestors within the node's bubble
// depth, so that a button several screens up shows that something below it is new. Its manager owns it.
template <class T>
class RedPointerNode {
 public:
  using Nodes = engine::OrderedMap<T, RedPointerNode>;

  explicit RedPointerNode(RedPointerEntry entry) : config_(std::move(entry)) {}

  // Fires after the whole chain of counts has changed: first on the farthest ancestor reached, last on the node.
  engine::Event<T, const RedPointerKey&> OnRedPointerChanged;

  const RedPointerEntry& RedPointerConfig() const { return config_; }
  T RedPointerType() const { return GetEnumFromInt(config_.ID); }
  int DebbleDeep() const { return config_.BubbleDeep > 0 ? config_.BubbleDeep : std::numeric_limits<int>::max(); }
  RedPointerNode* ParentNode() const { return parent_; }
  const std::vector<RedPointerNode*>& ChildNodes() const { return children_; }
  const engine::OrderedMap<RedPointerKey, int>& MsgKeyDic() const { return counts_; }
  // What came up from the descendants, all keys together. Adds on the node itself are not in it.
  int MsgCount() const { return msgCount_; }

  // Links the node under its parent. A node that would be its own ancestor stays a root.
  void Init(Nodes& initDic) {
    RedPointerNode* const parent = ConfiguredParent(initDic);
    const RedPointerNode* ancestor = parent;
    for (std::size_t steps = 0; ancestor && steps < initDic.size(); ++steps) {
      if (ancestor == this) return engine::LogWarning("红点{}的父节点形成循环，按根节点处理", config_.ID);
      ancestor = ancestor->ConfiguredParent(initDic);
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
  }

  void Clear() {
    counts_.clear();
    msgCount_ = 0;
  }

  // The counts of all the keys that begin with `key`.
  int MsgKeyCount(const RedPointerKey& key) const {
    int sum = 0;
    for (const auto& [stored, count] : counts_) sum += stored.Contains(key) ? count : 0;
    return sum;
  }
  int MsgKeyCount(std::string_view msgKey) const {
    return msgKey.empty() ? msgCount_ : MsgKeyCount(RedPointerKey(msgKey));
  }

  void AddMsgKey(const RedPointerKey& msgKey) {
    ++counts_[msgKey];
    if (parent_) parent_->AddMsgCountByChild(msgKey, DebbleDeep() - 1);
    OnRedPointerChanged(RedPointerType(), msgKey);
  }

  // Takes one count, or all, of each key that begins with `msgKey`, here and on the descendants that feed this node.
  void RemoveMsgKey(const RedPointerKey& msgKey, bool all = false) {
    std::vector<RedPointerKey> keys;
    for (const auto& [stored, count] : counts_) {
      if (stored.Contains(msgKey)) keys.push_back(stored);
    }
    for (const RedPointerKey& key : keys) {
      std::vector<RedPointerNode*> holders;
      CheckChildPointHasKey(key, holders, 0);
      // Descendants first: what they passed up is then gone by the time that their parent's turn comes.
      for (; !holders.empty(); holders.pop_back()) holders.back()->RemoveMsgCountCallByParent(key, all);
    }
  }

 private:
  static T GetEnumFromInt(int value) { return static_cast<T>(value); }

  RedPointerNode* ConfiguredParent(Nodes& nodes) const {
    return config_.ParentID > 0 ? nodes.Find(GetEnumFromInt(config_.ParentID)) : nullptr;
  }

  void AddMsgCountByChild(const RedPointerKey& msgKey, int debbleDeep) {
    if (debbleDeep <= 0) return;
    ++counts_[msgKey];
    ++msgCount_;
    if (parent_) parent_->AddMsgCountByChild(msgKey, debbleDeep - 1);
    OnRedPointerChanged(RedPointerType(), msgKey);
  }

  void CheckChildPointHasKey(const RedPointerKey& msgKey, std::vector<RedPointerNode*>& checkStack, int deep) {
    if (deep >= DebbleDeep() || !counts_.contains(msgKey)) return;
    checkStack.push_back(this);
    for (RedPointerNode* child : children_) child->CheckChildPointHasKey(msgKey, checkStack, deep + 1);
  }

  void RemoveMsgCountCallByParent(const RedPointerKey& msgKey, bool all) {
    const int* held = counts_.Find(msgKey);
    if (!held || *held <= 0) return;
    const int taken = Take(msgKey, all ? *held : 1);
    if (parent_) parent_->RemoveMsgCountByChild(msgKey, DebbleDeep() - 1, taken);
    OnRedPointerChanged(RedPointerType(), msgKey);
  }

  void RemoveMsgCountByChild(const RedPointerKey& msgKey, int debbleDeep, int count) {
    if (debbleDeep <= 0) return;
    msgCount_ -= Take(msgKey, count);
    if (parent_) parent_->RemoveMsgCountByChild(msgKey, debbleDeep - 1, count);
    OnRedPointerChanged(RedPointerType(), msgKey);
  }

  // Lowers the key's count, not below 0, and says by how much.
  int Take(const RedPointerKey& msgKey, int count) {
    int& held = counts_[msgKey];
    const int taken = std::min(held, count);
    held -= taken;
    return taken;
  }

  RedPointerEntry config_;
  RedPointerNode* parent_ = nullptr;
  std::vector<RedPointerNode*> children_;
  engine::OrderedMap<RedPointerKey, int> counts_;
  int msgCount_ = 0;
};

}  // namespace Corvane::RedPointer
