/*
 * Builds the side bar award dialog, hidden at first, and binds its controls to the component.
 */
#include "kit/controls/buttons.h"
#include "kit/controls/frames.h"
#include "screens/awards/root_award_panel.h"

using namespace engine;
using namespace kit;

View RootAwardPanelUI::MakeView(Ref<RootAwardPanelUI>& field) {
  const View box = Box("侧边栏奖励");
  const View dialog = Dialog(box).Named("RootAwardPanel").Hidden().As(field);
  // `As` has set `field` by now. The box is filled only after this, because its contents are bound
  // to the panel's own fields.
  RootAwardPanelUI& panel = *field;
  panel.AwardButtonImage_SideNavigate_Sprite = ThemeSprite(theme::PlainButton.sprite);
  panel.AwardButtonImage_GetAward_Sprite = ThemeSprite(theme::GoldButton.sprite);
  // The last control here is bound twice, as a button and as the image that belongs to it.
  box.Holding(Row({.align = Align::Center}, Art("diamond"), Label("", theme::Heading).As(panel.AwardCountText)),
              Label("今日已领取", theme::Note.Centered()).As(panel.GetedAwardTip).Hidden(),
              TextButton("前往侧边栏", panel.AwardButton).As(panel.AwardButtonImage), CloseCorner(panel.CloseButton));
  return dialog;
}
