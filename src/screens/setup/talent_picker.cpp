/*
 * Keeps the tiles on show, the order of choice in cacheTagIds_ and the talents stored in the life
 * in step. A click goes to Toggle, which makes room if needed and sets the tile; StoreChoice then
 * rebuilds the order and the life's list from the tiles. UpdateCurrentNaturalGift goes the other
 * way and rebuilds the tiles from the life. Load must come first, since nearly all of this works
 * on life_.
 */
#include "screens/setup/talent_picker.h"

#include <algorithm>

#include "data/language/multilingualism.h"
#include "engine/core/log.h"
#include "framework/tools/list_tools.h"
#include "kit/dialogs/dialog_services.h"
#include "screens/collections/talent_tile.h"
#include "screens/dialogs/ad_gate.h"
#include "screens/shell/screen_shell.h"
#include "sim/data_controller.h"
#include "sim/rules/lists.h"
#include "sim/rules/saturate.h"

using namespace engine;
using namespace Corvane::Tools;

namespace {

constexpr const char* NothingChosenHint = "天赋决定开局的底气，有的还能开启特殊选项。\n点一个，看看它有什么本事。";

int IdOf(const SelectStateButton& tile) { return TalentTile::TalentOf(tile).NaturalGiftStruct.ID; }

int FreeSlots(const ITransfer& life) {
  // With 3 slots and 2 chosen talents this gives 1. It is not held at zero, so more talents than
  // slots give a negative number.
  return SaturatedSum(life.GetProperty(RunningData::NaturalGiftSlot), -std::ssize(life.NaturalGifts()));
}

int FreeOffersLeft() {
  DataController& controller = DataController::Instance();
  const std::int64_t used = controller.FileData().CurrentFreeUpdateTagCount;
  // A used count above the limit, such as 5 of 3, gives 0 and not -2.
  return std::max(0, SaturatedSum(controller.Config().FreeUpdateTagCount, -used));
}

}  // namespace

void TalentPicker::OnCreate() {
  SetPanel_AddNaturalGiftButton->OnClick.Subscribe(*this, &TalentPicker::SetPanel_AddNaturalGiftButton_OnClick);
  SetPanel_ChangeNaturalGiftButton->OnClick.Subscribe(*this, &TalentPicker::SetPanel_ChangeNaturalGiftButton_OnClick);
}

void TalentPicker::Load(std::shared_ptr<ITransfer> life) {
  life_ = std::move(life);
  // Comes before DrawOffer, which may hide the button again but does not show it.
  SetPanel_AddNaturalGiftButton->GetNode().SetActive(DataController::Instance().SetPanelAddTagButtonUnlockState());
  DrawOffer();
}

void TalentPicker::RandomNaturalAction() {
  cacheTagIds_.clear();
  for (const auto& tile : offer_) {
    // Select acts as a click and runs Toggle, so the life's choice is empty too once the last
    // ticked tile is off.
    if (tile->State()) tile->Select();
  }
  // Each click pushes out the oldest choice, so the last ones that fit stay. The player chose none of them, so no tip
  // tells of a rival that made way.
  auto shuffled = offer_;
  // Only the copy is shuffled; offer_ keeps the order that Offer promises.
  ListTools::Random(shuffled);
  tellsRivals_ = false;
  // With 2 slots and the order A, B, C, D without rivals, C pushes out A and D pushes out B, so C
  // and D stay.
  for (const auto& tile : shuffled) tile->Select();
  tellsRivals_ = true;
}

void TalentPicker::UpdateCurrentNaturalGift() {
  UpdateOfferButtons();
  // offer_ is emptied before the tiles are destroyed, so it holds none of the old ones while the
  // new ones are added.
  for (const auto& tile : std::exchange(offer_, {})) tile->GetNode().Destroy();
  for (const int id : life_->FilteredNaturalGifts()) {
    SelectStateButton& tile = Instantiate(*SetPanel_NaturalGiftItemButtonTemplate, SetPanel_NaturalGiftGroup.Get());
    TalentTile::Show(tile, DataController::Instance().Tables().NaturalGiftDataDic.at(id));
    // The life decides which tiles are ticked, so the choices it still holds survive a rebuild.
    tile.SetState(Contains(life_->NaturalGifts(), id));
    tile.SelectOnClick.Subscribe(*this, [this, &tile] { Toggle(tile); });
    tile.GetNode().SetActive(true);
    offer_.emplace_back(tile);
  }
  UpdateCanSelectNaturalGiftCount();
  UpdateNaturalGiftFixProperty();
}

void TalentPicker::SetPanel_AddNaturalGiftButton_OnClick() {
  const auto reward = [self = Ref(this)](int result) {
    if (result == AdWatched) self->AddSlot();
  };
  shell_->adGate->LookAd(AdPosition::AddTalent, reward, false);
}

void TalentPicker::SetPanel_ChangeNaturalGiftButton_OnClick() {
  if (FreeOffersLeft() > 0) {
    // Counted before RenewOffer, so that both the button's new text and the save include it.
    ++DataController::Instance().FileData().CurrentFreeUpdateTagCount;
    return RenewOffer();
  }
  const auto reward = [self = Ref(this)](int result) {
    // The answer comes through a callback, so the life's state is checked at that moment: once it
    // has left Init, its offer is not touched.
    if (result != AdWatched || !self->IsSettingUp()) return;
    self->RenewOffer();
    LogInfo("看广告随机天赋");
  };
  shell_->adGate->LookAd(AdPosition::ChangeTalents, reward, false);
}

bool TalentPicker::IsSettingUp() const { return life_->GameState == ITransfer::GameStateType::Init; }

void TalentPicker::AddSlot() {
  if (!DataController::Instance().AddNaturalGiftSlots(*life_)) return;
  SetPanel_AddNaturalGiftButton->GetNode().SetActive(false);
  UpdateCurrentNaturalGift();
}

void TalentPicker::DrawOffer() {
  // The life's offer is renewed first because the tiles are rebuilt from it. The emptied order
  // brings the hint back.
  life_->ResetFilteredNaturalGift();
  cacheTagIds_.clear();
  UpdateCurrentNaturalGift();
}

void TalentPicker::RenewOffer() {
  DrawOffer();
  DataController::Instance().Save();
}

void TalentPicker::Toggle(SelectStateButton& tile) {
  const bool choosing = !tile.State();
  if (choosing) {
    const std::vector<SelectStateButton*> rivals = ChosenRivalsOf(TalentTile::TalentOf(tile));
    // Rivals are about to give up their slots, so they count as free. With all 3 slots full and
    // one rival, 0 + 1 is enough and the oldest stays; without a rival the oldest must go. If that
    // frees nothing either, the click has no effect.
    if (FreeSlots(*life_) + std::ssize(rivals) <= 0 && !DropOldest()) return;
    // Say which talent went, and why, so that a tick does not vanish without a word.
    const auto nameOf = [](const SelectStateButton& button) {
      return Multilingualism::Instance().GetValue(TalentTile::TalentOf(button).NaturalGiftStruct.Name, true);
    };
    for (SelectStateButton* rival : rivals) {
      rival->SetState(false);
      if (!tellsRivals_) continue;
      shell_->dialogs->ShowTip(
          fmt::format("“{}”和“{}”不能同时带，\n已放下“{}”", nameOf(*rival), nameOf(tile), nameOf(*rival)));
    }
  }
  // StoreChoice reads every tile, so the dropped talents and the new one reach the life in one
  // step. The two updates read the life and must follow it.
  tile.SetState(choosing);
  StoreChoice();
  UpdateCanSelectNaturalGiftCount();
  UpdateNaturalGiftFixProperty();
}

std::vector<SelectStateButton*> TalentPicker::ChosenRivalsOf(const NaturalGiftData& talent) const {
  std::vector<SelectStateButton*> rivals;
  for (const auto& tile : offer_) {
    // Only the new talent's own list is read, so a pair excludes each other both ways only if each
    // lists the other.
    if (tile->State() && Contains(talent.NaturalGiftStruct.MutexID, IdOf(*tile))) rivals.push_back(tile.Get());
  }
  return rivals;
}

// Answers whether that freed a slot.
bool TalentPicker::DropOldest() {
  if (cacheTagIds_.empty()) return false;
  const int oldest = cacheTagIds_.front();
  cacheTagIds_.erase(cacheTagIds_.begin());
  const auto tile = std::ranges::find(offer_, oldest, [](const auto& offered) { return IdOf(*offered); });
  // The entry has left the order even when no ticked tile matches it.
  if (tile == offer_.end() || !(*tile)->State()) return false;
  (*tile)->SetState(false);
  return true;
}

void TalentPicker::StoreChoice() {
  std::vector<int> chosen;
  for (const auto& tile : offer_) {
    if (tile->State()) chosen.push_back(IdOf(*tile));
  }
  // Known ids keep their place and new ones go to the end. An order of 7, 3 with 3 and 9 ticked
  // becomes 7, 3, 9, and the erase leaves 3, 9.
  for (const int id : chosen) AppendOnce(cacheTagIds_, id);
  std::erase_if(cacheTagIds_, [&](int id) { return !Contains(chosen, id); });
  // Moved only now, because the erase above still reads the list.
  life_->ResetSelectNaturalGift(std::move(chosen));
}

void TalentPicker::UpdateOfferButtons() {
  const GameConfig& config = DataController::Instance().Config();
  const int owned = life_->TotalNaturalGiftCount();
  SetPanel_ChangeNaturalGiftButton->GetNode().SetActive(config.InitNaturalGiftFilter < owned);
  SetPanel_ChangeNaturalGiftCountText->SetText(fmt::format("{}/{}", FreeOffersLeft(), config.FreeUpdateTagCount));
  SetPanel_ChangeNaturalGiftAdTip->SetEnabled(FreeOffersLeft() == 0);
  // This only hides the button, so a new offer does not bring it back after AddSlot has used it.
  if (owned < config.MaxNaturalGiftFilter || !config.ShowExtendNaturalGiftButton) {
    SetPanel_AddNaturalGiftButton->GetNode().SetActive(false);
  }
}

void TalentPicker::UpdateCanSelectNaturalGiftCount() {
  SetPanel_CanSelectNaturalGiftCount->SetText(std::to_string(FreeSlots(*life_)));
  // With 3 slots and 2 tiles the count is hidden, since the offer could not fill the slots anyway.
  SlotsLeftObj->SetActive(std::ssize(offer_) >= life_->GetProperty(RunningData::NaturalGiftSlot));
}

void TalentPicker::UpdateNaturalGiftFixProperty() {
  const NaturalGiftTable& talents = DataController::Instance().Tables().NaturalGiftDataDic;
  const auto sumOf = [&](int property) {
    int sum = 0;
    for (const int id : life_->NaturalGifts()) AddSaturated(sum, talents.at(id).GetFixPropertyValue(property));
    return std::to_string(sum);
  };
  SetPanel_SheNiuValueText->SetText(sumOf(RunningData::NB));
  SetPanel_XinQingValueText->SetText(sumOf(RunningData::Mood));
  SetPanel_CaiFuValueText->SetText(sumOf(RunningData::Money));
  // When the latest choice is put down, the one before it is last again and its text returns.
  ExplanText->SetText(cacheTagIds_.empty() ? NothingChosenHint
                                           : talents.at(cacheTagIds_.back()).NaturalGiftStruct.LockedExplan);
}
