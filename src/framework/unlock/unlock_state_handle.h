#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "framework/defer/defer.h"
#include "framework/formula/expression_parser_tools.h"
#include "framework/tools/string_tools.h"
#include "framework/unlock/unlock_part.h"

namespace Corvane::UnlockState {

// Evaluates unlock conditions and says when they come true. A condition is a boolean formula whose operands each
// begin with the number of a kind, a member of ENUM, and go on with a value text: "1:10&!2boss". The concrete handle T
// derives from this class, befriends it and makes the parts. Each condition is parsed once and kept.
template <class T, class ENUM>
class UnlockStateHandle : public engine::Object {
 public:
  using Part = std::shared_ptr<IUnlockPart<ENUM>>;
  // Shared, so that the same callback can be recognised.
  using Callback = std::shared_ptr<std::function<void()>>;
  using GetDataFunc = std::function<std::any()>;

  static T& Instance() { return engine::Slot<Holder>().handle; }

  // What an operand that cannot be read counts as.
  bool DefaultPartState() const { return defaultPart_->DefaultState; }
  void SetDefaultPartState(bool state) { defaultPart_->DefaultState = state; }

  // The empty condition holds. A malformed one raises.
  bool CheckUnlockState(const std::string& unlockCondition, std::any data = {}) {
    if (unlockCondition.empty()) return true;
    const auto condition = InitUnlockCondition(unlockCondition);
    // Swapped back afterwards, since a part may itself ask about another condition.
    const auto swapData = [&] { runningTempData_.swap(data); };
    const Defer::ActionDefer evaluating(swapData, swapData);
    return condition->formula->Parse();
  }

  // From the last operand to the first.
  std::vector<Part> GetUnlockParts(const std::string& unlockCondition) {
    return unlockCondition.empty() ? std::vector<Part>() : InitUnlockCondition(unlockCondition)->parts;
  }

  // Calls back whenever a part reports true and the condition then holds for the listener's data. A condition that
  // already holds is ignored: nothing is registered and nothing is called.
  void AddListen(const std::string& unlockCondition, const Callback& callbackAction, GetDataFunc getDataFunc = {},
                 bool overAutoRemoveCB = true, bool checkContains = true) {
    Listener listener{callbackAction, std::move(getDataFunc)};
    if (HoldsFor(unlockCondition, listener)) return;
    const auto condition = InitUnlockCondition(unlockCondition);
    if (condition->listeners.empty()) Watch(unlockCondition, *condition);
    if (!checkContains || std::ranges::count(condition->listeners, callbackAction, &Listener::callback) == 0) {
      condition->listeners.push_back(std::move(listener));
    }
    removeAfterCall_[callbackAction] = overAutoRemoveCB;
  }

  void RemoveListen(const std::string& unlockCondition, const Callback& callback) {
    if (callback) removeAfterCall_.erase(callback);
    const auto found = conditions_.find(unlockCondition);
    if (found == conditions_.end()) return;
    Condition& condition = *found->second;
    std::erase_if(condition.listeners, [&](const Listener& listener) { return listener.callback == callback; });
    if (!condition.listeners.empty()) return;
    for (const auto& [part, subscription] : std::exchange(condition.subscriptions, {})) {
      part->RemoveStateChangeListen(subscription);
    }
  }

  // Forgets every listener and every condition; one that is used again gets new parts.
  void ClearAllListen() {
    removeAfterCall_.clear();
    for (const auto& [text, condition] : std::exchange(conditions_, {})) {
      for (const Part& part : condition->parts) part->RemoveAllListen();
    }
  }

 protected:
  UnlockStateHandle() = default;

  virtual std::string RegexSymbolPattern() const { return R"(^[+-]?\d+(\.\d+)?)"; }

  // Null for a text that is no part.
  virtual Part ParseConditionPart(const std::string& conditionPart) {
    const std::optional<PartText> text = SplitPartText(RegexSymbolPattern(), conditionPart);
    ENUM kind{};
    if (!text || !ReadConditionPartKey(text->key, kind)) return nullptr;
    return GetUnlockPart(kind, text->value);
  }

  virtual bool ReadConditionPartKey(const std::string& regexGetKey, ENUM& keyEnum) {
    const std::optional<int> number = Tools::StringTools::TryParse<int>(regexGetKey);
    if (number) keyEnum = static_cast<ENUM>(*number);
    return number.has_value();
  }

  // Null when there is no such part.
  virtual Part GetUnlockPart(ENUM keyEnum, const std::string& valueStr) = 0;

  void Reset() { ClearAllListen(); }

 private:
  struct Holder {
    T handle;
  };

  // Stands in for every operand that cannot be read. It never reports a change.
  struct DefaultUnlockPart : IUnlockPart<ENUM> {
    ENUM PartKey() const override { return {}; }
    std::string PartValue() const override { return {}; }
    bool CheckState(const std::any&) const override { return DefaultState; }
    engine::Subscription AddStateChangeListen(std::function<void(bool)>) override { return {}; }
    void RemoveStateChangeListen(engine::Subscription) override {}
    void RemoveAllListen() override {}
    void Dispose() override {}

    bool DefaultState = false;
  };

  struct Listener {
    Callback callback;
    GetDataFunc getData;
  };

  // It is subscribed to its parts exactly while it has listeners.
  struct Condition {
    std::vector<Part> parts;
    std::optional<Tools::LogicParser> formula;
    std::vector<Listener> listeners;
    std::vector<std::pair<Part, engine::Subscription>> subscriptions;
  };

  std::shared_ptr<Condition> InitUnlockCondition(const std::string& text) {
    if (const auto found = conditions_.find(text); found != conditions_.end()) return found->second;
    const auto condition = std::make_shared<Condition>();
    condition->formula = Tools::ExpressionParserTools::LogicFormulaParse(text, [&](const std::string& operand) {
      const Part parsed = ParseConditionPart(operand);
      const Part part = condition->parts.emplace_back(parsed ? parsed : defaultPart_);
      return [this, part] { return part->CheckState(std::any(runningTempData_)); };
    });
    return conditions_[text] = condition;
  }

  bool HoldsFor(const std::string& text, const Listener& listener) {
    return CheckUnlockState(text, listener.getData ? listener.getData() : std::any());
  }

  void Watch(const std::string& text, Condition& condition) {
    const auto onChanged = [self = engine::Ref<UnlockStateHandle>(this), text](bool state) {
      if (state && self) self->CallListeners(text);
    };
    for (const Part& part : condition.parts) {
      condition.subscriptions.emplace_back(part, part->AddStateChangeListen(onChanged));
    }
  }

  // The text is a copy: a callback may end the subscription that holds it.
  void CallListeners(std::string text) {
    const auto condition = InitUnlockCondition(text);
    for (const Listener& listener : std::vector(condition->listeners)) {
      if (!HoldsFor(text, listener)) continue;
      if (listener.callback && *listener.callback) (*listener.callback)();
      const auto flag = removeAfterCall_.find(listener.callback);
      if (flag != removeAfterCall_.end() && flag->second) RemoveListen(text, listener.callback);
    }
  }

  std::map<std::string, std::shared_ptr<Condition>> conditions_;
  std::map<Callback, bool> removeAfterCall_;  // One flag for a callback, whatever the condition.
  std::shared_ptr<DefaultUnlockPart> defaultPart_ = std::make_shared<DefaultUnlockPart>();
  std::any runningTempData_;
};

}  // namespace Corvane::UnlockState
