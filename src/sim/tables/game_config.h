#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "sim/tables/unlock_formula.h"

struct GameTables;

// A value of the configuration table; none without a row, or when the row has no value.
std::optional<std::string> FindConfigValue(const std::string& key);

// The look of the gauge beside the relative.
struct HpSet {
  std::string name;  // The pictures are "HP/<name>_back", "_box", "_left" and "_right".
  engine::Color color;
  engine::Color backColor;
  std::string label;  // On the red-flower button.
};

// What the configuration table sets, read once at start-up. LoadConfig holds the keys and their defaults.
struct GameConfig {
  // Raises ConfigError.
  static GameConfig LoadConfig(const GameTables& tables);

  std::string ServerURL;        // Of the level server.
  bool UseServerEvent = false;  // User-made levels are on.
  bool UseHomeAndAway = false;
  bool OpenDebug = false;
  int ClearFileVersion = 0;  // Older saves lose what was played.

  // Talents: how many a life may take (slots), and how many are offered (filter).
  int InitNaturalGiftSlot = 0;
  int MaxNaturalGiftSlot = 0;
  int EveryAddNaturalGitSlot = 0;
  int InitNaturalGiftFilter = 0;
  int MaxNaturalGiftFilter = 0;
  int EveryAddNaturalGiftFilter = 0;
  int MaxMutexNaturalGiftCount = 0;            // The most of one exclusive group in an offer.
  int FreeUpdateTagCount = 0;                  // New offers in each set-up that cost nothing.
  std::vector<float> NaturalGiftQualityRates;  // By quality; they add up to 1.
  engine::OrderedMap<int, engine::Color> NaturalGiftQualityColors;

  // Whether the set-up panel shows a button, by the save record that each call is given.
  UnlockFormula FreeButtonUnlock;
  UnlockFormula AddTagButtonUnlock;
  UnlockFormula EventFightButtonUnlock;
  bool ShowExtendNaturalGiftButton = false;
  bool ShowRestartGameButton = false;

  int LookAdUseDiamond = 0;             // The price of not watching an ad.
  int EveryLookAdGetDiamondCount = 0;   // Diamonds for one ad,
  int EveryLookAdGetDiamondNumber = 0;  // and such ads in a day.
  std::string PassLookAdShow;
  std::string LookAdErrorShow;

  float TemplateShakeTime = 0;  // Seconds.
  std::string DefaultResultMsg;
  std::string DefaultAllEventMsg;
  std::string DefaultNaturalGiftMsg;
  std::vector<std::string> ResultEffectNames;
  engine::OrderedMap<int, HpSet> LevelPropertyToHpSetDic;
};
