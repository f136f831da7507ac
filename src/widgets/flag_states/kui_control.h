#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

class KUIControl;

// Learns from each listener of a zone, perhaps frames later, whether it carried out a change of state. May be empty.
using ChangeOverCallback = std::function<void(bool applied)>;

// A component that obeys one zone of one control. It hears of every zone of each control that lists it.
class IFlagStateListen {
 public:
  virtual KUIControl* BindControl() const = 0;
  virtual void SetBindControl(KUIControl* control) = 0;
  virtual const std::string& ListenStateZoneName() const = 0;
  virtual void SetListenStateZoneName(std::string zoneName) = 0;

  bool Obeys(const KUIControl& control, const std::string& zoneName) const {
    return !ListenStateZoneName().empty() && BindControl() == &control && ListenStateZoneName() == zoneName;
  }

  virtual void FlagStateChanged(KUIControl& control, const std::string& flagStateZoneName, int flagStateIndex,
                                const ChangeOverCallback& callback) = 0;

 protected:
  ~IFlagStateListen() = default;
};

// Gives a piece of UI named zones, each of which is in one of its states: a zone "Fold" that is "Default" or "Open".
// The listeners decide what a state looks like. They are told the first states when the control starts.
class KUIControl : public engine::Component {
 public:
  struct FlagStateZoneStruct {
    std::string ZoneName;
    std::vector<std::string> States;
  };

  static constexpr std::string_view DEFAULT_STATE_NAME = "Default";  // Where a zone begins, if it has such a state.
  static constexpr int NoState = -1;

  std::vector<FlagStateZoneStruct> FlagStateZoneStructs;
  // Those that are gone, switched off or no listeners are passed over, and do not catch up later.
  std::vector<engine::Ref<engine::Component>> ListenComponents;

  // False, with nobody told, for an unknown zone or state name and for the state that the zone is in. Any other index
  // is taken: it is for the listeners to refuse it.
  bool ChangeFlagState(const std::string& zoneName, int index, const ChangeOverCallback& callback = {});
  bool ChangeFlagState(const std::string& zoneName, std::string_view stateName,
                       const ChangeOverCallback& callback = {});

  std::vector<std::string> GetZones() const;
  std::string GetFlagStateName(const std::string& zoneName) const;  // Empty when the state has no name.
  int GetFlagStateIndex(const std::string& zoneName) const;

 protected:
  void OnCreate() override;
  void OnStart() override;

  engine::OrderedMap<std::string, int> RunningStateDic;

 private:
  const FlagStateZoneStruct* FindZone(const std::string& zoneName) const;
  void Announce(const std::string& zoneName, int index, const ChangeOverCallback& callback);
};
