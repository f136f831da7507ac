#pragma once

#include <vector>

#include "sim/rules/transfer.h"

class DataController;
class EventData;
class NaturalGiftTable;

// What the end of a half brought.
struct HalfResult {
  std::vector<int> naturalGiftIds;                // Talents unlocked now.
  std::vector<const EventData*> eventAllAPasses;  // Top events whose whole family has now been passed.
};

// How a life starts and how each of its halves ends. Part of the controller, which documents the operations.
class LifeRules {
 public:
  LifeRules(DataController& controller, NaturalGiftTable& talents) : controller_(controller), talents_(talents) {}

  void StartGame(ITransfer& life) const;
  std::vector<int> WantedRelatives(const ITransfer& transfer) const;
  void FireTalents(ITransfer& life, GameTimingType timing) const;
  HalfResult StopGame(ITransfer& life, bool randomGame) const;  // Changes the save record in memory only.
  std::vector<int> UnlockTalents(const ITransfer& transfer) const;

 private:
  void SeatRelative(ITransfer& life) const;
  std::vector<int> RelativesAskedFor(const ITransfer& transfer, bool byUrgentEventsOnly) const;
  std::vector<const EventData*> RecordAllPassed(const ITransfer& life) const;

  DataController& controller_;
  NaturalGiftTable& talents_;
};
