#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ui_anim/tween/tweener.h"

namespace Corvane::Tween {

// A tween that runs others: a queue of them one after another and, beside it, those inserted at times of its own
// clock. It takes them over from the manager. Made by Tweener<>::Sequence().
class SequenceTweener : public body::Announcing<SequenceTweener, Tweener<>> {
 public:
  using Child = std::shared_ptr<Tweener<>>;

  // A tween that is closed, is already in this sequence, or whose time has passed is refused silently. One step goes
  // by idle between two tweens of the queue.
  SequenceTweener& Append(Tweener<>& tween);
  SequenceTweener& AppendInterval(float interval);
  SequenceTweener& Insert(float time, Tweener<>& tween);

  const std::vector<Child>& ClosedTweeners() const { return closedTweeners_; }

  // These three raise.
  Tweener<>& SetEase(EaseType ease) override;
  Tweener<>& SetAnim(engine::Curve curve) override;
  Tweener<>& SetLoop(int loopCount, LoopType loopType) override;

  void Update(float deltaTime) override;
  void Close() override;  // Closes every tween that it still holds, too.

 private:
  friend class Tweener<>;

  SequenceTweener() = default;
  // Null when the tween is refused.
  Child TakeOver(Tweener<>& tween) const;
  bool CheckContains(const Child& child) const;
  void StepQueue(float step);
  void StepInserted(float step);
  bool StepInsertedAt(float time, float step);

  std::deque<Child> mainSequences_;
  std::map<float, std::vector<Child>> insertSequences_;
  std::vector<Child> closedTweeners_;
};

}  // namespace Corvane::Tween
