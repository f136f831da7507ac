/*
 * Shows the countdown that its caller drives through SetSecondsLeft. Both buttons call the
 * function given to Show.
 */
#include "screens/dialogs/video_panel.h"

#include <fmt/format.h>

void VideoPanel::OnCreate() {
  for (const auto& button : {SkipButton, CloseButton}) {
    // Runs a copy, so that the function may call Show and replace `leave_` while it is still
    // running.
    button->OnClick.Subscribe(*this, [this] { std::invoke(std::function(leave_)); });
  }
}

void VideoPanel::Show(std::function<void()> leave) {
  leave_ = std::move(leave);
  GetNode().SetActive(true);
}

void VideoPanel::SetSecondsLeft(int seconds) {
  CountdownText->SetText(seconds > 0 ? fmt::format("{} 秒", seconds) : "看完啦");
  NoteText->SetText(seconds > 0 ? "这里没有真的广告。\n喝口茶，倒计时结束就能领奖。"
                                : "这里没有真的广告。\n倒计时结束了，点下面领奖吧。");
  SkipButton->GetNode().SetActive(seconds > 0);
  CloseButton->GetNode().SetActive(seconds <= 0);
}
