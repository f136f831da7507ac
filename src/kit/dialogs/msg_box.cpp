/*
 * Keeps the two actions of a yes/no box; Ask wraps a single callback into both, and Load stores
 * them and replays the entrance.
 */
#include "kit/dialogs/msg_box.h"

void MsgBoxUI::Load(Action onClickYes, Action onClickNo) {
  OnClickYes = std::move(onClickYes);
  OnClickNo = std::move(onClickNo);
  if (ShowAnim) ShowAnim->SetTrigger("Show");
}

void MsgBoxUI::Ask(std::function<void(bool)> onAnswer) {
  const auto answer = [this, onAnswer = std::move(onAnswer)](bool yes) {
    // Hidden before the callback runs, so that a callback which asks again leaves the box open.
    GetNode().SetActive(false);
    if (onAnswer) onAnswer(yes);
  };
  GetNode().SetActive(true);
  Load([answer] { answer(true); }, [answer] { answer(false); });
}

void MsgBoxUI::OnCreate() {
  // By copy, since an action may load the box anew.
  const auto run = [](Action action) {
    if (action) action();
  };
  if (YesButton) YesButton->OnClick.Subscribe(*this, [this, run] { run(OnClickYes); });
  if (NoButton) NoButton->OnClick.Subscribe(*this, [this, run] { run(OnClickNo); });
}
