/*
 * Lays out the award centre as one page: a poster, a card with four offers, a store link and the
 * player's diamond count. MakeView puts the panel component on a hidden view first, because the
 * helpers write their controls into its fields. The numbers and talents stay blank until Load
 * fills them.
 */
#include "engine/core/log.h"
#include "engine/ui/mask.h"
#include "kit/controls/buttons.h"
#include "kit/controls/frames.h"
#include "screens/awards/day_first_share_award_panel.h"
#include "screens/awards/gift_code_entry.h"
#include "screens/collections/talent_tile.h"
#include "ui_anim/text/rich_text.h"

using namespace engine;
using namespace kit;

namespace {

using Panel = DayFirstShareAwardPanelUI;

// Shared by the share and watch buttons, so that they are equally wide.
constexpr float ActionWidth = 200;
constexpr float PrizeWidth = 300;
constexpr float PrizeIconSize = 52;

// The family of the title picture, as a postcard.
View Poster() {
  constexpr float Height = 300, Frame = 10;
  // The photo is 280 high, the poster's 300 less a frame of 10 above and below.
  constexpr Vec2 PhotoSize{346, Height - 2 * Frame}, PictureSize{360, 640}, PictureOffset{0, 44}, LogoSize{285, 133};
  // The picture is larger than the photo, 360 by 640 against 346 by 280, so the mask cuts it to
  // that window and the offset chooses the part that shows.
  const View photo = Layers(Art("title").Size(PictureSize).Pin(Align::Center, PictureOffset)).With<Mask>();
  const View words = Column({.spacing = theme::SmallGap}, Art("logo").Size(LogoSize),
                            Label("七姑八姨在座，\n你能撑几轮？", theme::Heading.Centered()));
  // Stretching with an inset of 10 leaves the red backing visible as a border around the paper.
  return Layers(Row({.spacing = 0}, words.Grow(), photo.Size(PhotoSize)).Filled(theme::Paper).Stretch(Frame))
      .Backed("fill_small", theme::Red)
      .Height(Height);
}

// The icon and the text share a row, which makes that row the text's parent. UpdateShareArea hides
// the parent to take both away, so the text must stay a direct child.
View Diamonds(Ref<Text>& count, const theme::TextLook& look) {
  return Row({.spacing = theme::SmallGap}, Art("diamond").Size(Vec2(PrizeIconSize)), Label("", look).As(count));
}

// A talent to look at, not to press.
View Prize(Ref<SelectStateButton>& tile) {
  const View prize = TalentTile::MakeView(tile).Width(PrizeWidth);
  // MakeView has just filled `tile`, so this cannot move above it.
  tile->BoxImage->catchesPointer = false;
  return prize;
}

View ShareArea(Panel& panel) {
  // The talent, the diamonds and the notice sit side by side here, but UpdateShareArea leaves just
  // one of them active.
  return Row({},
             Column({.spacing = theme::SmallGap}, Label("", theme::Body.Bold()).As(panel.ShareTipText),
                    Row({}, Prize(panel.FirstShareAwardObj), Diamonds(panel.EveryShareAwardValueText, theme::Heading),
                        Label("今天的分享奖励已领取，\n明天再来吧。").As(panel.GetedEveryShareAwardText)))
                 .Grow(),
             TextButton("分享", panel.ShareButton, {.look = theme::RedButton, .icon = "share"}).Width(ActionWidth));
}

View AdCountArea(Panel& panel) {
  // AdPanel is the entire row, so hiding it removes the text and the talent together.
  return Row({}, Label("", theme::Body.Bold().OneLine()).As(panel.AdTipText).Grow(), Prize(panel.AdAwardObj))
      .As(panel.AdPanel);
}

View DiamondArea(Panel& panel) {
  // The ads left today, built apart so that it can stand between two fixed labels. The other
  // number in this area is the diamonds for one ad.
  const View left = Label("", theme::Note.Colored(theme::Red).Bold()).As(panel.LookAdGetDiamondNumbersText);
  return Row(
      {},
      Column({.spacing = 0},
             Row({.spacing = theme::SmallGap}, Label("看广告可获", theme::Body.Bold()),
                 Diamonds(panel.LookAdGetDiamondCountText, theme::Heading)),
             Row({.spacing = theme::SmallGap}, Label("今天还能看", theme::Note), left, Label("次", theme::Note)))
          .Grow(),
      TextButton("观看", panel.LookAdGetDiamondButton, {.look = theme::GoldButton, .icon = "ad"}).Width(ActionWidth));
}

View StoreLink(Panel& panel, const std::string& storeUrl) {
  // As tall as a touch target, since the link in this small text has to be tapped.
  const View line = View().As(panel.JumpLinkRichText).Height(theme::TouchSize);
  auto& text = *panel.JumpLinkRichText;
  Dress(text, theme::Note.Centered());
  text.DefaultHrefColor = "#" + theme::Red.ToHex();
  // A link needs a target, even when it can only say that there is no page.
  text.SetText(fmt::format("喜欢这个游戏？<a href={}>去商店页面看看</a>", storeUrl.empty() ? "none" : storeUrl));
  return line;
}

}  // namespace

View DayFirstShareAwardPanelUI::MakeView(Ref<Panel>& field, const std::string& storeUrl) {
  const View view = View().Named("AwardCentre").Stretch().Hidden().As(field);
  Panel& panel = *field;
  // The dividers are kept in the panel's fields, because one has to disappear along with its area:
  // SplitObj_Ad goes when no ad milestone is left.
  const View offers =
      Card({.padding = theme::CardPadding, .spacing = theme::Margin})
          .Holding(ShareArea(panel), Divider().As(panel.SplitObj_Ad), AdCountArea(panel),
                   Divider().As(panel.SplitObj_LookAdGetDiamond), DiamondArea(panel),
                   Divider().As(panel.SplitObj_RedemptionCode), GiftCodeEntry::MakeView(panel.RedemptionCodePanel));
  // Only the poster is the SharePanel, so a shared picture shows neither the offers nor the
  // player's diamonds.
  return view.Holding(Page("奖励中心", panel.BackButton,
                           Column({.padding = theme::Margin, .spacing = theme::Margin}, Poster().As(panel.SharePanel),
                                  offers, StoreLink(panel, storeUrl)),
                           Diamonds(panel.CurrentDiamondCountText, theme::Heading.Colored(theme::Cream))));
}
