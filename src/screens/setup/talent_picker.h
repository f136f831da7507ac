#pragma once

#include <memory>
#include <vector>

#include "kit/controls/select_state_button.h"

class ITransfer;
class NaturalGiftData;
class ScreenShell;

// The part of the set panel that offers talents and fills the slots of the life being set up. When the slots are full,
// a new choice pushes out the oldest. A larger offer with another slot, and new offers beyond the free ones, cost an
// ad.
class TalentPicker : public engine::Component {
 public:
  static kit::View MakeView(engine::Ref<TalentPicker>& picker, ScreenShell& shell);

  engine::Ref<engine::Node> SlotsLeftObj;  // The count with the words around it.
  engine::Ref<engine::Text> SetPanel_CanSelectNaturalGiftCount;
  engine::Ref<engine::Node> SetPanel_NaturalGiftGroup;
  engine::Ref<SelectStateButton> SetPanel_NaturalGiftItemButtonTemplate;
  engine::Ref<engine::Text> ExplanText;  // Of the talent chosen last.
  engine::Ref<engine::Button> SetPanel_AddNaturalGiftButton;
  engine::Ref<engine::Button> SetPanel_ChangeNaturalGiftButton;
  engine::Ref<engine::Text> SetPanel_ChangeNaturalGiftCountText;
  engine::Ref<engine::Image> SetPanel_ChangeNaturalGiftAdTip;
  engine::Ref<engine::Text> SetPanel_SheNiuValueText;
  engine::Ref<engine::Text> SetPanel_XinQingValueText;
  engine::Ref<engine::Text> SetPanel_CaiFuValueText;

  // Begins with a new life: a new offer, and nothing chosen.
  void Load(std::shared_ptr<ITransfer> life);
  // Fills the slots from the offer by chance.
  void RandomNaturalAction();
  // Shows the life's offer anew.
  void UpdateCurrentNaturalGift();

  // The tiles, in the order of the offer.
  const std::vector<engine::Ref<SelectStateButton>>& Offer() const { return offer_; }

 private:
  void OnCreate() override;
  void SetPanel_AddNaturalGiftButton_OnClick();
  void SetPanel_ChangeNaturalGiftButton_OnClick();
  bool IsSettingUp() const;
  void AddSlot();
  void DrawOffer();
  void RenewOffer();

  void Toggle(SelectStateButton& tile);
  std::vector<SelectStateButton*> ChosenRivalsOf(const NaturalGiftData& talent) const;
  bool DropOldest();
  void StoreChoice();

  void UpdateOfferButtons();
  void UpdateCanSelectNaturalGiftCount();
  void UpdateNaturalGiftFixProperty();

  engine::Ref<ScreenShell> shell_;
  std::shared_ptr<ITransfer> life_;
  std::vector<engine::Ref<SelectStateButton>> offer_;
  std::vector<int> cacheTagIds_;  // The chosen talents, oldest first.
  bool tellsRivals_ = true;       // Whether a talent that makes way for the one chosen is told of.
};
