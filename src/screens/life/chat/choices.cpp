/*
 * Ties the buttons to the running life. Offer wires a button: a click on an open one goes to
 * `onChosen`, and an unlock request goes to AskToUnlock, which opens the choice at once, explains
 * the rule or goes through the ad gate. Unlocking does not choose; that takes another click. Take
 * then applies the choice that was made.
 */
#include "screens/life/chat/choices.h"

#include "data/loading/ab_loader.h"
#include "engine/templates/object_template.h"
#include "kit/dialogs/dialog_services.h"
#include "kit/sound/sound_manager.h"
#include "screens/awards/award_box.h"
#include "screens/dialogs/ad_gate.h"
#include "screens/shell/screen_shell.h"
#include "sim/data_controller.h"
#include "sim/life_course.h"
#include "widgets/behaviours/wait_time_destroy.h"

using namespace engine;

namespace Choices {
namespace {

void PlayClick() { SoundManager::Instance()->PlayOnShot("click1"); }

// The life carries the talents that the choice asks for from here on, and the button opens.
void Unlock(AskItemUI& button) {
  // The ad's answer may come late, when the life is no longer in play; then nothing is changed.
  if (button.Transfer->GameState != ITransfer::GameStateType::Play) return;
  LiftRequirement(*button.Ask, *button.Transfer);
  button.SetLookedAd();
}

void AskToUnlock(ScreenShell& shell, AskItemUI& button, bool selfCustomEvent) {
  PlayClick();
  if (!button.IsLocked()) return;
  if (selfCustomEvent) {
    shell.dialogs->ShowTip("创建者的自建关卡忽略天赋要求");
    // Before the first game is counted there is no trial, just an explanation of how talents are
    // earned.
    Unlock(button);
  } else if (DataController::Instance().FileData().GameCount == 0) {
    shell.awardBox->Show("提示!",
                         "特殊选项需要携带特定天赋\r\n天赋通过成就解锁\r\n看广告可以试用天赋\r\n（初次游玩不可试用）",
                         nullptr, false);
  } else {
    const auto reward = [locked = Ref<AskItemUI>(button)](int result) {
      // The button may be gone by the time the ad ends, hence the check on the reference. A failed
      // payment arrives here as another result and leaves the choice locked.
      if (result == AdWatched && locked) Unlock(*locked);
    };
    shell.adGate->LookAd(AdPosition::TryLockedChoice, reward, false);
  }
}

void PlaySound(const std::string& name) {
  // A choice without a sound, or with one that is not found, plays nothing.
  if (name.empty()) return;
  const auto clip = ABLoader::Instance().GetAsset<AudioClip>("Sounds/" + name, AssetBundleType::EnemyAnim);
  if (clip) SoundManager::Instance()->PlayOnShot(clip);
}

void PlayEffect(const ScreenShell& shell, const std::string& name) {
  if (name.empty()) return;
  const auto effect = ABLoader::Instance().GetAsset<ObjectTemplate>("Effects/" + name, AssetBundleType::EnemyAnim);
  if (!effect) return;
  constexpr float Seconds = 5;
  Node& node = effect->Instantiate(shell.TopPanelObj.Get());
  node.SetLocalScale(Vec3(1));
  // The effect hangs on the top panel and not on the button, and gets its own timer of five
  // seconds.
  node.Add<WaitTimeDestroy>().time = Seconds;
}

}  // namespace

void Offer(ScreenShell& shell, AskItemUI& button, const EventData::Ask& choice, bool selfCustomEvent,
           std::function<void()> onChosen) {
  button.Set(choice, shell.transfer);
  button.OnClick.Subscribe([onChosen = std::move(onChosen)](AskItemUI& clicked) {
    // An open choice with a sound of its own is silent here, because Take plays that sound.
    if (clicked.IsLocked() || clicked.Ask->AskSoundName.empty()) PlayClick();
    if (!clicked.IsLocked()) onChosen();
  });
  button.OnClickAdUnlock.Subscribe(
      [shell = Ref(shell), selfCustomEvent](AskItemUI& clicked) { AskToUnlock(*shell, clicked, selfCustomEvent); });
}

void Take(ScreenShell& shell, const EventData::Ask& choice) {
  TakeChoice(choice, *shell.transfer, DataController::Instance().FileData());
  PlaySound(choice.AskSoundName);
  PlayEffect(shell, choice.AskEffectName);
}

}  // namespace Choices
