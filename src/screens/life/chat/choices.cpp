#include "screens/life/chat/choices.h"

#include "data/loading/ab_loader.h"
#include "engine/templates/object_template.h"
#include "kit/sound/sound_manager.h"
#include "screens/main/simulator_ui.h"
#include "sim/data_controller.h"
#include "sim/life_course.h"
#include "widgets/behaviours/wait_time_destroy.h"

using namespace engine;

namespace Choices {
namespace {

void PlayClick() { SoundManager::Instance()->PlayOnShot("click1"); }

// The life carries the talents that the choice asks for from here on, and the button opens.
void Unlock(AskItemUI& button) {
  if (button.Transfer->GameState != ITransfer::GameStateType::Play) return;
  LiftRequirement(*button.Ask, *button.Transfer);
  button.SetLookedAd();
}

void AskToUnlock(AskItemUI& button, bool selfCustomEvent) {
  PlayClick();
  if (!button.IsLocked()) return;
  SimulatorUI& ui = SimulatorUI::Instance();
  if (selfCustomEvent) {
    ui.ShowTip("创建者的自建关卡忽略天赋要求");
    Unlock(button);
  } else if (DataController::Instance().FileData().GameCount == 0) {
    ui.ShowGetAward("提示!",
                    "特殊选项需要携带特定天赋\r\n天赋通过成就解锁\r\n看广告可以试用天赋\r\n（初次游玩不可试用）",
                    nullptr, false);
  } else {
    const auto reward = [locked = Ref<AskItemUI>(button)](int result) {
      if (result == AdWatched && locked) Unlock(*locked);
    };
    ui.LookAd(AdPosition::TryLockedChoice, reward, false);
  }
}

void PlaySound(const std::string& name) {
  if (name.empty()) return;
  const auto clip = ABLoader::Instance().GetAsset<AudioClip>("Sounds/" + name, AssetBundleType::EnemyAnim);
  if (clip) SoundManager::Instance()->PlayOnShot(clip);
}

void PlayEffect(const std::string& name) {
  if (name.empty()) return;
  const auto effect = ABLoader::Instance().GetAsset<ObjectTemplate>("Effects/" + name, AssetBundleType::EnemyAnim);
  if (!effect) return;
  constexpr float Seconds = 5;
  Node& node = effect->Instantiate(SimulatorUI::Instance().TopPanelObj.Get());
  node.SetLocalScale(Vec3(1));
  node.Add<WaitTimeDestroy>().time = Seconds;
}

}  // namespace

void Offer(AskItemUI& button, const EventData::Ask& choice, bool selfCustomEvent, std::function<void()> onChosen) {
  button.Set(choice, SimulatorUI::Instance().transfer);
  button.OnClick.Subscribe([onChosen = std::move(onChosen)](AskItemUI& clicked) {
    if (clicked.IsLocked() || clicked.Ask->AskSoundName.empty()) PlayClick();
    if (!clicked.IsLocked()) onChosen();
  });
  button.OnClickAdUnlock.Subscribe([selfCustomEvent](AskItemUI& clicked) { AskToUnlock(clicked, selfCustomEvent); });
}

void Take(const EventData::Ask& choice) {
  TakeChoice(choice, *SimulatorUI::Instance().transfer, DataController::Instance().FileData());
  PlaySound(choice.AskSoundName);
  PlayEffect(choice.AskEffectName);
}

}  // namespace Choices
