#pragma once

#include <vector>

// What the player is looking at.
enum class UIStateType {
  Start,
  Set,   // The set panel, for a free life.
  Game,  // A life is running or showing its result.
  NaturalGiftPanel,
  SpecialNaturalGiftAward,
  SpecialResultAward,
  EventList,
  EventFightSet,  // The set panel, for one challenge event.
  AllEventPassAward,
  RootAward,
  DayFirstShareAward,  // The award centre.
  GetAward,
  CustomPanel,     // The level browser.
  CustomFightSet,  // The set panel, for a user-made level.
  Msg,             // The store notice.
};

// A screen replaces the whole stack; a panel pushes its state as it opens and pops it as it closes.
class UIStateStack {
 public:
  UIStateType Top() const { return states_.empty() ? UIStateType::Start : states_.back(); }

  void Replace(UIStateType state) { states_ = {state}; }
  // A state that is already on top is not pushed again.
  void Push(UIStateType state) {
    if (states_.empty() || states_.back() != state) states_.push_back(state);
  }
  // Only from the top, and never the last one.
  void Pop(UIStateType state) {
    if (states_.size() > 1 && states_.back() == state) states_.pop_back();
  }

 private:
  std::vector<UIStateType> states_;
};
