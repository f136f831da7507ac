/*
 * Builds the hidden dialog that asks for diamonds or an ad, and lists it among the shell's
 * overlays.
 */
#include "kit/controls/buttons.h"
#include "kit/controls/frames.h"
#include "screens/dialogs/ad_gate.h"
#include "screens/shell/screen_shell.h"

using namespace engine;
using namespace kit;

View AdGate::MakeView(ScreenShell& shell) {
  const View box = Box("钻石还是广告");
  const View dialog = Dialog(box).Named("AdGate").Hidden().As(shell.adGate).As(shell.overlays.emplace_back());
  AdGate& gate = *shell.adGate;
  // Has to be set before the first request, which reaches the mask and the tips through it.
  gate.shell_ = shell;
  MsgBoxUI& buttons = dialog.As(gate.LookAdUseDiamonTipUI).Component<MsgBoxUI>();

  Ref<Button> backOut;
  box.Holding(Label("", theme::Body.Centered()).As(gate.PriceText),
              Row({}, TextButton("看广告", buttons.NoButton, {.icon = "ad"}).Grow(),
                  TextButton("用钻石", buttons.YesButton, {.look = theme::GoldButton})),
              CloseCorner(backOut));
  // Just hides the dialog: it answers neither yes nor no, so nothing is paid and no ad starts.
  backOut->OnClick.Wire(gate, [node = Ref(gate.GetNode())] { node->SetActive(false); });
  return dialog.As(buttons.ShowAnim);
}
