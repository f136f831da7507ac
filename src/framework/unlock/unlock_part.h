#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"

namespace Corvane::UnlockState {

// One operand of an unlock condition: it tests a data object, and reports when its answer may have changed.
template <class ENUM>
class IUnlockPart {
 public:
  using StateChangedAction = std::function<void(bool state)>;

  virtual ~IUnlockPart() = default;

  virtual ENUM PartKey() const = 0;
  virtual std::string PartValue() const = 0;
  virtual bool CheckState(const std::any& data) const = 0;
  virtual engine::Subscription AddStateChangeListen(StateChangedAction action) = 0;
  virtual void RemoveStateChangeListen(engine::Subscription subscription) = 0;
  virtual void RemoveAllListen() = 0;
  virtual void Dispose() = 0;
};

struct PartText {
  std::string key;
  std::string value;  // The text less as many characters at its start as the key has.
};

// The key is what `pattern` finds in the text of a part. A pattern that matches further in gives the group whose
// number is that position, so an anchored pattern gives its whole match.
std::optional<PartText> SplitPartText(const std::string& pattern, const std::string& conditionPart);

}  // namespace Corvane::UnlockState
