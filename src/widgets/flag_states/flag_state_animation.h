#pragma once

#include <vector>

#include "engine/animation/clip_player.h"
#include "widgets/flag_states/flag_state_listen_base.h"

// Plays the clip of the zone's state, and reports as soon as it has begun. It takes over the clip player on its node,
// dropping the clips that were there, and reads none of the tween lists.
class FlagState_Animation : public FlagStateListenBase {
 public:
  std::vector<engine::ClipPtr> StateDataList;  // Null for a state without a clip.

  // Unlike the tween listeners, it also answers false to a control that it does not obey, if the zone has its name.
  void FlagStateChanged(KUIControl& control, const std::string& flagStateZoneName, int flagStateIndex,
                        const ChangeOverCallback& callback) override;

 private:
  void OnCreate() override;
  bool Play(int state);

  engine::Ref<engine::ClipPlayer> SelfAnim;
};
