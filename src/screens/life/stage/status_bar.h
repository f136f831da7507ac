#pragma once

#include <vector>

#include "engine/animation/clip_player.h"
#include "kit/look/view.h"

class ITransfer;
struct RelativeIdentityData;

// One of the three values that choices trade. A change is shown as a number that drifts away below it.
class StatChip : public engine::Component {
 public:
  static kit::View MakeView(int propertyId, std::string name, std::string_view icon);

  int propertyId = 0;
  engine::Ref<engine::Text> ValueText;
  engine::Ref<engine::Text> ChangeText;
  engine::Ref<engine::ClipPlayer> ChangeAnim;

  void Follow(ITransfer& life);

 private:
  void ShowValue(int value);
  void OnPropertyChanged(ITransfer& life, int changedId, int oldValue, int newValue);

  const ITransfer* followed_ = nullptr;  // Only ever compared.
};

// The top bar of a life: who sits across the table, and how the player is holding up.
class StatusBar : public engine::Component {
 public:
  static kit::View MakeView();

  engine::Ref<engine::Text> RelativeNameText;
  std::vector<engine::Ref<StatChip>> chips;

  void Show(ITransfer& life, const RelativeIdentityData* relative);
};
