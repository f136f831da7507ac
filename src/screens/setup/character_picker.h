#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "kit/controls/select_state_button.h"

class ITransfer;

// The part of the set panel that chooses who the player is in the life being set up: an identity, and a sex that the
// identity allows. A challenge or a user-made level may fix either.
class CharacterPicker : public engine::Component {
 public:
  // `randomButton` is the set panel's: it draws the talents as well.
  static kit::View MakeView(engine::Ref<CharacterPicker>& picker, kit::View randomButton);

  engine::Ref<engine::Image> Avatar;
  engine::SpritePtr ManAvatar;
  engine::SpritePtr WomanAvatar;
  engine::Ref<engine::Node> SetPanel_SexContent;
  engine::Ref<SelectStateButton> SetPanel_ManButton;
  engine::Ref<SelectStateButton> SetPanel_WomanButton;
  engine::Ref<engine::Node> SetPanel_IdentityContent;
  engine::Ref<engine::Button> SetPanel_IdentityLeftButton;
  engine::Ref<engine::Text> SetPanel_IdentityText;
  engine::Ref<engine::Button> SetPanel_IdentityRightButton;
  engine::Ref<engine::Node> NoChoiceNote;  // Stands where the controls are hidden.

  // Begins with a new life, whose identity and sex may be solid as they are.
  void Load(std::shared_ptr<ITransfer> life, bool solidPlayer, bool solidSex);
  void ShowControls(bool shown);
  // Shows the life's identity and sex, after changing a sex that the identity does not allow, unless it is solid.
  void UpdateIdentityAndSex(std::optional<bool> solidPlayer, std::optional<bool> solidSex);
  // An index beyond either end goes round to the other.
  void UpdateTargetIndexIdentity(int index);

 private:
  void OnCreate() override;
  void SetPanel_ManButton_OnClick();
  void SetPanel_WomanButton_OnClick();
  void SetPanel_IdentityLeftButton_OnClick() { UpdateTargetIndexIdentity(IdentityIndex() - 1); }
  void SetPanel_IdentityRightButton_OnClick() { UpdateTargetIndexIdentity(IdentityIndex() + 1); }

  int IdentityIndex() const;
  void SetSex(int sex);

  std::shared_ptr<ITransfer> life_;
  std::vector<int> allIdentitys_;
  bool solidPlayerIdentity_ = false;
  bool solidSex_ = false;
};
