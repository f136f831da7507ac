#pragma once

#include <string>

// What the "event_all_pass" check of a condition asks of the player's progress: whether every event of a top event's
// family has been passed. The save keeper answers it from the record that it holds. The check asks the running
// controller each time it is evaluated, not when the condition is read, so a condition read before the save is loaded
// holds once the save that is loaded says so; before any save is loaded it never holds. The rules include only this,
// not the controller, which stands above them.
class PassedFamilies {
 public:
  // The save keeper of the running controller (DataController::Instance(), made on first use).
  static const PassedFamilies& Running();

  virtual bool IsEventAllPassed(const std::string& topEventId) const = 0;

 protected:
  ~PassedFamilies() = default;
};
