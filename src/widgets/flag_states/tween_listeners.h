#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/alpha_group.h"
#include "engine/ui/image.h"
#include "ui_anim/tween/game/tweener.h"
#include "widgets/flag_states/flag_state_listen_base.h"

// Gives one property of its node the value of the zone's state, at once or through a tween. The callback gets true
// when the value is reached; false when the state has no value, the node lacks the property, or the next change comes
// first. Switching the node off does not stop a tween.
template <class T>
class TweenedFlagState : public FlagStateListenBase {
 public:
  TweenedFlagState() = default;
  // The running tween stays with the original.
  TweenedFlagState(const TweenedFlagState& other) : FlagStateListenBase(other), StateDataList(other.StateDataList) {}

  std::vector<T> StateDataList;

  void FlagStateChanged(KUIControl& control, const std::string& flagStateZoneName, int flagStateIndex,
                        const ChangeOverCallback& callback) override;

 protected:
  // A value with the object that has it. It outlasts the listener, as a tween may.
  struct Property {
    template <class Owner, class Read, class Write>
    Property(Owner* target, Read get, Write set)
        : owner(target), read(std::bind_front(get, target)), write(std::bind_front(set, target)) {}

    engine::Ref<engine::Object> owner;  // Neither call may be made without it.
    std::function<T()> read;
    std::function<void(T)> write;
  };

  virtual Property Driven() const = 0;

 private:
  void Animate(const Property& property, const StateChange<T>& change, const ChangeOverCallback& callback);

  std::shared_ptr<Tweener<T>> CurrentTweener;
  std::uint64_t changes_ = 0;
};

extern template class TweenedFlagState<float>;
extern template class TweenedFlagState<engine::Vec2>;
extern template class TweenedFlagState<engine::Vec3>;
extern template class TweenedFlagState<engine::Quat>;
extern template class TweenedFlagState<engine::Color>;

class FlagState_AnchorPostion : public TweenedFlagState<engine::Vec2> {
  Property Driven() const override;
};

class FlagState_SizeDelta : public TweenedFlagState<engine::Vec2> {
  Property Driven() const override;
};

class FlagState_Rotation : public TweenedFlagState<engine::Quat> {
  Property Driven() const override;
};

class FlagState_Scale : public TweenedFlagState<engine::Vec3> {
  Property Driven() const override;
};

class FlagState_Color : public TweenedFlagState<engine::Color> {
  engine::Image* SelfImage() const { return GetNode().Get<engine::Image>(); }
  Property Driven() const override;
};

class FlagState_Fade : public TweenedFlagState<float> {
  engine::AlphaGroup* SelfCG() const { return GetNode().Get<engine::AlphaGroup>(); }
  Property Driven() const override;
};
