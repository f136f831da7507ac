/*
 * Shows the relative's name and keeps a row of value chips in step with the current life. Show
 * hands the life to each chip, which displays its value once and from then on updates itself
 * through the life's change event.
 */
#include "screens/life/stage/status_bar.h"

#include <fmt/format.h>

#include <cstdint>

#include "sim/records/identity_data.h"

using namespace engine;

void StatusBar::Show(ITransfer& life, const RelativeIdentityData* relative) {
  RelativeNameText->SetText(relative ? relative->RelativeIdentityStruct.Identity : "");
  for (const Ref<StatChip>& chip : chips) chip->Follow(life);
}

void StatChip::Follow(ITransfer& life) {
  followed_ = &life;
  life.OnPropertyChanged.Subscribe(*this, &StatChip::OnPropertyChanged);
  ShowValue(life.GetProperty(propertyId));
  ChangeAnim->GetNode().SetActive(false);
}

void StatChip::ShowValue(int value) {
  constexpr int Alarming = 15;  // One bad choice from the end of the visit.
  ValueText->SetText(std::to_string(value));
  ValueText->SetColor(value <= Alarming ? theme::Red : theme::Ink);
}

void StatChip::OnPropertyChanged(ITransfer& life, int changedId, int oldValue, int newValue) {
  // Follow does not unsubscribe from an earlier life, so events from any life but the last one
  // followed are dropped here.
  if (&life != followed_ || changedId != propertyId || newValue == oldValue) return;
  ShowValue(newValue);
  // Widening to 64 bits keeps the difference from overflowing. A drop from 20 to 15 shows as -5.
  ChangeText->SetText(fmt::format("{:+}", std::int64_t{newValue} - oldValue));
  ChangeText->SetColor(newValue > oldValue ? theme::Jade : theme::Red);
  ChangeAnim->GetNode().SetActive(true);
  ChangeAnim->Stop();
  ChangeAnim->Play();
}
