/*
 * Lets the player page through the identities and pick a sex, and writes each choice straight into
 * the life that Load was given and shares with its caller. Paging sets the identity, corrects the
 * sex to suit it and then redraws. Load has to come before any click, because the handlers use the
 * life without checking for null.
 */
#include "screens/setup/character_picker.h"

#include <algorithm>

#include "data/language/multilingualism.h"
#include "sim/data_controller.h"

using namespace engine;

namespace {

constexpr int Man = RunningData::Man;
constexpr int Woman = RunningData::Woman;

// One that the table lacks has no name and allows both sexes.
PlayerIdentityStruct IdentityOf(const ITransfer& life) {
  const int id = life.GetProperty(RunningData::PlayerIdentity);
  const PlayerIdentityData* identity = DataController::Instance().Tables().PlayerIdentityDataDic.Find(id);
  return identity ? identity->PlayerIdentityStruct : PlayerIdentityStruct{.CanMan = 1, .CanWoman = 1};
}

// Keeps the life's sex unless the identity rules it out, and then gives the other one. With CanMan
// 0 and CanWoman 1, for example, Man becomes Woman. It only works out the answer, and SetSex
// stores it.
int AllowedSex(const ITransfer& life) {
  const PlayerIdentityStruct identity = IdentityOf(life);
  const int sex = life.GetProperty(RunningData::Sex);
  if (sex == Woman && identity.CanWoman != 1) return Man;
  if (sex == Man && identity.CanMan != 1) return Woman;
  return sex;
}

}  // namespace

void CharacterPicker::OnCreate() {
  SetPanel_ManButton->SelectOnClick.Subscribe(*this, &CharacterPicker::SetPanel_ManButton_OnClick);
  SetPanel_WomanButton->SelectOnClick.Subscribe(*this, &CharacterPicker::SetPanel_WomanButton_OnClick);
  SetPanel_IdentityLeftButton->OnClick.Subscribe(*this, &CharacterPicker::SetPanel_IdentityLeftButton_OnClick);
  SetPanel_IdentityRightButton->OnClick.Subscribe(*this, &CharacterPicker::SetPanel_IdentityRightButton_OnClick);
}

void CharacterPicker::Load(std::shared_ptr<ITransfer> life, bool solidPlayer, bool solidSex) {
  life_ = std::move(life);
  // Load runs again for another life, so the old ids must go or each would be listed twice.
  allIdentitys_.clear();
  for (const auto& [id, identity] : DataController::Instance().Tables().PlayerIdentityDataDic) {
    allIdentitys_.push_back(id);
  }
  // Kept because paging redraws later and has to pass the same limits again.
  solidPlayerIdentity_ = solidPlayer;
  solidSex_ = solidSex;
  UpdateIdentityAndSex(solidPlayer, solidSex);
}

void CharacterPicker::ShowControls(bool shown) {
  SetPanel_SexContent->SetActive(shown);
  SetPanel_IdentityContent->SetActive(shown);
  NoChoiceNote->SetActive(!shown);
}

// An empty `solidPlayer` leaves the arrows as they are, while an empty `solidSex` counts as not
// solid.
void CharacterPicker::UpdateIdentityAndSex(std::optional<bool> solidPlayer, std::optional<bool> solidSex) {
  if (solidPlayer) {
    SetPanel_IdentityLeftButton->GetNode().SetActive(!*solidPlayer);
    SetPanel_IdentityRightButton->GetNode().SetActive(!*solidPlayer);
  }
  const PlayerIdentityStruct identity = IdentityOf(*life_);
  SetPanel_IdentityText->SetText(Multilingualism::Instance().GetValue(identity.Identity, true));

  const bool keepsSex = solidSex.value_or(false);
  const int sex = keepsSex ? life_->GetProperty(RunningData::Sex) : AllowedSex(*life_);
  // Called even when the sex stays the same, because it also sets the buttons' state and the
  // avatar.
  SetSex(sex);
  // A solid sex leaves only its own button, whatever the identity allows. Otherwise a button shows
  // if the identity permits that sex.
  SetPanel_ManButton->GetNode().SetActive(keepsSex ? sex == Man : identity.CanMan == 1);
  SetPanel_WomanButton->GetNode().SetActive(keepsSex ? sex == Woman : identity.CanWoman == 1);
}

void CharacterPicker::UpdateTargetIndexIdentity(int index) {
  if (allIdentitys_.empty()) return;
  const int last = static_cast<int>(allIdentitys_.size()) - 1;
  // With three identities, -1 becomes 2 and 3 becomes 0.
  if (index < 0) index = last;
  if (index > last) index = 0;
  life_->SetProperty(RunningData::PlayerIdentity, allIdentitys_[index]);
  SetSex(AllowedSex(*life_));
  UpdateIdentityAndSex(solidPlayerIdentity_, solidSex_);
}

void CharacterPicker::SetPanel_ManButton_OnClick() { SetSex(Man); }

void CharacterPicker::SetPanel_WomanButton_OnClick() { SetSex(Woman); }

// An id that is not in the list gives -1. The right arrow then asks for 0, the first identity, and
// the left one for -2, which goes round to the last.
int CharacterPicker::IdentityIndex() const {
  const auto found = std::ranges::find(allIdentitys_, life_->GetProperty(RunningData::PlayerIdentity));
  return found == allIdentitys_.end() ? -1 : static_cast<int>(found - allIdentitys_.begin());
}

// The stored sex, the two buttons and the avatar change together here, so that they cannot
// disagree.
void CharacterPicker::SetSex(int sex) {
  life_->SetProperty(RunningData::Sex, sex);
  SetPanel_ManButton->SetState(sex == Man);
  SetPanel_WomanButton->SetState(sex == Woman);
  Avatar->SetSprite(sex == Woman ? WomanAvatar : ManAvatar);
}
