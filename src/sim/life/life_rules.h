#pragma once

#include <vector>

#include "sim/rules/transfer.h"

class EventData;
class NaturalGiftTable;
class SaveKeeper;

// What the end of a half brought.
struct HalfResult {
  std::vector<int> naturalGiftIds;                // Talents unlocked now.
  std::vector<const EventData*> eventAllAPasses;  // Top events whose whole family has now been passed.
};

// How a life starts and how each of its halves ends. Part of the controller, which documents the operations. It reads
// the tables and reaches the screens through the keeper of the save record, which holds them.
class LifeRules {
 public:
  LifeRules(SaveKeeper& save, NaturalGiftTable& talents) : save_(save), talents_(talents) {}

  void StartGame(ITransfer& life) const;
  std::vector<int> WantedRelatives(const ITransfer& transfer) const;
  void FireTalents(ITransfer& life, GameTimingType timing) const;
  HalfResult StopGame(ITransfer& life, bool randomGame) const;  // Changes the save record in memory only.
  std::vector<int> UnlockTalents(const ITransfer& transfer) const;

 private:
  void SeatRelative(ITransfer& life) const;
  std::vector<int> RelativesAskedFor(const ITransfer& transfer, bool byUrgentEventsOnly) const;
  std::vector<const EventData*> RecordAllPassed(const ITransfer& life) const;

  SaveKeeper& save_;
  NaturalGiftTable& talents_;
};
