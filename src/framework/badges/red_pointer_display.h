#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "framework/badges/generic_red_pointer_manager.h"

namespace Corvane::RedPointer::UI {

// What the badge components share: the bound (type, key) pairs, the subscriptions to their nodes, and the sum of their
// counts. It is inert until its node has been active; a Load before that is lost.
template <class T>
class RedPointerDisplay : public engine::Component, public IRedPointerElement<T> {
 public:
  struct MsgKeyStruct {
    T RedPointerType{};
    std::string MsgKey;

    bool operator==(const MsgKeyStruct&) const = default;
  };

  // A pair that the component binds by itself when it starts.
  struct DefaultStruct {
    bool UseDefault = false;
    MsgKeyStruct Data;
  };

  bool ClickClearDefaultData = false;  // A click on the node's button takes one count of the default pair.
  DefaultStruct DefaultData;

  const std::vector<MsgKeyStruct>& MsgKeyStructs() const { return bound_; }
  bool State() const { return state_; }

  void Clear() override {
    Unbind();
    if (created_) Show(false);
  }

  void Load(std::string_view msgKey, T redPointerType, bool clearOld = false) override {
    if (!created_) return;
    if (clearOld) Unbind();
    const MsgKeyStruct pair{redPointerType, std::string(msgKey)};
    if (redPointerType == None || std::ranges::count(bound_, pair) > 0) return;

    const bool isNewType = std::ranges::count(bound_, redPointerType, &MsgKeyStruct::RedPointerType) == 0;
    bound_.push_back(pair);
    if (auto* manager = GetRedPointerManager(); manager && isNewType) {
      manager->RegistorRedPointerChanged(redPointerType, *this, &RedPointerDisplay::RedPointerChanged);
    }
    RedPointerChanged(redPointerType, msgKey);
  }

  void SetState(bool state) override {
    state_ = state;
    if (!state || CheckAnim()) return Show(false);
    if (!bound_.empty()) RedPointerChanged(bound_.front().RedPointerType, std::string_view(bound_.front().MsgKey));
  }

 protected:
  // Without one, every pair counts 0.
  virtual RedPointerManager<T>* GetRedPointerManager() = 0;
  virtual void Show(bool badge) = 0;
  // Whether another display has taken over, so that switching this one on leaves it hidden.
  virtual bool CheckAnim() { return false; }

  // Any change on a bound type sums all the pairs anew.
  virtual void RedPointerChanged(T redPointerType, const RedPointerKey&) {
    if (!state_ || redPointerType == None) return;
    const auto* manager = GetRedPointerManager();
    Show(manager && std::ranges::any_of(bound_, [&](const MsgKeyStruct& pair) {
           return !pair.MsgKey.empty() && manager->GetRedPointerMsgCount(pair.RedPointerType, pair.MsgKey) > 0;
         }));
  }

  void OnCreate() override {
    bound_.clear();
    created_ = state_ = true;
    auto* button = GetNode().template Get<engine::Button>();
    if (button && ClickClearDefaultData && DefaultData.UseDefault) {
      button->OnClick.Subscribe(*this, &RedPointerDisplay::RemoveDefaultBadge);
    }
  }

  void OnStart() override {
    const MsgKeyStruct& pair = DefaultData.Data;
    if (DefaultData.UseDefault && !pair.MsgKey.empty() && pair.RedPointerType != None) {
      Load(pair.MsgKey, pair.RedPointerType, false);
    }
  }

  void OnDestroy() override { Unsubscribe(); }

 private:
  static constexpr T None{};

  void RemoveDefaultBadge() {
    const MsgKeyStruct& pair = DefaultData.Data;
    if (auto* manager = GetRedPointerManager()) manager->RemoveRedPointer(pair.RedPointerType, pair.MsgKey, false);
  }

  void Unsubscribe() {
    for (const MsgKeyStruct& pair : bound_) {
      if (auto* manager = GetRedPointerManager()) {
        manager->UnRegistorRedPointerChanged(pair.RedPointerType, *this, &RedPointerDisplay::RedPointerChanged);
      }
    }
  }

  void Unbind() {
    Unsubscribe();
    bound_.clear();
  }

  std::vector<MsgKeyStruct> bound_;
  bool state_ = false;
  bool created_ = false;
};

}  // namespace Corvane::RedPointer::UI
