#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Corvane::StageSizeChangeUI {

// Sorts the size of its node into steps, so that the consumers on the same node can suit its look to the room it has.
class UISizeStepData : public engine::Component {
 public:
  struct StepData {
    // The area, the width or the height; 1 when neither is used.
    float SizeValue(bool useWidth, bool useHeight) const;

    engine::Vec2 Size{};  // From where on the step holds.
    int Step = 0;         // A label. What counts is the place in the list.
  };

  struct Position {
    bool operator==(const Position&) const = default;

    int step = 0;
    float fraction = 0;  // Of the way to the next step; 0 below the first and from the last on.
  };

  std::vector<StepData> StepDatas;  // Smallest first.

  Position GetStep(bool checkWidth, bool checkHeight) const;
};

// Applies the step of its node when it starts and whenever the node changes size. It does nothing while the node
// lacks a component that it needs, or its lists have no entry for the step.
class UISizeStepConsumer : public engine::Component {
 public:
  bool CheckWidth = true;
  bool CheckHeight = true;

  void UpdateTextSize();

 protected:
  // The stretch of a per-step list on which the node's size lies.
  template <class T>
  struct Between {
    const T& Nearer() const { return fraction > 0.5F ? next : entry; }
    T Blend() const { return engine::Lerp(entry, next, fraction); }

    T entry;
    T next;  // The same again at the end of the list.
    float fraction;
  };

  virtual void Apply(UISizeStepData::Position position) = 0;

  template <class T>
  static bool Reaches(const std::vector<T>& list, UISizeStepData::Position position) {
    return position.step < std::ssize(list);
  }
  // The list must reach the position.
  template <class T>
  static Between<T> EntriesAt(const std::vector<T>& list, UISizeStepData::Position position) {
    const int next = position.step + 1 < std::ssize(list) ? position.step + 1 : position.step;
    return {list[position.step], list[next], position.fraction};
  }
  // Halves go to the even neighbour.
  static int RoundedBlend(const Between<int>& values);

 private:
  void OnStart() override { UpdateTextSize(); }
  void OnRectChanged() override { UpdateTextSize(); }
};

}  // namespace Corvane::StageSizeChangeUI
