#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/jobs/task.h"
#include "sim/save/file_data.h"

class DataController;

// Owns the save record, moves it between memory and the preference store, and makes the changes that are stored at
// once. Part of the controller, which documents the operations.
class SaveKeeper {
 public:
  explicit SaveKeeper(DataController& controller) : controller_(controller) {}

  bool IsLoaded() const { return record_.has_value(); }
  FileData& Record();  // Raises before LoadFile.

  void LoadFile(int fileVersion);
  // A record that cannot be written (a full disk) is kept in memory and written again now and then until it is. The
  // player is told once each time that it begins.
  void Save() const;
  // While held, Save writes nothing; letting go writes the record once if a Save came meanwhile. For lives played by
  // the thousand without a screen, whose figures do not need the disk.
  void HoldSaves(bool hold);
  void ClearFileData();

  void Earn(int FileData::*currency, int count);
  bool UseDiamond(int count);
  bool UseRedFlower(int count);
  // Gives the diamonds configured under `amountKey`, unless `lastTime` says that they were given today.
  void GiveDailyAward(std::int64_t FileData::*lastTime, const std::string& amountKey);

  void AddNaturalGiftRedPoint(int naturalGiftId);
  static void SetNaturalGiftRedPoint(int naturalGiftId);

 private:
  std::optional<FileData> ReadStored(int fileVersion) const;
  FileData CreateNew(int fileVersion) const;
  void InitRedPoint() const;

  engine::Task<> WriteWhenThereIsRoom() const;

  DataController& controller_;
  std::optional<FileData> record_;
  mutable bool unwritten_ = false;
  bool held_ = false;
  mutable bool savedWhileHeld_ = false;
};

// The key of a talent's "new" badge.
std::string NaturalGiftRedPointKey(int naturalGiftId);
