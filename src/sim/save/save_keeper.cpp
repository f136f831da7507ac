#include "sim/save/save_keeper.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/application/preferences.h"
#include "engine/core/log.h"
#include "engine/jobs/waits.h"
#include "framework/badges/red_pointer_manager.h"
#include "framework/json/value.h"
#include "framework/tools/string_tools.h"
#include "sim/rules/lists.h"
#include "sim/rules/saturate.h"
#include "sim/tables/game_config.h"
#include "sim/tables/game_tables.h"

using namespace Corvane;
using namespace engine;

namespace {

constexpr const char* Key = SaveKeeper::Key;
constexpr const char* UnreadableTip = "存档无法读取，已另行保留，这次从头开始";
constexpr const char* UnmovableTip = "存档无法读取，也无法移开；移开之前，改动不会存下";
constexpr const char* PartlyUnreadableTip = "存档有部分内容无法读取，原样另行保留，这部分从头开始，其余进度照旧";
constexpr const char* UnwrittenTip = "存档无法写入，磁盘可能已满；腾出空间后会自动补存";
constexpr float RetrySeconds = 10;
constexpr std::string_view ReplacementCharacter = "\uFFFD";

// Under the first free key, or the one that already has this text. Store and copy are written in one step, so the
// next save cannot replace the text without keeping it.
std::string KeepAside(const std::string& text) {
  Preferences& preferences = Preferences::Instance();
  for (int number = 1;; ++number) {
    std::string key = fmt::format("{}.unreadable-{}", Key, number);
    if (preferences.HasKey(key) && preferences.GetString(key) != text) continue;
    preferences.SetString(key, text);
    return key;
  }
}

// The game's store. It keeps the newest record until it is written, so the next attempt needs nothing of the keeper.
class PreferenceStore final : public SaveStore {
 public:
  bool Write(const FileData& record) override {
    Preferences::Instance().SetString(Key, record.ToJson());
    return WriteAgain();
  }
  bool WriteAgain() override { return Preferences::Instance().Save(); }
};

}  // namespace

SaveKeeper::SaveKeeper(const GameTables& tables, const GameConfig& config, const std::shared_ptr<ScreenPort>& screens,
                       const std::shared_ptr<LevelPort>& levels)
    : tables_(tables),
      config_(config),
      screens_(screens),
      levels_(levels),
      store_(std::make_shared<PreferenceStore>()) {}

SaveKeeper::~SaveKeeper() = default;

std::string NaturalGiftRedPointKey(int naturalGiftId) { return fmt::format("NaturalGift,{}", naturalGiftId); }

FileData& SaveKeeper::Record() {
  if (!record_) throw std::logic_error("the save record has not been loaded");
  return *record_;
}

void SaveKeeper::LoadFile(int fileVersion) {
  record_ = ReadStored(fileVersion);
  if (!record_) record_ = CreateNew(fileVersion);
  record_->KeptBy(*this);  // Before the upgrade, which reads the tables.
  if (record_->FileVersion < fileVersion) {
    record_->UpdateFileVersion(fileVersion, record_->FileVersion < config_.ClearFileVersion);
  }
  InitRedPoint();
}

std::optional<FileData> SaveKeeper::ReadStored(int fileVersion) const {
  const Preferences& preferences = Preferences::Instance();
  if (!preferences.HasKey(Key)) {
    LogInfo("未找到存档");
    if (preferences.WasUnreadable() || preferences.WasDropped(Key)) {
      Screens().ShowTip(preferences.IsLeftInPlace() ? UnmovableTip : UnreadableTip);
    }
    return std::nullopt;
  }

  const std::string text = preferences.GetString(Key);
  LogInfo("存档:{}", text);
  try {
    FileData::Damage damage;
    FileData record = FileData::FromJson(text, &damage);
    // Unknown, the version is taken as the current one: read as 0 it would send the record through the upgrade,
    // which may empty the progress that the other fields kept.
    if (std::ranges::find(damage.fields, "FileVersion") != damage.fields.end()) record.FileVersion = fileVersion;
    // The store keeps its file aside when it had to mend bytes that are no UTF-8, and the record held those.
    const bool mendedByTheStore = preferences.WasRepaired() && text.find(ReplacementCharacter) != std::string::npos;
    if (damage.Any()) LogError("存档无法读取的部分已重置，原文已保留为[{}]:{}", KeepAside(text), damage.Describe());
    if (damage.Any() || mendedByTheStore) Screens().ShowTip(PartlyUnreadableTip);
    return record;
  } catch (const Json::Error& error) {
    LogError("存档无法读取，已保留为[{}]:{}", KeepAside(text), error.what());
    Screens().ShowTip(UnreadableTip);
    return std::nullopt;
  }
}

FileData SaveKeeper::CreateNew(int fileVersion) const {
  FileData record;
  record.FileVersion = fileVersion;
  for (const auto& [key, talent] : tables_.NaturalGiftDataDic) {
    const NaturalGiftStruct& row = talent.NaturalGiftStruct;
    if (row.UnlockCondition.empty()) AppendOnce(record.NaturalGiftIds, row.ID);
  }
  return record;
}

void SaveKeeper::Save() const {
  if (!record_) return;
  if (store_->Write(*record_) || std::exchange(unwritten_, true)) return;
  Screens().ShowTip(UnwrittenTip);
  WriteWhenThereIsRoom(store_);
}

// Coroutine parameters go by value: the store that could not write is the one asked again, whatever is plugged in
// meanwhile.
Task<> SaveKeeper::WriteWhenThereIsRoom(std::shared_ptr<SaveStore> store) const {
  do {
    co_await Seconds(RetrySeconds);
  } while (!store->WriteAgain());
  unwritten_ = false;
  LogInfo("存档已补存");
}

void SaveKeeper::ClearFileData() {
  if (!record_) return;
  FileData& save = *record_;
  save.NaturalGiftIds.clear();
  save.NarrationCounts.Clear();
  save.EventAllPassIds.clear();
  save.NaturalGiftIds_RedPoint.clear();
  save.EventPlayCounts.Clear();
  save.FightRecords.clear();
  save.EventProgresses.Clear();
  save.RelativeIdentitieCounts.Clear();
  save.GameCount = save.LastOutInTendency = save.LastCognitionTendency = 0;
  save.LookAdCount = save.ShareCount = save.DiamondCount = save.CurrentFreeUpdateTagCount = 0;
  save.GetRootAwardTime = save.GetDayFirstShareAwardTime = save.LastShareTime = 0;
  Save();
}

void SaveKeeper::Earn(int FileData::*currency, int count) {
  AddSaturated(Record().*currency, count);
  Save();
}

bool SaveKeeper::UseDiamond(int count) {
  if (!record_ || record_->DiamondCount < count) return false;
  AddSaturated(record_->DiamondCount, -std::int64_t{count});
  Save();
  return true;
}

bool SaveKeeper::UseRedFlower(int count) {
  if (!record_ || record_->RedFlowerCount < count) return false;
  AddSaturated(record_->RedFlowerCount, -std::int64_t{count});
  AddSaturated(record_->UseRedFlowerCount, count);
  Save();
  return true;
}

void SaveKeeper::GiveDailyAward(std::int64_t FileData::*lastTime, const std::string& amountKey) {
  if (IsToday(Record().*lastTime)) return;
  Record().*lastTime = StoredDate::Now().ToBinary();
  Earn(&FileData::DiamondCount, Tools::StringTools::ToInt(FindConfigValue(amountKey).value_or("1")));
}

void SaveKeeper::SetNaturalGiftRedPoint(int naturalGiftId) {
  RedPointerManager::Instance().AddRedPointer(RedPointerType::天赋面板_天赋项, NaturalGiftRedPointKey(naturalGiftId));
}

// A badge costs far more than its id, so only a talent that the tables have gets one: a stored list of ids that no
// talent has can be as long as it likes. Such ids stay in the list, which the next upgrade prunes.
void SaveKeeper::InitRedPoint() const {
  const auto& talents = tables_.NaturalGiftDataDic;
  for (const int id : record_->NaturalGiftIds_RedPoint) {
    if (talents.contains(id)) SetNaturalGiftRedPoint(id);
  }
}

bool SaveKeeper::IsEventAllPassed(const std::string& topEventId) const {
  return record_ && Contains(record_->EventAllPassIds, topEventId);
}

void SaveKeeper::AddNaturalGiftRedPoint(int naturalGiftId) {
  if (AppendOnce(Record().NaturalGiftIds_RedPoint, naturalGiftId)) SetNaturalGiftRedPoint(naturalGiftId);
}
