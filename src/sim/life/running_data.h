#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "sim/records/event_data.h"
#include "sim/rules/life_properties.h"
#include "sim/rules/transfer.h"

struct GameConfig;
struct GameTables;
class SaveKeeper;

// One life, from its set-up to its ending. It has every property of the property table and holds each within that
// row's bounds. The controller makes it in InitGame, over its own tables, configuration values and save record, which
// outlive it; a screen that still shows an ended life shares it.
class RunningData final : public ITransfer, public LifeProperties {
 public:
  // How an event is drawn afresh for a life; the controller gives the draw of the game's rules.
  using EventDraw = std::function<const EventData*(const RunningData& life)>;

  RunningData(GameTables& tables, const GameConfig& config, SaveKeeper& save, EventDraw drawEvent);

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

  GameTables& tables_;
  const GameConfig& config_;
  SaveKeeper& save_;
  EventDraw drawEvent_;
  std::unordered_map<int, int> properties_;
  std::vector<int> chosen_;
  std::vector<int> offered_;
  int ownedTalentCount_ = 0;
  std::vector<std::string> visitedIds_;
  std::unordered_set<const EventData*> visited_;
};
