/*
 * Lays out the talent and sound buttons at the top right of a node that fills the screen, and
 * gives the panel the two sprites its sound button changes between.
 */
#include "kit/controls/buttons.h"
#include "screens/collections/talent_badge.h"
#include "screens/main/simulator_ui.h"
#include "screens/main/top_panel.h"

using namespace kit;

View TopPanelUI::MakeView(SimulatorUI& ui) {
  // As fills ui.topPanel, so it has to come before the next line follows that reference.
  const View view = View().Named("TopPanel").Stretch().As(ui.topPanel);
  TopPanelUI& panel = *ui.topPanel;
  panel.Audio_On_Sprite = ThemeSprite("icon_sound_on");
  panel.Audio_Off_Sprite = ThemeSprite("icon_sound_off");
  return view.Holding(Row({.spacing = theme::SmallGap},
                          TalentBadge::OnDoor(BareIconButton("talent", panel.TopPanel_NaturalGiftButton, theme::Cream)),
                          BareIconButton("sound_on", panel.TopPanel_AudioButton, theme::Cream))
                          .Size({ScreenShell::TopPanelWidth, theme::BarHeight})
                          .Pin(engine::Align::TopRight));
}
