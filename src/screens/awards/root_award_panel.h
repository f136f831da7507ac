#pragma once

#include "kit/controls/closable_panel.h"
#include "kit/look/view.h"

// The award for coming in through a platform's side bar. This platform has none, so whatever happens to the panel, it
// asks to be closed.
class RootAwardPanelUI : public ClosablePanel<RootAwardPanelUI> {
 public:
  static kit::View MakeView(engine::Ref<RootAwardPanelUI>& panel);

  engine::Ref<engine::Button> AwardButton;
  engine::Ref<engine::Node> GetedAwardTip;
  engine::Ref<engine::Text> AwardCountText;
  engine::Ref<engine::Image> AwardButtonImage;
  engine::SpritePtr AwardButtonImage_SideNavigate_Sprite;
  engine::SpritePtr AwardButtonImage_GetAward_Sprite;

  void Load() { Close(); }
  void Instance_OnDY_SideBarEnter() { Close(); }
};
