#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

// The rows of the JSON tables. A field's name is its column; docs/content.md tells a writer what goes into each.
// `hidden` set to "1" drops a row; `Explan`, `Explain`, `explain` and `Aside` are the writers' own notes.

// A top event: one that can be drawn. Also the form in which user-made levels store their events.
struct EventStruct {
  static constexpr int TopLevel = 1;  // Values of PriorityLevel.
  static constexpr int SubLevel = 0;
  static constexpr int NeverDrawn = 1;  // Values of FindType.
  static constexpr int NotInCollection = 2;

  std::string ID;
  std::string Name;
  std::string TriggerParamData;
  int FindType = 0;
  std::string ListSpecialParam;  // Condition for showing it in the collection.
  bool FineWork = false;         // Goes first as long as it has never been played.
  std::string TendencyParamData;
  std::string SelectRateParam;
  std::string SpecialSelect;
  int LevelPropertyType = 0;  // The property shown as the relative's gauge; none for 0 or below.
  int LevelPropertyInitValue = 0;
  int RedFlowerFixProperty = 0;  // What a red flower adds to that gauge.
  int Order = 0;
  std::string Question;         // The dialogue lines.
  std::string UpdateParamData;  // The choices.
  std::string Explan;
  int PriorityLevel = 0;
  std::string Next;  // The event that each choice leads to.
  int Aside = 0;
  std::string hidden;
  std::string PopUpMsg;
};
BOOST_DESCRIBE_STRUCT(EventStruct, (),
                      (ID, Name, TriggerParamData, FindType, ListSpecialParam, FineWork, TendencyParamData,
                       SelectRateParam, SpecialSelect, LevelPropertyType, LevelPropertyInitValue, RedFlowerFixProperty,
                       Order, Question, UpdateParamData, Explan, PriorityLevel, Next, Aside, hidden, PopUpMsg))

// A follow-up event, reached only through a choice.
struct EventContentStruct {
  std::string ID;
  std::string TriggerParamData;
  std::string Question;
  std::string UpdateParamData;
  std::string Explan;
  int PriorityLevel = 0;
  std::string Next;
  int Aside = 0;
  std::string hidden;
};
BOOST_DESCRIBE_STRUCT(EventContentStruct, (),
                      (ID, TriggerParamData, Question, UpdateParamData, Explan, PriorityLevel, Next, Aside, hidden))

struct NarrationStruct {
  int ID = 0;
  std::string name;
  std::string Condition;
  std::string Show;       // The lines.
  int PriorityLevel = 0;  // Its weight among those that fit equally well.
  std::string PopUpMsg;
  std::string hidden;
  int Type = 0;          // 0 opens a half, 2 closes it.
  bool Special = false;  // An ending with an award of its own.
};
BOOST_DESCRIBE_STRUCT(NarrationStruct, (), (ID, name, Condition, Show, PriorityLevel, PopUpMsg, hidden, Type, Special))

// A talent.
struct NaturalGiftStruct {
  int ID = 0;
  std::string Name;
  std::string Explan;
  int Order = 0;
  int NaturalGiftType = 0;  // Fires at 1 the start of an event, 2 its end, 3 the start of a life.
  std::string TriggerParamData;
  std::string UpdateParamData;
  std::vector<int> MutexID;
  int Quality = 0;
  std::string hidden;
  std::string UnlockCondition;  // Empty: owned from the first start.
  float GetRate = 0;            // The chance to unlock it whenever the condition is checked and holds.
  std::string LockedExplan;
  bool Special = false;  // Unlocking it has an award of its own.
  std::string PopUpMsg;
};
BOOST_DESCRIBE_STRUCT(NaturalGiftStruct, (),
                      (ID, Name, Explan, Order, NaturalGiftType, TriggerParamData, UpdateParamData, MutexID, Quality,
                       hidden, UnlockCondition, GetRate, LockedExplan, Special, PopUpMsg))

struct PlayerIdentityStruct {
  int ID = 0;
  std::string Identity;
  std::string InitAttribute;
  std::string hidden;
  int CanMan = 0;
  int CanWoman = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerIdentityStruct, (), (ID, Identity, InitAttribute, hidden, CanMan, CanWoman))

struct RelativeIdentityStruct {
  int ID = 0;
  std::string Identity;
  std::string InitAttribute;
  std::string hidden;
  std::string Explain;
  int Home = 0;
  int Away = 0;
  std::string Template;  // The portrait.
};
BOOST_DESCRIBE_STRUCT(RelativeIdentityStruct, (), (ID, Identity, InitAttribute, hidden, Explain, Home, Away, Template))

struct PropertyStruct {
  int ID = 0;
  std::string Name;
  std::string RandomValue;  // Its starting value and bounds.
  std::string hidden;
  bool UseInEditor = false;
};
BOOST_DESCRIBE_STRUCT(PropertyStruct, (), (ID, Name, RandomValue, hidden, UseInEditor))

struct AchievementStruct {
  std::string ID;  // The platform's.
  std::string Name;
  int ConditionType = 0;
  std::string Condition;
  std::string hidden;
  std::string explain;
};
BOOST_DESCRIBE_STRUCT(AchievementStruct, (), (ID, Name, ConditionType, Condition, hidden, explain))

struct ConfigStruct {
  std::string Key;
  std::optional<std::string> Value;  // Without one the default holds; an empty text is a value.
  std::string Explan;
  std::string hidden;
};
BOOST_DESCRIBE_STRUCT(ConfigStruct, (), (Key, Value, Explan, hidden))

// What one award name of the gift-code service gives.
struct RedemptionCodeStruct {
  std::string ID;
  std::string Value;
  std::string hidden;
};
BOOST_DESCRIBE_STRUCT(RedemptionCodeStruct, (), (ID, Value, hidden))

// The game has one language, so the table has no columns and every text is its own key.
struct LanguageStruct {};
BOOST_DESCRIBE_STRUCT(LanguageStruct, (), ())

// Makes them known to the table registry. The controller does so when it is made, before the registry is first used.
void RegisterRowTypes();
