#pragma once

#include <concepts>
#include <ranges>
#include <string_view>

#include "framework/badges/red_pointer_node.h"

namespace Corvane::RedPointer {

// A tree of badge counts over the enumeration T. Whoever makes one owns it. Counts live in memory only, and a type
// that has no node is ignored by everything.
template <class T>
class RedPointerManager {
 public:
  // From RedPointerEntry values or IRedPointerConfig records. A later one replaces an earlier one of the same id.
  template <std::ranges::range Configs>
  explicit RedPointerManager(const Configs& redPointerConfigs) {
    for (const auto& config : redPointerConfigs) {
      const RedPointerNode<T> node(EntryOf(config));
      nodes_.try_emplace(node.RedPointerType(), node).first->second = node;
    }
    for (auto& [type, node] : nodes_) node.Init(nodes_);
  }
  RedPointerManager(const RedPointerManager&) = delete;
  RedPointerManager& operator=(const RedPointerManager&) = delete;

  const typename RedPointerNode<T>::Nodes& TempDic() const { return nodes_; }

  void AddRedPointer(T redPointerType, std::string_view msgKey) {
    if (auto* node = nodes_.Find(redPointerType)) node->AddMsgKey(msgKey);
  }

  // Takes one count, or all, of every key that begins with `msgKey`.
  void RemoveRedPointer(T redPointerType, std::string_view msgKey, bool all = false) {
    if (auto* node = nodes_.Find(redPointerType)) node->RemoveMsgKey(msgKey, all);
  }

  // `method` takes the type and the key that changed. It is never subscribed twice, and ends with its owner.
  template <class Owner, class Method>
  void RegistorRedPointerChanged(T redPointerType, Owner& owner, Method method) {
    UnRegistorRedPointerChanged(redPointerType, owner, method);
    if (auto* node = nodes_.Find(redPointerType)) node->OnRedPointerChanged.Subscribe(owner, method);
  }

  template <class Method>
  void UnRegistorRedPointerChanged(T redPointerType, const engine::Object& owner, Method method) {
    if (auto* node = nodes_.Find(redPointerType)) node->OnRedPointerChanged.Unsubscribe(owner, method);
  }

  int GetRedPointerMsgCount(T redPointerType, const RedPointerKey& redPointerKey) const {
    const auto* node = nodes_.Find(redPointerType);
    return node ? node->MsgKeyCount(redPointerKey) : 0;
  }

  // Without a key: all that came up from the node's descendants.
  int GetRedPointerMsgCount(T redPointerType, std::string_view msgKey = {}) const {
    const auto* node = nodes_.Find(redPointerType);
    return node ? node->MsgKeyCount(msgKey) : 0;
  }

  // Forgets every count. No event fires.
  void Clear() {
    for (auto& [type, node] : nodes_) node.Clear();
  }

 private:
  static RedPointerEntry EntryOf(const RedPointerEntry& entry) { return entry; }
  static RedPointerEntry EntryOf(const IRedPointerConfig& config) {
    return {config.ID(), config.ParentID(), config.Name(), config.BubbleDeep()};
  }

  typename RedPointerNode<T>::Nodes nodes_;
};

namespace UI {

// Something on screen that shows a badge while any of the (type, key) pairs bound to it has a count.
template <class T>
class IRedPointerElement {
 public:
  virtual ~IRedPointerElement() = default;

  // Forgets every pair and shows no badge.
  virtual void Clear() = 0;
  virtual void Load(std::string_view msgKey, T redPointerType, bool clearOld = false) = 0;
  // Switches the display on or off.
  virtual void SetState(bool state) = 0;
};

}  // namespace UI
}  // namespace Corvane::RedPointer
