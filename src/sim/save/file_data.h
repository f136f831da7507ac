#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/time/stored_date.h"
#include "sim/level_port.h"
#include "sim/records/event_data.h"
#include "sim/save/keyed_rows.h"
#include "sim/screen_port.h"

class FileDataTransfer;
struct GameTables;

// Where a record is kept, and what its operations need besides the record: the tables that name what it counts, the
// screens that show what it gives, and the store that it is written to. The save keeper is the home of the one record
// that the game keeps.
class FileDataHome {
 public:
  virtual const GameTables& Tables() const = 0;
  virtual ScreenPort& Screens() const = 0;
  virtual LevelPort& Levels() const = 0;
  virtual void Save() const = 0;
  // Raises the "new" badge of a talent that the record has just listed as not yet looked at.
  virtual void ShowNaturalGiftRedPoint(int naturalGiftId) const = 0;

 protected:
  ~FileDataHome() = default;
};

// The player's progress across lives. The controller owns the one record and stores it whole with Save; nothing here
// saves, except GetRedemptionCode. A record without a home (a copy, or one just read) knows no tables, shows nothing
// and is written nowhere. The described fields, in their order, are the stored form: players' files hold
// these names. Times are the bits of a Corvane::StoredDate, and 0 for never.
class FileData {
 public:
  // A user-made level and its model. They are no part of the save; src/levels defines them.
  struct CustomEventData;
  class CustomEventJsonData;

  struct EventPlayCount {
    std::string EventID;
    int Count = 0;
    BOOST_DESCRIBE_CLASS(EventPlayCount, (), (EventID, Count), (), ())
  };

  struct EventCount {
    std::string ID;
    int Count = 0;
    BOOST_DESCRIBE_CLASS(EventCount, (), (ID, Count), (), ())
  };

  // How much of one top event's family the player has seen.
  struct EventProgress {
    std::string EventID;
    std::vector<std::string> EventPassIds;
    std::vector<std::string> AskSelectIds;  // "event id.index"
    BOOST_DESCRIBE_CLASS(EventProgress, (), (EventID, EventPassIds, AskSelectIds), (), ())
  };

  struct RelativeIdentitiesCount {
    int ID = 0;
    int Count = 0;
    BOOST_DESCRIBE_CLASS(RelativeIdentitiesCount, (), (ID, Count), (), ())
  };

  // A lasting bonus from a gift code.
  struct PropertyData {
    int ID = 0;
    int Value = 0;
    BOOST_DESCRIBE_CLASS(PropertyData, (), (ID, Value), (), ())
  };

  struct NarrationCount {
    int ID = 0;
    int Count = 0;
    BOOST_DESCRIBE_CLASS(NarrationCount, (), (ID, Count), (), ())
  };

  // How a life began and which events it met: enough to play it again.
  struct FightRecord {
    // One half.
    struct FightData {
      int HomeAndAway = 0;
      int NarrationId = 0;
      std::vector<std::string> EventDataIds;
      std::vector<std::shared_ptr<const EventData>> CustomEventDatas;  // A level's own events. Never stored.
      BOOST_DESCRIBE_CLASS(FightData, (), (HomeAndAway, NarrationId, EventDataIds), (), ())
    };

    bool Null = false;  // A placeholder: start a fresh life.
    int Sex = 0;
    int PlayerIdentity = 0;
    std::vector<int> NaturalGifts;
    int RelativeIdentity = 0;
    std::vector<FightData> FightDatas;
    int Mood = 0;
    int NB = 0;
    int Money = 0;
    int EndRound = 0;
    std::int64_t CustomEvent = 0;  // The id of the level that is played.
    BOOST_DESCRIBE_CLASS(FightRecord, (),
                         (Null, Sex, PlayerIdentity, NaturalGifts, RelativeIdentity, FightDatas, Mood, NB, Money,
                          EndRound, CustomEvent),
                         (), ())
  };

  // What a stored text held that could not be read as it was.
  struct Damage {
    std::vector<std::string> fields;  // Left at their defaults, but for the elements of a list that could be read.
    bool brokenBytes = false;         // Bytes that are no UTF-8 stand as U+FFFD in the texts that held them.

    bool Any() const { return !fields.empty() || brokenBytes; }
    std::string Describe() const;
  };

  // Raises Corvane::Json::Error for a text that is no JSON object. Of an object it reads what it can, and says in
  // `damage` what it could not.
  static FileData FromJson(std::string_view text, Damage* damage = nullptr);
  std::string ToJson() const;

  // What was played. Ids that the tables do not know are ignored, except by GetEventPlayCount and GetNarration.
  void AddEventPlayCount(const std::string& eventId);
  int GetEventPlayCount(const std::string& eventId) { return EventPlayCounts[eventId].Count; }  // Adds its row.
  bool IsUnplayedFineWork(const EventData& event) {
    return event.EventStruct.FineWork && GetEventPlayCount(event.EventStruct.ID) == 0;
  }
  void PassEvent(const std::string& eventId);
  bool IsPassedEvent(const std::string& eventId) const;
  // Whether every event that can be reached from this top event has been passed.
  bool IsFamilyPassed(const std::string& topEventId) const;
  void SelectAsk(const EventData::Ask& ask);
  bool IsSelectedAsk(const EventData::Ask& ask) const;
  void MeetRelativeIdentitie(int relativeIdentities);
  // Counts a narration as shown, and answers whether that was the first time ever.
  bool GetNarration(int narrationId);

  void Shared();
  int TodayLookAdGetDiamondNumbers() const;
  // Gives the diamonds for an ad, unless `maxNumbers` were already given today.
  void LookAdGetDiamond(int getCount, int maxNumbers);
  const std::vector<Corvane::StoredDate>& EveryLookAdGetDiamondDateTimes() const { return adAwardTimes_; }

  // Gives `count` times the awards of a gift-code row, and saves. A row that was given before is given again only
  // with `ignoreGet`. The pop-ups are appended to `inputShowActions`; without it they are shown at once.
  void GetRedemptionCode(const RedemptionCodeStruct& row, int count = 1, bool ignoreGet = false,
                         ShowSteps* inputShowActions = nullptr);

  // Brings the record to another version of the tables: forgets all that was played (`clear`), or only what they no
  // longer have.
  void UpdateFileVersion(int currentVersion, bool clear);

  // Where the record is kept. A home goes with the place, not with the contents: a record assigned to a kept one is
  // kept there, and a copy of a kept one is not.
  void KeptBy(const FileDataHome& home) { home_.home = &home; }
  const GameTables& Tables() const;  // None without a home.
  const FileDataHome& Home() const;  // Raises std::logic_error without one.

  // Writes the counters, meetings and bonuses into the properties that stand for them.
  void InitFileDataParamToTransfer(ITransfer& transfer) const;
  // Defined beside the view, which the record's own header does not include.
  FileDataTransfer GetFileDataTransfer() const;

  int FileVersion = 0;
  int GameCount = 0;        // Halves played to their end.
  int GameRundomCount = 0;  // The same without replays, challenges and levels.
  std::vector<int> NaturalGiftIds;
  std::vector<std::string> EventAllPassIds;
  int LastOutInTendency = 0;
  int LastCognitionTendency = 0;
  int LookAdCount = 0;
  int ShareCount = 0;
  int DiamondCount = 0;
  std::int64_t GetRootAwardTime = 0;
  std::int64_t GetDayFirstShareAwardTime = 0;
  std::int64_t LastShareTime = 0;
  int CurrentFreeUpdateTagCount = 0;  // Free talent offers used in this set-up.
  bool Tipped = false;                // A half has ended, so the hint on how to choose is no longer needed.
  int UseRedFlowerCount = 0;
  int RedFlowerCount = 0;
  bool SteamTipped = false;
  std::vector<int> NaturalGiftIds_RedPoint;  // Talents not yet looked at.
  KeyedRows<EventPlayCount, &EventPlayCount::EventID> EventPlayCounts;
  std::vector<FightRecord> FightRecords;
  KeyedRows<EventProgress, &EventProgress::EventID> EventProgresses;
  KeyedRows<EventCount, &EventCount::ID> EventCounts;
  KeyedRows<RelativeIdentitiesCount, &RelativeIdentitiesCount::ID> RelativeIdentitieCounts;
  KeyedRows<PropertyData, &PropertyData::ID> PropertyDatas;
  std::vector<std::string> HasGetRedemptionCodes;
  KeyedRows<NarrationCount, &NarrationCount::ID> NarrationCounts;
  std::vector<std::int64_t> SaveCustomEvents;  // Bookmarked levels.
  std::vector<std::int64_t> LikeCustomEvents;
  std::vector<std::int64_t> EveryLookAdGetDiamondTimes;

  BOOST_DESCRIBE_CLASS(FileData, (),
                       (FileVersion, GameCount, GameRundomCount, NaturalGiftIds, EventAllPassIds, LastOutInTendency,
                        LastCognitionTendency, LookAdCount, ShareCount, DiamondCount, GetRootAwardTime,
                        GetDayFirstShareAwardTime, LastShareTime, CurrentFreeUpdateTagCount, Tipped, UseRedFlowerCount,
                        RedFlowerCount, SteamTipped, NaturalGiftIds_RedPoint, EventPlayCounts, FightRecords,
                        EventProgresses, EventCounts, RelativeIdentitieCounts, PropertyDatas, HasGetRedemptionCodes,
                        NarrationCounts, SaveCustomEvents, LikeCustomEvents, EveryLookAdGetDiamondTimes),
                       (), ())

 private:
  const EventProgress* FindProgress(const std::string& eventId) const;
  void ForgetPlay();
  void Prune(const GameTables& tables);

  struct HomeSlot {
    HomeSlot() = default;
    HomeSlot(const HomeSlot& /*other*/) {}
    HomeSlot& operator=(const HomeSlot& /*other*/) { return *this; }
    const FileDataHome* home = nullptr;
  };

  std::vector<Corvane::StoredDate> adAwardTimes_;
  HomeSlot home_;
};

// Whether a stored time lies on today's date where the player is.
bool IsToday(std::int64_t storedTime);
