#include "framework/defer/defer.h"

namespace Corvane::Defer {
namespace {

ActionDefer::Callback IgnoringValue(ActionDefer::Action action) {
  if (!action) return nullptr;
  return [action = std::move(action)](std::monostate) { action(); };
}

}  // namespace

ActionDefer::ActionDefer(Action useCallback, Action disCallback)
    : BaseDefer(IgnoringValue(std::move(disCallback))), UseCallback(std::move(useCallback)) {
  ActionDefer::Use();
}

ActionDefer& ActionDefer::Use() {
  Arm();
  if (UseCallback) UseCallback();
  return *this;
}

}  // namespace Corvane::Defer
