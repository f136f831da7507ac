#include "ui_anim/tween/sequence_tweener.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Corvane::Tween {
namespace {

// By value: a handler may close the sequence, which then no longer holds the child where it was.
void StepChild(SequenceTweener::Child child, float step) {
  if (!child->Started()) child->Start();
  if (!child->Closed()) child->Update(step);
}

bool HasEnded(const Tweener<>& child) { return child.Started() && child.Closed(); }

}  // namespace

SequenceTweener& Tweener<>::Sequence() {
  const std::shared_ptr<SequenceTweener> sequence(new SequenceTweener);
  TweenManager::Instance().AddTween(*sequence);
  return *sequence;
}

SequenceTweener& SequenceTweener::Append(Tweener<>& tween) {
  if (Child child = TakeOver(tween)) mainSequences_.push_back(std::move(child));
  return *this;
}

SequenceTweener& SequenceTweener::AppendInterval(float interval) { return Append(Tweener<float>::Do(0, 1, interval)); }

SequenceTweener& SequenceTweener::Insert(float time, Tweener<>& tween) {
  if (Child child = TakeOver(tween); child && time >= currentTime_) insertSequences_[time].push_back(std::move(child));
  return *this;
}

Tweener<>& SequenceTweener::SetEase(EaseType) { throw std::logic_error("SequenceTweener禁止设置缓动类型"); }

Tweener<>& SequenceTweener::SetAnim(engine::Curve) { throw std::logic_error("SequenceTweener禁止设置运动曲线"); }

Tweener<>& SequenceTweener::SetLoop(int, LoopType) { throw std::logic_error("SequenceTweener禁止设置循环"); }

void SequenceTweener::Update(float deltaTime) {
  const float step = TimeScale() * deltaTime;
  if (SpendOnDelay(step)) return;
  currentTime_ += step;
  StepQueue(step);
  StepInserted(step);
  OnUpdate(*this);
  // Closed by a handler during this step, it is empty without having played to its end.
  if (!Closed() && mainSequences_.empty() && insertSequences_.empty()) Complete();
}

void SequenceTweener::Close() {
  const auto keptAlive = Share();
  Tweener<>::Close();
  const auto close = [this](const Child& child) {
    closedTweeners_.push_back(child);
    child->Close();
  };
  std::ranges::for_each(std::exchange(mainSequences_, {}), close);
  for (const auto& [time, children] : std::exchange(insertSequences_, {})) std::ranges::for_each(children, close);
  OnClose(*this);
}

SequenceTweener::Child SequenceTweener::TakeOver(Tweener<>& tween) const {
  TweenManager::Instance().RemoveTweenBySequence(tween);
  Child child = std::static_pointer_cast<Tweener<>>(tween.shared_from_this());
  return CheckContains(child) ? child : nullptr;
}

bool SequenceTweener::CheckContains(const Child& child) const {
  const auto holds = [&child](const auto& children) { return std::ranges::find(children, child) != children.end(); };
  return child.get() != this && !child->Closed() && !holds(mainSequences_) && !holds(closedTweeners_) &&
         std::ranges::none_of(insertSequences_, [&](const auto& entry) { return holds(entry.second); });
}

void SequenceTweener::StepQueue(float step) {
  if (mainSequences_.empty()) return;
  // A child closed before its turn has never run: its start reopens it.
  if (!HasEnded(*mainSequences_.front())) return StepChild(mainSequences_.front(), step);
  closedTweeners_.push_back(std::move(mainSequences_.front()));
  mainSequences_.pop_front();
}

void SequenceTweener::StepInserted(float step) {
  // Only the latest emptied time leaves in a step; each earlier one holds the sequence open for one step more.
  std::optional<float> emptied;
  for (auto next = insertSequences_.begin(); next != insertSequences_.end() && next->first <= currentTime_;) {
    const float time = next->first;
    if (StepInsertedAt(time, step)) emptied = time;
    next = insertSequences_.upper_bound(time);
  }
  if (emptied)
    std::erase_if(insertSequences_, [&](const auto& at) { return at.first == *emptied && at.second.empty(); });
}

// True when nothing is left at that time.
bool SequenceTweener::StepInsertedAt(float time, float step) {
  for (std::size_t i = 0;;) {
    // Looked up afresh for each child, since the last one's handlers may have inserted more or closed the sequence.
    const auto found = insertSequences_.find(time);
    if (found == insertSequences_.end()) return false;
    std::vector<Child>& children = found->second;
    if (i >= children.size()) return children.empty();
    if (HasEnded(*children[i])) {
      closedTweeners_.push_back(std::move(children[i]));
      children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      StepChild(children[i++], step);
    }
  }
}

}  // namespace Corvane::Tween
