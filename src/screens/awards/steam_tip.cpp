/*
 * Decides when the notice may be closed. Load allows it at once if the save has SteamTipped set,
 * and otherwise starts a countdown that keeps the close button disabled until it ends.
 */
#include "screens/awards/steam_tip.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "screens/awards/store_page.h"
#include "screens/shell/screen_shell.h"
#include "sim/data_controller.h"

using namespace engine;

void SteamTip::OnCreate() {
  CloseRect->OnClick.Subscribe(*this, [this] { OnClose(*this); });
  JumpButton->OnClick.Subscribe(*this, [this] { OpenStorePage(*shell_, shell_->settings.StoreUrl); });
}

void SteamTip::Load() {
  if (DataController::Instance().FileData().SteamTipped) return AllowClosing();
  StartJob("CountDown", CountDown());
}

Job SteamTip::CountDown() {
  CloseRect->SetInteractable(false);
  // Rounding up makes 2.4 seconds read as 3 and the last fraction as 1, so 0 is never displayed. A
  // WaitTime of 0 skips the loop and allows closing at once.
  for (auto left = static_cast<float>(WaitTime); left > 0; left -= Time::Delta()) {
    TimeText->SetText(fmt::format("等待{:.0f}秒", std::ceil(left)));
    LogInfo("{}", TimeText->GetText());
    co_await NextFrame();
  }
  AllowClosing();
}

void SteamTip::AllowClosing() {
  TimeText->SetText("");
  CloseRect->SetInteractable(true);
}
