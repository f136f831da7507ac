/*
 * Matches a zone's state index to a clip and reports at once whether it could be played. Play
 * depends on OnCreate, which finds the clip player and loads it with the clips that are later
 * started by name.
 */
#include "widgets/flag_states/flag_state_animation.h"

#include "engine/scene/node.h"

using namespace engine;

void FlagState_Animation::FlagStateChanged(KUIControl& control, const std::string& flagStateZoneName,
                                           int flagStateIndex, const ChangeOverCallback& callback) {
  if (ListenStateZoneName() != flagStateZoneName) return;
  Report(callback, Obeys(control, flagStateZoneName) && Play(flagStateIndex));
}

void FlagState_Animation::OnCreate() {
  SelfAnim = GetNode().Get<ClipPlayer>();
  if (!SelfAnim) return;
  SelfAnim->RemoveAllClips();
  for (const ClipPtr& clip : StateDataList) SelfAnim->AddClip(clip);
}

bool FlagState_Animation::Play(int state) {
  if (!SelfAnim || state < 0 || state >= std::ssize(StateDataList)) return false;
  return StateDataList[state] && SelfAnim->Play(StateDataList[state]->Name());
}
