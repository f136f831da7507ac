#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ui_anim/tween/ease_functions.h"
#include "widgets/flag_states/kui_control.h"

// What the ready-made listeners share. Every list has an entry for each state of the zone.
class FlagStateListenBase : public engine::Component, public IFlagStateListen {
 public:
  std::vector<bool> UseAnimList;  // False takes the state's value at once.
  std::vector<float> AnimTimeList;
  std::vector<float> AnimTimeDelayList;
  std::vector<Corvane::Tween::EaseType> AnimEaseList;

  KUIControl* BindControl() const override { return _BindControl.Get(); }
  void SetBindControl(KUIControl* control) override { _BindControl = control; }
  const std::string& ListenStateZoneName() const override { return _ListenStateZoneName; }
  void SetListenStateZoneName(std::string zoneName) override { _ListenStateZoneName = std::move(zoneName); }

 protected:
  template <class T>
  struct StateChange {
    bool thisFlag = false;  // It is meant for this listener.
    bool valid = false;     // And every list has an entry for the state: the rest is filled in.
    T data{};
    bool useAnim = false;
    float animTime = 0;
    float animTimeDelay = 0;
    Corvane::Tween::EaseType animEase{};
  };

  template <class T>
  StateChange<T> CheckStateChangedData(const KUIControl& control, const std::string& flagStateZoneName,
                                       int flagStateIndex, const std::vector<T>& dataList) const {
    if (!Obeys(control, flagStateZoneName)) return {};
    const std::size_t states = std::min(
        {dataList.size(), UseAnimList.size(), AnimTimeList.size(), AnimTimeDelayList.size(), AnimEaseList.size()});
    if (flagStateIndex < 0 || static_cast<std::size_t>(flagStateIndex) >= states) return {.thisFlag = true};
    return {.thisFlag = true,
            .valid = true,
            .data = dataList[flagStateIndex],
            .useAnim = UseAnimList[flagStateIndex],
            .animTime = AnimTimeList[flagStateIndex],
            .animTimeDelay = AnimTimeDelayList[flagStateIndex],
            .animEase = AnimEaseList[flagStateIndex]};
  }

  static void Report(const ChangeOverCallback& callback, bool applied) {
    if (callback) callback(applied);
  }

 private:
  engine::Ref<KUIControl> _BindControl;
  std::string _ListenStateZoneName;
};
