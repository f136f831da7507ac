/*
 * Spends one stored flower per press on the relative's gauge, or offers an ad when none can be
 * spent. Show must come before SetOffered: it activates the node, without which SetOffered does
 * nothing, and binds the portrait that a press throws the flower at. The count is kept in the
 * player's file data, so the labels are read from there again after a flower is used.
 */
#include "screens/life/stage/red_flower.h"

#include <fmt/format.h>

#include "screens/dialogs/ad_gate.h"
#include "screens/life/stage/relative_template.h"
#include "screens/shell/screen_shell.h"
#include "sim/data_controller.h"
#include "ui_anim/tween/shortcuts.h"

using namespace engine;
using Corvane::Tween::Custom::TweenerGraphicExtend::DoAlpha;

namespace {

int FlowersLeft() { return DataController::Instance().FileData().RedFlowerCount; }

}  // namespace

void RedFlowerUI::OnCreate() { RedFlowerButton->OnClick.Subscribe(*this, &RedFlowerUI::OnClick); }

void RedFlowerUI::Hide() {
  GetNode().SetActive(false);
  StopFade();
  Group->SetAlpha(0);
  SetClickable(false);
}

void RedFlowerUI::Show(RelativeTemplateUI& portrait, std::string label, int fixValue) {
  portrait_ = portrait;
  fixValue_ = fixValue;
  GetNode().SetActive(true);
  RedFlowerTipText->SetText(std::move(label));
  UpdateCount();
  UpdateRedFlowerAd();
}

void RedFlowerUI::SetOffered(bool offered) {
  constexpr float FadeSeconds = 0.5F;
  if (!GetNode().IsActive() || DataController::Instance().FileData().GameCount <= 0) return;
  SetClickable(offered);
  // The running fade has to stop first, or two tweens would write the same alpha.
  StopFade();
  fade_ = DoAlpha(*Group, offered ? 0 : 1, offered ? 1 : 0, FadeSeconds).Share();
}

void RedFlowerUI::SetClickable(bool clickable) {
  Group->SetInteractable(clickable);
  Group->catchesPointer = clickable;
}

void RedFlowerUI::StopFade() {
  // fade_ is emptied before the close, so a second call finds nothing left to stop.
  if (const auto fade = std::exchange(fade_, nullptr)) fade->Close();
}

void RedFlowerUI::OnClick() {
  if (shell_->transfer->GameState != ITransfer::GameStateType::Play) return;
  if (DataController::Instance().UseRedFlower(1)) return UseRedFlower();

  // The ad ends later, when this button may be gone, so the callback holds a Ref and tests it. The
  // flower is credited either way.
  const auto reward = [button = Ref<RedFlowerUI>(this)](int result) {
    if (result != AdWatched) return;
    DataController::Instance().GetRedFlower(1);
    if (button) button->UpdateCount();
  };
  shell_->adGate->LookAd(AdPosition::RedFlower, reward, false);
}

void RedFlowerUI::UseRedFlower() {
  UpdateCount();
  portrait_->RedFlowerFixProperty(fixValue_, *RedFlowerIconImage);
  UpdateRedFlowerAd();
}

void RedFlowerUI::UpdateCount() { RedFlowerCountText->SetText(fmt::format("X{}", FlowersLeft())); }

void RedFlowerUI::UpdateRedFlowerAd() { RedFlowerAdTipObj->SetActive(FlowersLeft() <= 0); }
