/*
 * Creates the full-size layer that holds the panels, and lists each of them among the UI's
 * overlays. The navigation component is bound first, because each panel's MakeView is given one of
 * its fields to fill.
 */
#include "levels/browser/browser_panel.h"
#include "screens/awards/day_first_share_award_panel.h"
#include "screens/awards/root_award_panel.h"
#include "screens/awards/steam_tip.h"
#include "screens/collections/event_list.h"
#include "screens/collections/natural_gift_panel.h"
#include "screens/main/panel_navigation.h"
#include "screens/main/simulator_ui.h"

using namespace kit;

View PanelNavigation::MakeView(SimulatorUI& ui) {
  const View view = View().Named("Panels").Stretch().As(ui.navigation);
  PanelNavigation& panels = *ui.navigation;
  // OnCreate reads ui_, so the link must be set before it runs.
  panels.ui_ = ui;
  view.Holding(EventListUI::MakeView(panels.SetPanel_EventListUI),
               CustomEventPanelUI::MakeView(panels.SetPanel_CustomEventPanelUI),
               RootAwardPanelUI::MakeView(panels.SetPanel_RootAwardPanelUI),
               DayFirstShareAwardPanelUI::MakeView(panels.SetPanel_DayFirstShareAwardPanelUI, ui.settings.StoreUrl),
               ::NaturalGiftPanelUI::MakeView(panels.NaturalGiftPanelUI), ::SteamTip::MakeView(panels.SteamTip, ui));
  // This has to follow Holding, which gives the view its children; a panel added later would be
  // left out of the overlays.
  for (engine::Node* panel : view.GetNode().Children()) ui.overlays.emplace_back(panel);
  return view;
}
