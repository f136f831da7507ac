/*
 * Builds the three award pop-ups, hidden, under one stretched node. EmptyPopUp makes each dialog,
 * and Furnish adds the parts they share around a middle that comes from Name or TalentPlate. The
 * texts that depend on the subject stay empty until Load.
 */
#include "kit/chat/balanced_label.h"
#include "kit/controls/buttons.h"
#include "kit/controls/frames.h"
#include "screens/awards/award_pop_ups.h"
#include "screens/shell/screen_shell.h"

using namespace engine;
using namespace kit;

namespace {

View Subject(View name) {
  return Row({.spacing = theme::SmallGap, .align = Align::Center}, Art("sparkle"), name, Art("sparkle"));
}

// The label starts empty and is stored in `text`, where the pop-up's Load writes the name.
View Name(Ref<Text>& text) { return Subject(Label("", theme::Display.Literal().OneLine()).As(text)); }

// Only to be looked at: a tap goes through it.
View TalentPlate(Ref<SelectStateButton>& plate) {
  constexpr Vec2 Size{380, 104};
  const View view = SelectButton("", plate).Size(Size);
  Dress(*plate->SelfText, theme::Title.Colored(theme::Ink).OneLine());
  // Otherwise a tap on the plate would not reach the dialog behind it, which is what closes the
  // pop-up.
  view.Component<AlphaGroup>().catchesPointer = false;
  return Subject(view);
}

View HowToClose() {
  return Row({.padding = {theme::Margin, 2}}, Label("点击空白处继续", theme::Note.Colored(theme::Cream)))
      .Backed("pill", theme::Backdrop)
      .FitSize();
}

// The share button and the hint lie below the box, so that they are not in the picture.
void Furnish(ScreenShell& shell, AwardPopUpUI& popUp, View dialog, std::string title, View subject) {
  // The negative edges let the shared area reach past the box on every side, by 20 to 72 units.
  constexpr Edges PictureReach{-32, -72, -32, -20};  // Takes in the ribbon.
  constexpr float ShareWidth = 320;
  const View praise = BalancedLabel(theme::Body.Centered(), theme::DialogWidth - theme::DialogPadding.Total().x);
  const View box = Box(std::move(title))
                       .Holding(subject, Row({.align = Align::Center}, praise.As(popUp.SpecialTipText)),
                                View().As(popUp.ShareRect).Stretch(PictureReach));
  // Relies on the dialog having a child named "Box", to which the box, the share button and the
  // hint are added.
  View(*dialog.GetNode().FindChild("Box"))
      .Holding(box,
               TextButton("晒一晒", popUp.ShareButton, {.look = theme::GoldButton, .icon = "share"}).Width(ShareWidth),
               HowToClose());

  // The whole dialog is the CloseRect button, so a tap that no control on it takes closes the
  // pop-up.
  dialog.As(popUp.Animator).As(popUp.CloseRect).As(shell.overlays.emplace_back()).With<ClickButtonPlayOnShotSound>();
  // White for both states, so that the full dialog does not change colour under the pointer.
  popUp.CloseRect->SetTints({.hovered = Color::White(), .pressed = Color::White()});
  shell.ButtonShareRectDatas.push_back({popUp.ShareButton, popUp.ShareRect});
}

View EmptyPopUp() {
  return Dialog(Column({.spacing = theme::LargeGap}).Width(theme::DialogWidth).FitHeight()).Hidden();
}

}  // namespace

View AwardPopUps::MakeView(ScreenShell& shell) {
  const View view = View().Named("AwardPopUps").Stretch().As(shell.awardPopUps);
  AwardPopUps& all = *shell.awardPopUps;
  all.shell_ = shell;
  // All three components must exist before Furnish is called, since its arguments already write
  // into their fields.
  const View ending = EmptyPopUp().As(all.specialResult);
  const View talent = EmptyPopUp().As(all.specialNaturalGift);
  const View allPass = EmptyPopUp().As(all.allEventPass);
  Furnish(shell, *all.specialResult, ending, "达成特殊结局", Name(all.specialResult->ResultNameText));
  Furnish(shell, *all.specialNaturalGift, talent, "获得稀有天赋",
          TalentPlate(all.specialNaturalGift->NaturalGiftButton));
  Furnish(shell, *all.allEventPass, allPass, "话题全部聊透", Name(all.allEventPass->ResultNameText));
  return view.Holding(ending, talent, allPass);
}
