#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "sim/records/event_data.h"
#include "sim/rules/transfer.h"

class DataController;

// One life, from its set-up to its ending. It has every property of the property table and holds each within that
// row's bounds. The controller makes it in InitGame; a screen that still shows an ended life shares it.
class RunningData final : public ITransfer {
 public:
  // The property ids with a fixed meaning. Talents and relatives may be properties too, under their own ids.
  static constexpr int Event = 1;
  static constexpr int Sex = 2;
  static constexpr int PlayerIdentity = 3;
  static constexpr int Mood = 4;  // The life ends when this or one of the next two falls to 0.
  static constexpr int NB = 5;    // Social confidence.
  static constexpr int Money = 6;
  static constexpr int Arrogance = 7;
  static constexpr int RelativeIdentity = 8;
  static constexpr int HomeAndAway = 9;         // 0 home, 1 away.
  static constexpr int NaturalGiftSlot = 10;    // How many talents may be chosen.
  static constexpr int NaturalGiftFilter = 11;  // How many are offered.
  static constexpr int End_Round = 12;          // Rounds left in the half.
  static constexpr int GameStop = 15;           // Above 0 ends the life.
  static constexpr int Current_Round = 16;
  static constexpr int GameNarration = 17;  // The half's ending.
  static constexpr int OutInTendency = 18;  // The two tendencies carry over from life to life.
  static constexpr int CognitionTendency = 19;
  static constexpr int Favorability = 28;
  static constexpr int TargetHPType = 29;  // The property on the relative's gauge.
  static constexpr int Loong = 30;
  // Copies from the save record, made at the life's creation and at the end of each half.
  static constexpr int GameCount = 13;
  static constexpr int LookAdCount = 20;
  static constexpr int UnlockEventCount = 23;
  static constexpr int ReachEventCount = 24;
  static constexpr int MeetRelativeIdentityTypeCount = 25;
  static constexpr int MeetRelativeIdentitiesCount = 26;
  static constexpr int ShareCount = 27;
  static constexpr int UseRedFlowerCount = 31;
  static constexpr int GetNaturalGiftCount = 32;
  static constexpr int GameRandomCount = 33;

  // The values of Sex.
  static constexpr int Man = 0;
  static constexpr int Woman = 1;

  explicit RunningData(DataController& dataController);

  const std::unordered_map<int, int>& PropertyDic() const { return properties_; }
  bool HasVisited(const EventData& event) const { return visited_.contains(&event); }

  const std::vector<int>& NaturalGifts() const override { return chosen_; }
  const std::vector<int>& FilteredNaturalGifts() const override { return offered_; }
  int TotalNaturalGiftCount() const override { return ownedTalentCount_; }
  const std::vector<std::string>& EventDatas() const override { return visitedIds_; }

  std::optional<int> TryGetProperty(int propertyId) const override;
  void SetProperty(int propertyId, int propertyValue) override;

  void RandomPlayerIdentity() override;
  void ResetFilteredNaturalGift(std::vector<int> saveNaturalGift = {}) override;
  void ResetSelectNaturalGift(std::vector<int> selectNaturalGifts) override { chosen_ = std::move(selectNaturalGifts); }
  void AddEventData(const std::string& eventDataId) override;

  // Visits the next event: the one that `ask` leads to, if its condition holds; else a freshly drawn one, unless
  // there is an `ask` and `askNoNextReturnNull` is set. Null when there is none.
  const EventData* GetEvent(const EventData::Ask* ask, bool askNoNextReturnNull);

 private:
  const EventData* Visit(const EventData* event);

  DataController& controller_;
  std::unordered_map<int, int> properties_;
  std::vector<int> chosen_;
  std::vector<int> offered_;
  int ownedTalentCount_ = 0;
  std::vector<std::string> visitedIds_;
  std::unordered_set<const EventData*> visited_;
};
