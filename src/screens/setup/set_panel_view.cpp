/*
 * Builds the set panel as a column under the top bar: the picture room, the banner, the two
 * pickers and the start row. The panel itself is made first, because the helpers store their
 * buttons and nodes in its fields, which its own code later listens to, shows and hides. The
 * question box is built apart and joins the shell's overlays.
 */
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/mask.h"
#include "kit/controls/buttons.h"
#include "kit/controls/frames.h"
#include "screens/setup/character_picker.h"
#include "screens/setup/set_panel.h"
#include "screens/setup/talent_picker.h"
#include "screens/shell/screen_shell.h"

using namespace engine;
using namespace kit;

namespace {

constexpr float SectionGap = 12;

View Bar(SetPanelUI& panel) {
  // An empty view of this width ends the bar and keeps its buttons out from under the top panel's.
  constexpr float TopPanelRoom = ScreenShell::TopPanelWidth - theme::Margin - theme::SmallGap;
  const View title = Label("回家过年", theme::Title.Aligned(Align::Left).OneLine());
  // The star button is built hidden rather than left out, so its field is still filled for those
  // who listen to it.
  return TopBar().Holding(BareIconButton("back", panel.SetPanel_EventReturnButton, theme::Cream),
                          Row({.padding = {theme::SmallGap, 0}}, title).Grow(),
                          BareIconButton("star", panel.SetPanel_RootAwardButton, theme::Cream).Hidden(),
                          TextButton("奖励", panel.SetPanel_DayFirstShareAwardButton,
                                     {.look = theme::GoldButton, .icon = "gift", .height = theme::TouchSize}),
                          BareIconButton("notice", panel.SetPanel_MsgButton, theme::Cream), View().Width(TopPanelRoom));
}

// It shrinks with the room above the cards.
View Logo() {
  constexpr float Height = 170;
  const View logo = View().Backed("logo");
  logo.Component<Image>().SetKeepsAspect(true);
  // A minimum of 0 lets the layout squeeze the logo below its preferred 170.
  logo.Component<LayoutElement>().SetHeight({.min = 0, .preferred = Height});
  return logo;
}

// The living room takes the height that the offer and the window leave, and runs on behind the first card.
View Room(SetPanelUI& panel) {
  constexpr float TableTop = 370, Overlap = 100;
  const View picture = Layers(Art("stage").DockTop(), Art("table").DockTop(TableTop)).With<Mask>();
  // The negative insets push the picture outwards: a margin on each side, which undoes the body's
  // padding, and 100 at the bottom.
  return Column({.padding = {0, theme::Gap, 0, 0}}, picture.Stretch({-theme::Margin, 0, -theme::Margin, -Overlap}),
                Logo().As(panel.LogoObj))
      .GrowDown();
}

View Banner(SetPanelUI& panel) {
  constexpr float Height = 52;
  // Empty until a fixed set-up writes the name of its event or level.
  const View title = Label("", theme::Heading.Centered().Colored(theme::Cream).Literal().OneLine());
  return Row({.padding = {theme::Margin, 0}, .spacing = theme::SmallGap, .align = Align::Center},
             Icon("challenge", theme::Gold), title.As(panel.SetPanel_EventTitleText))
      .Backed("fill_large", theme::Tea)
      .Height(Height)
      .As(panel.EventTitleObj);
}

View StartRow(SetPanelUI& panel) {
  constexpr float Height = 96;
  return Row({.spacing = SectionGap},
             TextButton("挑战", panel.SetPanel_EventListButton, {.icon = "challenge", .height = Height}),
             TextButton("开始过年", panel.SetPanel_StartGameButton,
                        {.look = theme::RedButton, .height = Height, .text = theme::Title})
                 .Grow(),
             TextButton("自制", panel.SetPanel_SelfSelectButton, {.icon = "pencil", .height = Height}));
}

}  // namespace

View SetPanelUI::MakeView(ScreenShell& shell, Ref<SetPanelUI>& field) {
  // As fills the field, so it must come before the field is dereferenced.
  const View view = Paper().Named("SetPanel").As(field);
  SetPanelUI& panel = *field;
  panel.shell_ = shell;
  // The button's field and click belong to this panel, but the character picker's view is handed
  // it to place.
  const View randomButton = IconButton("dice", panel.SetPanel_RandomButton, theme::GoldButton);
  const View body = Column({.padding = {theme::Margin, 0, theme::Margin, theme::Gap}, .spacing = SectionGap},
                           Room(panel), Banner(panel), CharacterPicker::MakeView(panel.character, randomButton),
                           TalentPicker::MakeView(panel.talents, shell), StartRow(panel));
  return view.Holding(body.Stretch({0, theme::BarHeight, 0, 0}), Bar(panel).DockTop());
}

View SetPanelUI::MakeNoTalentBox(ScreenShell& shell, SetPanelUI& panel) {
  // The box is stored twice: in the panel's field, through which the start button asks, and in a
  // new entry of the overlays, which the start panel hides.
  return QuestionBox({.title = "空手上桌？",
                      .text = "你还一个天赋都没带。\n亲戚们可都是有备而来的。",
                      .yes = "就这样开始",
                      .no = "回去挑挑"},
                     panel.NoSelectNaturalGiftTipUI)
      .As(shell.overlays.emplace_back());
}
