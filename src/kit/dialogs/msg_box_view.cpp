/*
 * Builds the hidden question dialog. The MsgBoxUI goes onto the dialog first, since the buttons
 * and the entrance animation are then stored in fields of that component.
 */
#include "kit/controls/buttons.h"
#include "kit/controls/frames.h"
#include "kit/dialogs/msg_box.h"

namespace kit {

View QuestionBox(const Question& question, engine::Ref<MsgBoxUI>& box) {
  const View body = Box(question.title);
  const View dialog = Dialog(body).Hidden().As(box);
  body.Holding(Label(question.text, theme::Body.Centered()),
               Row({}, TextButton(question.no, box->NoButton).Grow(),
                   TextButton(question.yes, box->YesButton, {.look = theme::RedButton}).Grow()));
  return dialog.As(box->ShowAnim);
}

}  // namespace kit
