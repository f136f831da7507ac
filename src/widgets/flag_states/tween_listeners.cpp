/*
 * Brings a property to the value of the zone's state, by a direct write or a tween.
 * FlagStateChanged checks the data, closes the running tween and asks Driven for the property,
 * which is all that the concrete listeners supply.
 */
#include "widgets/flag_states/tween_listeners.h"

#include <utility>

using namespace engine;

template <class T>
void TweenedFlagState<T>::FlagStateChanged(KUIControl& control, const std::string& flagStateZoneName,
                                           int flagStateIndex, const ChangeOverCallback& callback) {
  const StateChange<T> change = CheckStateChangedData(control, flagStateZoneName, flagStateIndex, StateDataList);
  if (!change.thisFlag) return;
  if (!change.valid) return Report(callback, false);

  // Counted before the close below, which can run the old callback and so re-enter this method.
  const std::uint64_t thisChange = ++changes_;
  // Emptied before Close, so that a nested change neither closes the same tween again nor has its
  // own tween wiped out.
  if (const auto tween = std::exchange(CurrentTweener, nullptr); tween && !tween->Closed()) tween->Close();
  // The callback of the interrupted change may have made a newer one.
  const bool overtaken = changes_ != thisChange;

  const Property property = Driven();
  // If change 5 closes the tween of 4 and that callback makes change 6, changes_ is 6 here, and 5
  // gives way.
  if (overtaken || !property.owner) return Report(callback, false);
  if (change.useAnim) return Animate(property, change, callback);
  property.write(change.data);
  Report(callback, true);
}

template <class T>
void TweenedFlagState<T>::Animate(const Property& property, const StateChange<T>& change,
                                  const ChangeOverCallback& callback) {
  // Starts from the present value, so an interrupted move goes on from where it stopped. The
  // lambdas hold copies and not this listener, which the tween may outlast.
  CurrentTweener =
      Tweener<T>::Do(property.read(), change.data, change.animTime, change.animEase)
          .SetDelay(change.animTimeDelay)
          .ListenUpdate(*property.owner, [write = property.write](Tweener<T>& tween) { write(tween.Current()); })
          .ListenComplete([callback] { Report(callback, true); })
          .ListenClose([callback] { Report(callback, false); })
          .Share();
}

// The template's bodies are visible only here, so a further value type needs a line here and one
// in the header.
template class TweenedFlagState<float>;
template class TweenedFlagState<Vec2>;
template class TweenedFlagState<Vec3>;
template class TweenedFlagState<Quat>;
template class TweenedFlagState<Color>;

FlagState_AnchorPostion::Property FlagState_AnchorPostion::Driven() const {
  return {&GetNode(), &Node::AnchoredPosition, &Node::SetAnchoredPosition};
}

FlagState_SizeDelta::Property FlagState_SizeDelta::Driven() const {
  return {&GetNode(), &Node::SizeDelta, &Node::SetSizeDelta};
}

FlagState_Rotation::Property FlagState_Rotation::Driven() const {
  return {&GetNode(), &Node::LocalRotation, &Node::SetLocalRotation};
}

FlagState_Scale::Property FlagState_Scale::Driven() const {
  return {&GetNode(), &Node::LocalScale, &Node::SetLocalScale};
}

// Without an Image the target is null; binding it calls nothing, and FlagStateChanged tests the
// owner before any read or write.
FlagState_Color::Property FlagState_Color::Driven() const { return {SelfImage(), &Image::GetColor, &Image::SetColor}; }

FlagState_Fade::Property FlagState_Fade::Driven() const {
  return {SelfCG(), &AlphaGroup::Alpha, &AlphaGroup::SetAlpha};
}
