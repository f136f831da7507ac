/*
 * Builds a GameConfig from the configuration table, key by key. Each Read function fills one group
 * of fields through small helpers, which look a key up and supply the default for a missing one.
 * Bad input ends differently by kind: required integers and malformed lists raise ConfigError,
 * poor colours turn white, and unlock formulas are left to their own parser. The property table
 * has to be loaded before this runs, since the gauges are filtered by it.
 */
#include "sim/tables/game_config.h"

#include <numeric>

#include "data/tables/json_to_datas.h"
#include "framework/tools/string_tools.h"
#include "sim/tables/config_error.h"
#include "sim/tables/game_tables.h"
#include "sim/tables/unlock_formula.h"

using namespace Corvane::Tools;
using namespace engine;

namespace {

// The default covers a missing row and a row without a value. An empty text counts as a value and
// passes through, which is why FilledText exists.
std::string Text(const char* key, const char* missing) { return FindConfigValue(key).value_or(missing); }

// For the keys whose default also stands in for an empty value.
std::string FilledText(const char* key, const char* missing) {
  const std::string text = Text(key, missing);
  return text.empty() ? missing : text;
}

// Only a value that reads as 1 switches a flag on; with 2, or without the key, it stays off.
bool Flag(const char* key) { return StringTools::ToInt(Text(key, "0")) == 1; }

// There is no default here: text that does not parse as an integer leaves LoadConfig as a
// ConfigError that names the key.
int RequiredInt(const char* key) {
  const std::optional<int> value = StringTools::TryParse<int>(Text(key, ""));
  if (!value) throw ConfigError(key, "需要一个整数");
  return *value;
}

UnlockFormula Unlock(const char* key) { return ParseUnlockFormula(key, Text(key, "")); }

std::vector<float> QualityRates() {
  constexpr const char* Key = "NaturalGiftRate";
  const std::string text = Text(Key, "");
  if (text.empty()) return {};

  std::vector<float> rates;
  for (const std::string& part : StringTools::Split(text, ",")) {
    const std::optional<float> rate = StringTools::TryParse<float>(part);
    if (!rate) throw ConfigError(Key, "不是数字：" + part);
    rates.push_back(*rate);
  }
  const float sum = std::accumulate(rates.begin(), rates.end(), 0.0F);
  // Written as a negation so that a NaN sum is caught too. Dividing by such a sum, or by zero,
  // would fill the list with unusable rates, so the result is the same empty list as for no value.
  if (!(sum > 0)) return {};
  for (float& rate : rates) rate /= sum;
  return rates;
}

// Reads items separated by semicolons, each with its five fields in the order of the enum, and
// keys them by property id. The default text describes gauges for properties 7 and 28.
OrderedMap<int, HpSet> Gauges(const GameTables& tables) {
  constexpr const char* Key = "HPSet";
  enum Field : std::size_t { Id, Name, GaugeColor, BackColor, Label, FieldCount };
  // Only "#RRGGBB" and "#RRGGBBAA" are gauge colours; the short forms and the colour names are white like any text.
  const auto color = [](const std::string& text) {
    // Both lengths count the "#": six digits make 7, and two more for alpha make 9. A text of the
    // right length that Parse refuses turns white as well.
    constexpr std::size_t Opaque = 7, WithAlpha = 9;
    const bool full = text.starts_with('#') && (text.size() == Opaque || text.size() == WithAlpha);
    return (full ? Color::Parse(text) : std::nullopt).value_or(Color::White());
  };

  OrderedMap<int, HpSet> gauges;
  const std::string text = Text(Key, "7,qiyan,#ff2b2b,#6a0404,灭嚣张;28,haogan,#ff54a4,#9c255d,加好感");
  for (const std::string& item : StringTools::Split(text, ";")) {
    const std::vector<std::string> fields = StringTools::Split(item, ",");
    const int id = StringTools::ToInt(fields[Id]);
    // Comes before the checks below, so an item for a property that the table lacks is skipped
    // even if it is incomplete or repeated.
    if (!tables.PropertyDataDic.contains(id)) continue;
    if (fields.size() < FieldCount) throw ConfigError(Key, "每项需要五个字段：" + item);
    if (gauges.contains(id)) throw ConfigError(Key, "属性重复：" + item);
    gauges[id] = {fields[Name], color(fields[GaugeColor]), color(fields[BackColor]), fields[Label]};
  }
  return gauges;
}

void ReadTalents(GameConfig& config) {
  config.NaturalGiftQualityRates = QualityRates();
  config.InitNaturalGiftSlot = RequiredInt("InitNaturalGiftSlot");
  config.MaxNaturalGiftSlot = RequiredInt("MaxNaturalGiftSlot");
  config.InitNaturalGiftFilter = RequiredInt("InitNaturalGiftFilter");
  config.MaxNaturalGiftFilter = RequiredInt("MaxNaturalGiftFilter");
  config.EveryAddNaturalGitSlot = RequiredInt("EveryNaturalGiftSlotAdd");
  config.EveryAddNaturalGiftFilter = RequiredInt("EveryNaturalGiftFilterAdd");
  // An empty value means 2 here as well, whereas an empty FreeUpdateTagCount goes to ToInt as it
  // is.
  config.MaxMutexNaturalGiftCount = StringTools::ToInt(FilledText("MaxMutexNaturalGiftCount", "2"));
  config.FreeUpdateTagCount = StringTools::ToInt(Text("FreeUpdateTagCount", "1"));
  // Set in code for qualities 0 to 4; no key is read for them.
  config.NaturalGiftQualityColors = {{0, Color::Rgb(0x001AAD)},
                                     {1, Color::Rgb(0x00866C)},
                                     {2, Color::Rgb(0x9DC100)},
                                     {3, Color::Rgb(0xFF9000)},
                                     {4, Color::Rgb(0xFF0062)}};
}

void ReadSwitches(GameConfig& config) {
  config.UseHomeAndAway = Flag("UseHomeAndAway");
  // Parsed once here; each result is a function that is asked later, with the save record of that
  // moment.
  config.FreeButtonUnlock = Unlock("SetPanelFreeButotnUnlock");
  config.AddTagButtonUnlock = Unlock("SetPanelAddTagButtonUnlock");
  config.EventFightButtonUnlock = Unlock("SetPanelEventFightButtonUnlock");
  config.ShowExtendNaturalGiftButton = Flag("ShowExtendNaturalGiftButton");
  config.ShowRestartGameButton = Flag("ShowRestartGameButton");
  config.OpenDebug = Flag("OpenDebug");
  // The field and its key have different names; the table's row is the one called
  // "UseCustomEvent".
  config.UseServerEvent = Flag("UseCustomEvent");
}

void ReadLooks(GameConfig& config, const GameTables& tables) {
  config.TemplateShakeTime = StringTools::ToFloat(Text("TemplateShakeTime", "2"));
  config.DefaultResultMsg =
      Text("DefaultResultMsg", "我的天你肯定是什么神仙！这种狂霸炫酷的结局都能被你玩出来！你真的真的太牛了！");
  config.DefaultAllEventMsg = Text("DefaultAllEventMsg", "哇塞这样高难度的事情你也做到了？不得了哎！你也教教我把！");
  config.DefaultNaturalGiftMsg =
      Text("DefaultNaturalGiftMsg", "哦买噶你真的太有才了！这么稀有的天赋都被你解锁了！你一定是天才！");
  config.ResultEffectNames = StringTools::Split(Text("ResultEffectNames", "Effect_jiangli1,Effect_jiangli2"), ",");
  config.LevelPropertyToHpSetDic = Gauges(tables);
}

void ReadAds(GameConfig& config) {
  config.LookAdUseDiamond = StringTools::ToInt(FilledText("LookAd_UseDiamond", "10"));
  config.PassLookAdShow = Text("PassLookAdShow", "取消观看广告");
  config.LookAdErrorShow = Text("LookAdErrorShow", "拉取广告失败,请稍后再试");

  constexpr const char* DiamondsKey = "EveryLookAdGetDiamond";
  const std::vector<std::string> parts = StringTools::Split(Text(DiamondsKey, "10,10"), ",");
  // "10,3" means 10 diamonds for an ad and 3 such ads a day. One number alone is an error; parts
  // after the second are ignored.
  if (parts.size() < 2) throw ConfigError(DiamondsKey, "需要两个数：每次的钻石数，每日次数");
  config.EveryLookAdGetDiamondCount = StringTools::ToInt(parts[0]);
  config.EveryLookAdGetDiamondNumber = StringTools::ToInt(parts[1]);
}

}  // namespace

std::optional<std::string> FindConfigValue(const std::string& key) {
  const ConfigStruct* row = JsonToDatas::Instance().GetData<ConfigStruct>(key);
  return row ? row->Value : std::nullopt;
}

// A ConfigError from any of the steps passes straight through, so the caller gets a complete
// configuration or none.
GameConfig GameConfig::LoadConfig(const GameTables& tables) {
  GameConfig config;
  config.ServerURL = Text("ServerURL", "");
  config.ClearFileVersion = StringTools::ToInt(Text("ClearFileVersion", "0"));
  ReadTalents(config);
  ReadSwitches(config);
  ReadLooks(config, tables);
  ReadAds(config);
  return config;
}
