/*
 * Lets the player edit a line in a dialog and hides the row while it is dragged.
 */
#include "levels/editor/talk_row.h"

#include "kit/dialogs/dialog_services.h"

using namespace engine;

void TalkRow::OnCreate() { EditButton->OnClick.Subscribe(*this, &TalkRow::AskForText); }

void TalkRow::SetDragged(bool dragged) {
  dragged_ = dragged;
  Group->SetAlpha(dragged ? 0 : 1);
}

void TalkRow::AskForText() {
  if (dragged_) return;
  // The answer may come after the row is gone, so the callback holds a reference it can test.
  const auto take = [self = Ref(this)](bool confirmed, std::string text) {
    if (!confirmed || !self) return;
    self->Item->SetText(std::move(text), self->Item->TalkType);
    self->OnTextChanged();
  };
  DialogServices::Instance().ShowInputField("输入对话内容", Item->Text, std::nullopt, MaxLength, take);
}
