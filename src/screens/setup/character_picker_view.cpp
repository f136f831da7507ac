/*
 * Builds the character card, with the avatar on the left and the identity row, the sex row and a
 * note in a column beside it, and fills the references that CharacterPicker works with.
 */
#include "kit/controls/buttons.h"
#include "screens/setup/character_picker.h"

using namespace engine;
using namespace kit;

namespace {

constexpr float AvatarSize = 160;

View IdentityRow(CharacterPicker& picker) {
  return Row({}, IconButton("left", picker.SetPanel_IdentityLeftButton),
             Label("", theme::Title.Colored(theme::DarkRed).OneLine()).As(picker.SetPanel_IdentityText).Grow(),
             IconButton("right", picker.SetPanel_IdentityRightButton))
      .Height(theme::TouchSize)
      .As(picker.SetPanel_IdentityContent);
}

View SexButton(std::string caption, Ref<SelectStateButton>& button, std::string_view icon) {
  return SelectButton(std::move(caption), button, icon).Height(theme::TouchSize).Grow();
}

// The random button sits inside the sex content, so ShowControls(false) hides it along with the
// two sex buttons.
View SexRow(CharacterPicker& picker, View randomButton) {
  return Row({}, SexButton("男", picker.SetPanel_ManButton, "male"),
             SexButton("女", picker.SetPanel_WomanButton, "female"), randomButton)
      .As(picker.SetPanel_SexContent);
}

}  // namespace

View CharacterPicker::MakeView(Ref<CharacterPicker>& field, View randomButton) {
  // As fills `field`, which the next line follows.
  const View card = Row({.padding = theme::CardPadding, .spacing = theme::Margin}).Backed("card").As(field);
  CharacterPicker& picker = *field;
  picker.ManAvatar = ThemeSprite("avatar_man");
  picker.WomanAvatar = ThemeSprite("avatar_woman");
  // The picture is only a start, as SetSex replaces it once a life is loaded. The note begins
  // hidden and takes the place of both rows when ShowControls hides them.
  return card.Holding(Art("avatar_man").Size(Vec2(AvatarSize)).As(picker.Avatar),
                      Column({}, IdentityRow(picker), SexRow(picker, randomButton),
                             Label("这是玩家自己出的题。\n不问身份，挑好天赋就上桌。").As(picker.NoChoiceNote).Hidden())
                          .Grow());
}
