/*
 * Holds the state index of each zone and passes changes on to the listeners. Both forms of
 * ChangeFlagState end in the one that takes an index, which stores it before Announce runs.
 * OnCreate sets the first states silently, and OnStart announces them. A callback may change a
 * state again while Announce is still looping, so the loop compares its index with the stored one
 * before each listener.
 */
#include "widgets/flag_states/kui_control.h"

#include <algorithm>

#include "engine/scene/node.h"

using namespace engine;

namespace {

int IndexOfState(const KUIControl::FlagStateZoneStruct& zone, std::string_view stateName) {
  const auto found = std::ranges::find(zone.States, stateName);
  return found == zone.States.end() ? KUIControl::NoState : static_cast<int>(found - zone.States.begin());
}

}  // namespace

bool KUIControl::ChangeFlagState(const std::string& zoneName, int index, const ChangeOverCallback& callback) {
  const int* current = RunningStateDic.Find(zoneName);
  // A zone with no stored index yet, such as one added after OnCreate, takes its first change
  // whatever the index.
  if (!FindZone(zoneName) || (current && *current == index)) return false;
  RunningStateDic[zoneName] = index;
  Announce(zoneName, index, callback);
  return true;
}

bool KUIControl::ChangeFlagState(const std::string& zoneName, std::string_view stateName,
                                 const ChangeOverCallback& callback) {
  const FlagStateZoneStruct* zone = FindZone(zoneName);
  const int index = zone ? IndexOfState(*zone, stateName) : NoState;
  // NoState has to be stopped here, since the other overload would store -1 like any index.
  return index != NoState && ChangeFlagState(zoneName, index, callback);
}

std::vector<std::string> KUIControl::GetZones() const {
  std::vector<std::string> names;
  for (const FlagStateZoneStruct& zone : FlagStateZoneStructs) names.push_back(zone.ZoneName);
  return names;
}

std::string KUIControl::GetFlagStateName(const std::string& zoneName) const {
  const FlagStateZoneStruct* zone = FindZone(zoneName);
  const int index = GetFlagStateIndex(zoneName);
  // The range is checked because ChangeFlagState accepts indices that have no entry in States.
  return zone && index >= 0 && index < std::ssize(zone->States) ? zone->States[index] : "";
}

int KUIControl::GetFlagStateIndex(const std::string& zoneName) const {
  const int* index = RunningStateDic.Find(zoneName);
  return index ? *index : NoState;
}

void KUIControl::OnCreate() {
  RunningStateDic.clear();
  for (const FlagStateZoneStruct& zone : FlagStateZoneStructs) {
    // A zone without the default state starts at NoState, and OnStart announces that -1 too.
    RunningStateDic[zone.ZoneName] = IndexOfState(zone, DEFAULT_STATE_NAME);
  }
}

void KUIControl::OnStart() {
  for (const auto& [zoneName, index] : RunningStateDic) Announce(zoneName, index, {});
}

const KUIControl::FlagStateZoneStruct* KUIControl::FindZone(const std::string& zoneName) const {
  const auto found = std::ranges::find(FlagStateZoneStructs, zoneName, &FlagStateZoneStruct::ZoneName);
  return found == FlagStateZoneStructs.end() ? nullptr : &*found;
}

void KUIControl::Announce(const std::string& zoneName, int index, const ChangeOverCallback& callback) {
  // A copy, since the callback may edit the list.
  for (const Ref<Component>& component : std::vector(ListenComponents)) {
    // The cast of a null pointer gives null, so this also covers components that are gone.
    auto* listener = dynamic_cast<IFlagStateListen*>(component.Get());
    if (!listener || !component->GetNode().IsActive()) continue;
    // Suppose a change to 1 leads the first listener's callback to set 2. The inner call tells
    // everyone 2, and without this test the outer loop would then put the later listeners back to
    // 1.
    if (GetFlagStateIndex(zoneName) == index) {
      listener->FlagStateChanged(*this, zoneName, index, callback);
    } else if (callback && listener->Obeys(*this, zoneName)) {
      callback(false);  // An earlier listener's report has led to a newer state, which this one already shows.
    }
  }
}
