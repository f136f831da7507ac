/*
 * Builds the hidden console and the way into it. The panel sits on the card, while the knock sits
 * on the shell's node and holds references to the card and to a button laid over the logo.
 */
#include "kit/controls/buttons.h"
#include "kit/controls/fields.h"
#include "kit/controls/frames.h"
#include "screens/debug/debug_knock.h"
#include "screens/debug/debug_panel.h"
#include "screens/shell/screen_shell.h"

using namespace engine;
using namespace kit;

View DebugPanelUI::MakeView(ScreenShell& shell) {
  constexpr Vec2 Size{640, 620};
  const View view =
      Card({.padding = theme::CardPadding}).Named("DebugPanel").Blocking().Size(Size).Pin(Align::Center).Hidden();
  DebugPanelUI& panel = view.Component<DebugPanelUI>();

  // Not on the card, which is still hidden when the knock has to be heard.
  DebugKnock& knock = shell.GetNode().Add<DebugKnock>();
  view.As(knock.DebugPanel);
  View().Named("DebugButton").Blocking().Stretch().As(knock.DebugButton).Into(*shell.StartPanelObj->FindChild("Logo"));

  const View grip = Row({}, Icon("drag", theme::Tea), Label("调试台", theme::Heading).Grow(),
                        BareIconButton("close", panel.CloseButton, theme::Tea));
  // The template lies in the same column that receives its copies.
  const View lines = Column({.spacing = theme::SmallGap}, Label("", theme::Note).As(panel.TextTemplate).Template());
  // The title row is bound as a grip, so dragging it moves the whole card.
  return view.Holding(grip.Blocking().As(panel.DragPanels.emplace_back()), Divider(),
                      Scroller(lines.As(panel.Content)).GrowDown(),
                      Row({}, TextButton("清空日志", panel.ClearButton).Grow(),
                          TextButton("重置存档", panel.RemoveFileDataButton, {.look = theme::RedButton}).Grow()));
}
