#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/jobs/task.h"
#include "sim/rules/passed_families.h"
#include "sim/save/file_data.h"
#include "sim/save/save_store.h"

struct GameConfig;

// Owns the save record, moves it between memory and the preference store, and makes the changes that are stored at
// once. Part of the controller, which documents the operations and gives it the tables, the configuration values and
// its slots of the screens and the levels; all of them outlive it, and a slot may be filled anew at any time.
class SaveKeeper final : public FileDataHome, public PassedFamilies {
 public:
  // The key of the record in the preference store.
  static constexpr const char* Key = "FileData";

  SaveKeeper(const GameTables& tables, const GameConfig& config, const std::shared_ptr<ScreenPort>& screens,
             const std::shared_ptr<LevelPort>& levels);
  SaveKeeper(const SaveKeeper&) = delete;
  ~SaveKeeper();

  // Writes the record elsewhere than into the preference store, from the next Save on.
  void PlugIn(std::shared_ptr<SaveStore> store) { store_ = std::move(store); }

  bool IsLoaded() const { return record_.has_value(); }
  FileData& Record();  // Raises before LoadFile.
  const FileData* Find() const { return record_ ? &*record_ : nullptr; }

  void LoadFile(int fileVersion);
  // A record that cannot be written (a full disk) is kept in memory and written again now and then until it is. The
  // player is told once each time that it begins.
  void Save() const override;
  void ClearFileData();

  void Earn(int FileData::*currency, int count);
  bool UseDiamond(int count);
  bool UseRedFlower(int count);
  // Gives the diamonds configured under `amountKey`, unless `lastTime` says that they were given today.
  void GiveDailyAward(std::int64_t FileData::*lastTime, const std::string& amountKey);

  void AddNaturalGiftRedPoint(int naturalGiftId);
  static void SetNaturalGiftRedPoint(int naturalGiftId);

  const GameTables& Tables() const override { return tables_; }
  ScreenPort& Screens() const override { return *screens_; }
  LevelPort& Levels() const override { return *levels_; }
  void ShowNaturalGiftRedPoint(int naturalGiftId) const override { SetNaturalGiftRedPoint(naturalGiftId); }

  // Not before LoadFile.
  bool IsEventAllPassed(const std::string& topEventId) const override;

 private:
  std::optional<FileData> ReadStored(int fileVersion) const;
  FileData CreateNew(int fileVersion) const;
  void InitRedPoint() const;

  engine::Task<> WriteWhenThereIsRoom(std::shared_ptr<SaveStore> store) const;

  const GameTables& tables_;
  const GameConfig& config_;
  const std::shared_ptr<ScreenPort>& screens_;
  const std::shared_ptr<LevelPort>& levels_;
  std::shared_ptr<SaveStore> store_;
  std::optional<FileData> record_;
  mutable bool unwritten_ = false;
};

// The key of a talent's "new" badge.
std::string NaturalGiftRedPointKey(int naturalGiftId);
