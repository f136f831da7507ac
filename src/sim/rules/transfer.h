#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

// The moments at which talents fire and narrations are told.
enum class GameTimingType { None, GameStart, Event_Start, Event_End, GameEnd };

// What the rules read and write: integer properties by id, with the talents and the visited events of a life. The
// running life is one; a view of the save record is another, so that one condition can be asked of either.
// RunningData names the ids that have a fixed meaning.
class ITransfer {
 public:
  enum class GameStateType { Record, Init, Play, End };

  ITransfer(const ITransfer&) = delete;
  virtual ~ITransfer() = default;

  virtual const std::vector<int>& NaturalGifts() const = 0;          // The chosen talents, in the order of choice.
  virtual const std::vector<int>& FilteredNaturalGifts() const = 0;  // The talents on offer.
  virtual int TotalNaturalGiftCount() const = 0;                     // How many the player owns.
  virtual const std::vector<std::string>& EventDatas() const = 0;    // Visited event ids in order, with repeats.

  virtual std::optional<int> TryGetProperty(int propertyId) const = 0;
  int GetProperty(int propertyId) const { return TryGetProperty(propertyId).value_or(0); }
  // Ignored for an id that the property table lacks.
  virtual void SetProperty(int propertyId, int propertyValue) = 0;

  // Draws an identity and a sex that it allows.
  virtual void RandomPlayerIdentity() = 0;
  // Draws a new offer. The talents of `saveNaturalGift` stay, chosen and offered as they are; all others go.
  virtual void ResetFilteredNaturalGift(std::vector<int> saveNaturalGift = {}) = 0;
  virtual void ResetSelectNaturalGift(std::vector<int> selectNaturalGifts) = 0;
  virtual void AddEventData(const std::string& eventDataId) = 0;

  // With the id, the old and the new value, for every write: also one that changes nothing.
  engine::Event<ITransfer&, int, int, int> OnPropertyChanged;
  GameStateType GameState;

 protected:
  explicit ITransfer(GameStateType state) : GameState(state) {}
};
