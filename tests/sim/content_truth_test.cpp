// What our texts claim holds wherever they can come up, and they are set in full-width punctuation.
//
// A topic can come up out of its condition: a replay plays the topics of the visit again as they were drawn, whatever
// the values have become, and a challenge plays one at once. What the set-up fixes (sex, identity, relative, side)
// holds all the same; the values hold only where a condition is tested as the text comes: in a narration, and in a
// follow-up, whose own condition is tested when a choice leads to it.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "framework/json/json.h"
#include "framework/json/value.h"
#include "framework/tools/string_tools.h"
#include "sim_support/sim.h"
#include "support/folders.h"

namespace {

namespace fs = std::filesystem;
using Corvane::Json::Value;
using test::SourceDir;
using namespace Corvane::Tools::StringTools;

constexpr int Sex = RunningData::Sex;
constexpr int Identity = RunningData::PlayerIdentity;
constexpr int Relative = RunningData::RelativeIdentity;
constexpr int Side = RunningData::HomeAndAway;
constexpr int Home = 0, Away = 1;
constexpr int Man = RunningData::Man, Woman = RunningData::Woman;
constexpr int Fullness = 40;  // How full grandmother has made the player.
constexpr int LowLine = 11;   // A value that a text calls nearly gone is below this.
constexpr int FullLine = 2;   // Fullness that a text calls bursting is above this.
constexpr int BigCost = 15;   // From here a tip shows two arrows.
constexpr int Child = 206;    // The one relative who is a child.

std::string ReadText(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

std::vector<std::string> Pieces(const std::string& text, std::string_view separator) {
  return text.empty() ? std::vector<std::string>() : Split(text, separator);
}

// What a player reads of a text: a template's choices are left out, since the template makes them true.
std::string Readable(std::string text) {
  if (text.starts_with('$')) text = std::regex_replace(text.substr(1), std::regex(R"(\[\[.*?\]\])"), "");
  return text;
}

bool HasAll(const std::string& text, const std::vector<std::string_view>& words) {
  return std::ranges::all_of(words, [&](std::string_view word) { return text.find(word) != std::string::npos; });
}

// One comparison of a condition, read the way the rules read it.
struct Comparison {
  int property;
  char kind;  // '<', '=' or '>'
  int value;
};

std::vector<std::vector<Comparison>> Alternatives(const std::string& condition) {
  static const std::regex atom(R"(^\[(\d+)\] *(<|=|>|＜|＞)(-?\d+) *$)");
  std::vector<std::vector<Comparison>> alternatives;
  for (const std::string& alternative : Split(condition, "|")) {
    std::vector<Comparison>& comparisons = alternatives.emplace_back();
    for (const std::string& text : Split(alternative, ",")) {
      std::smatch match;
      if (!std::regex_match(text, match, atom)) continue;
      const std::string op = match[2];
      const char kind = op == "＜" ? '<' : op == "＞" ? '>' : op[0];
      comparisons.push_back({std::stoi(match[1]), kind, std::stoi(match[3])});
    }
  }
  return alternatives;
}

// The values that a condition leaves a property, when every alternative names them; none when it can be anything.
std::optional<std::set<int>> Pinned(const std::string& condition, int property) {
  std::set<int> values;
  for (const auto& alternative : Alternatives(condition)) {
    const auto found =
        std::ranges::find_if(alternative, [&](const Comparison& c) { return c.property == property && c.kind == '='; });
    if (found == alternative.end()) return std::nullopt;
    values.insert(found->value);
  }
  return values;
}

// Whether every alternative of the condition keeps the property below (or above) the line.
bool Bounds(const std::string& condition, int property, char kind, int line) {
  return std::ranges::all_of(Alternatives(condition), [&](const auto& alternative) {
    return std::ranges::any_of(alternative, [&](const Comparison& c) {
      return c.property == property && c.kind == kind && (kind == '<' ? c.value <= line : c.value >= line);
    });
  });
}

// Where a text comes up: what the set-up fixes there, and the conditions that are tested as it comes.
struct Scene {
  std::string where;
  std::map<int, std::set<int>> fixed;  // Of sex, identity, relative and side; a property left out can be anything.
  std::vector<std::string> tested;

  bool Fixes(int property, int value) const {
    const auto found = fixed.find(property);
    return found != fixed.end() && found->second == std::set{value};
  }
  bool FixesOne(int property) const { return fixed.contains(property) && fixed.at(property).size() == 1; }
  bool Excludes(int property, int value) const {
    return fixed.contains(property) && !fixed.at(property).contains(value);
  }
  bool Keeps(int property, char kind, int line) const {
    return std::ranges::any_of(tested, [&](const std::string& c) { return Bounds(c, property, kind, line); });
  }
};

// Words that say something of the player's moment, and what must hold wherever they are read.
struct Claim {
  std::vector<std::string_view> words;
  int property;
  char kind;  // '=' for a value that the set-up fixes, '!' for one that it rules out, '<' or '>' for one that is
              // tested as the text comes.
  int value;
};

const std::vector<Claim>& Claims() {
  static const std::vector<Claim> claims{
      {{"心情", "见底"}, RunningData::Mood, '<', LowLine},
      {{"笑容", "僵"}, RunningData::Mood, '<', LowLine},
      {{"里面已经没有人"}, RunningData::Mood, '<', LowLine},
      {{"缩进沙发缝"}, RunningData::NB, '<', LowLine},
      {{"彻底消失"}, RunningData::NB, '<', LowLine},
      {{"声音越来越小"}, RunningData::NB, '<', LowLine},
      {{"余额", "破费"}, RunningData::Money, '<', LowLine},
      {{"走着回去"}, RunningData::Money, '<', LowLine},
      {{"附上了余额"}, RunningData::Money, '<', LowLine},
      {{"皮带"}, Fullness, '>', FullLine},
      {{"嗝"}, Fullness, '>', FullLine},
      // At the player's own home.
      {{"这是你家"}, Side, '=', Home},
      {{"你的猫"}, Side, '=', Home},
      {{"猫眼"}, Side, '=', Home},
      {{"你屋"}, Side, '=', Home},
      {{"你的房门"}, Side, '=', Home},
      {{"你床底"}, Side, '=', Home},
      {{"你家门口"}, Side, '=', Home},
      {{"进了门"}, Side, '=', Home},
      {{"借点醋"}, Side, '=', Home},
      {{"往门里一推"}, Side, '=', Home},
      {{"门铃被连按"}, Side, '=', Home},
      // At the relative's.
      {{"开门时"}, Side, '=', Away},
      {{"这房子小"}, Side, '=', Away},
      {{"村口"}, Side, '=', Away},
      {{"老屋"}, Side, '=', Away},
      {{"茶台"}, Side, '=', Away},
      {{"家里的"}, Side, '=', Away},
      {{"大姑家的"}, Side, '=', Away},
      {{"二舅家的"}, Side, '=', Away},
      {{"主人家"}, Side, '=', Away},
      {{"隔着两间屋"}, Side, '=', Away},
      // Back at the family home, where the player is the one who came.
      {{"回家第"}, Side, '=', Home},
      // Of a grown-up across the table, who asks about dating and is spoken to as an elder.
      {{"有没有对象"}, Relative, '!', Child},
      {{"您抱抱"}, Relative, '!', Child},
      // Of the player's sex and job (by the ids of PlayerIdentity.json).
      {{"长房长孙"}, Sex, '=', Man},
      {{"你是姐姐"}, Sex, '=', Woman},
      {{"姐有钱"}, Sex, '=', Woman},
      {{"才俊"}, Sex, '=', Man},
      {{"闺女不要"}, Sex, '=', Woman},  // Men whom an aunt's daughter turned down.
      {{"写程序的"}, Identity, '=', 2},
      {{"你是老师"}, Identity, '=', 3},
      {{"自由职业"}, Identity, '=', 4},
      {{"你这个博士"}, Identity, '=', 5},
      {{"你那个奶茶店"}, Identity, '=', 6},
  };
  return claims;
}

// Things that a text may speak of only once a line has shown them on every road to it: the opening of the half, and
// the lines and answers that lead to a follow-up. A thing that no line introduces can be spoken of nowhere.
struct Recollection {
  std::string_view mention;
  std::vector<std::string_view> introductions;
};

const std::vector<Recollection>& Recollections() {
  static const std::vector<Recollection> recollections{
      {"空钉子", {"瞅见那颗空钉子"}},
      {"锁车", {"车没锁"}},
      {"车锁", {"车没锁"}},
      {"横着拿", {}},  // No line shows the player at a game on the phone.
      {"横着的手机", {}},
      // 浩浩 is away all year, abroad or at work: he is spoken to only over a call.
      {"浩浩呀", {"视频", "电话"}},
  };
  return recollections;
}

// What a line may not say once a line before it on some road has said the first words: the phone that has no data
// left sends no message.
struct RuledOut {
  std::vector<std::string_view> before;
  std::vector<std::string_view> after;  // Any of them.
};

const std::vector<RuledOut>& RuledOutByTheRoad() {
  static const std::vector<RuledOut> ruledOut{
      {{"流量用完"}, {"微信", "秒回", "刷到"}},
      {{"没电了"}, {"秒回"}},
  };
  return ruledOut;
}

// Words that take a topic away from the table, to a later day or another place. The visit goes on at the table after
// every topic, so only an ending may say them.
constexpr std::array LeavingTheTable{"第二天", "次日", "隔天", "第二年", "当晚", "后来你才知道", "真去了"};

// What happens once in a visit, however many of the relative's topics tell of it: one chicken is killed at 奶奶's.
// Each act is any of its words.
const std::vector<std::vector<std::string_view>>& OnceForARelative() {
  static const std::vector<std::vector<std::string_view>> acts{
      {"杀只鸡", "杀鸡", "鸡汤", "炖了那只鸡"},
  };
  return acts;
}

// What the relative says to call a thing free, which a choice that costs wealth cannot lead to.
constexpr std::array CalledFree{"免了", "免费", "不要钱", "不收钱", "白送", "分文不取"};

// What a narrator tells once a visit: no road may show it twice.
const std::vector<std::vector<std::string_view>>& OnceAVisit() {
  static const std::vector<std::vector<std::string_view>> acts{
      {"拧开", "保温杯"},
      {"掏出了充电器"},
      {"把你推到沙发"},
  };
  return acts;
}

// Words that say that the player has tried every way through a topic. Its all-pass award counts the follow-ups that
// the player has seen, so they are true only of a topic whose every choice leads to one.
constexpr std::array ClaimsOfEveryChoice{"每一种", "每种", "每个选项", "每一个选项", "都试过", "都选过", "每个坑"};

// Texts that the system itself prints as they stand, with their ASCII punctuation.
constexpr std::array SystemTexts{
    "加载AB失败[{0}],Path:{1},错误类型:{2},错误原因:{3}",
    "加载屏蔽字库:{0},总词汇量:{1}",
    "未找到屏蔽字库:",
    "只读图操纵对象,禁用清除操作",
    "只读图操纵对象,禁用初始化",
    "只读图操纵对象,禁用追加节点",
    "只读图操纵对象,禁用移除节点",
    "只读图操纵对象,禁用追加关系",
    "只读图操纵对象,禁用移除关系",
    "字符串为空,无法将其转换为BigFloat类型",
    "]无法转换为BigFloat类型,请检查格式是否错误",
    "给定BigFloat类型数字{0}无法转换为Int类型,超出Int类型范围",
    "给定BigFloat类型数字{0}无法转换为Long类型,超出Long类型范围",
    "给定BigFloat类型数字{0}无法转换为Float类型,超出Float类型范围",
    "给定BigFloat类型数字{0}无法转换为Double类型,超出Double类型范围",
    "给定BigFloat类型数字{0}无法转换为Decimal类型,超出计算范围",
    "],不能启动空携程",
    "]携程,无法找到对应协程方法",
    "]携程,该方法返回值不是IEnumerator类型",
    "]携程,方法的参数数量不相符",
    "]携程,传入参数与方法的参数类型不相符",
    "JsonToDatas->GetDatas(Type):类型",
    "JsonToDatas->GetDatas(Type):无法找到类型",
    "JsonToDatas->GetData(Type,Key):类型",
    "JsonToDatas->GetData(Type,Key):无法找到",
    "JsonToDatas->GetData(Type,Key):类型{0}的数据中无法找到主键为{1}的数据",
    ">:该类型已经过时",
    ">:无法找到该类型的数据",
    "JsonToDatas->GetData<{0}>:无法找到主键为{1}的数据",
    "加密失败:",
    "获取文件失败,文件已被移除",
    "文件获取失败,网络故障",
    "获取文件MD5失败,网络故障",
    "获取文件失败,网络故障",
    "加载清单文件失败!",
    "沙盒贝文件:",
    "拷贝文件{0}成功,长度:{1}",
    R"(]出错:\r\n)",
    "拉取广告失败,请稍后再试",
    "7,qiyan,#ff2b2b,#6a0404,灭嚣张;28,haogan,#ff54a4,#9c255d,加好感",
    "存档:",
    "防沉迷回调,code:{0},errorMsg:{1}",
    "退出账号,重置游戏",
    "因为各种状态未通过防沉迷,退出登录,重置游戏",
    "拉取网络成就失败,code:{0},msg:{1}",
    "拉取网络成就成功,成就总数:{0}",
    "成就更新失败,code:{0},msg:{1}",
    "拉取本地成就失败,code:{0},msg:{1}",
    "拉取本地成就成功,成就总数:{0}",
    "成就[{0}]达成了一部分,{1}/{2}",
    "拉取广告失败,code:{0},error:{1}",
    "尚未加载好视频,无法播放",
    "图片路径:",
    "内嵌动态回调,code:{0},msg:{1}",
    "分享结果:{0},msg:{1}",
    R"(领取礼包返回结果:{0}\r\n{1}\r\n{2}\r\n{3})",
    "分享!",
    "查询中,请稍等.",
    "是否删除自建关卡?",
    "正在加载广告,请稍等.",
    "暂时无法加载广告,请稍后再试!",
    "我的结局!",
    "提示!",
    "解锁:{0}/{1}",
    "达成:{0}/{1}",
    "今日是否已经领奖:{0}  今日是否已经分享过了:{1}",
    "当前存在奖励类型:",
    ",参数:",
    "奖励返回结果:{0},奖励数据长度:{1}",
    "开始领取奖励:{0},数量:{1}",
    "查询出奖励类型:",
    ",奖励参数:",
    "未查询出奖励类型:",
    "因网络原因,删除失败请稍后再试",
    "<color=red>因为天赋要求,玩家将可能无法正常进行游戏</color>",
    "<color=red>因为天赋要求,移除该项后玩家将可能无法正常进行游戏</color>",
    R"(链接事件:\r\n)",
    "关卡下载失败,请稍后重试!",
    "作战没有任何事件,保存失败!",
    "当前行:",
    "所有行:",
    // The marks that a line of the typewriter must not begin with.
    R"(【】,！？，。《》）：”’、；+-…\u00A0)",
};

// Chinese characters and the full-width marks that go with them.
bool IsChinese(char32_t c) {
  return (c >= 0x3000 && c <= 0x303F) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF) || c == U'…' ||
         c == U'—' || c == U'“' || c == U'”';
}

std::u32string Wide(std::string_view text) {
  std::u32string wide;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? byte : byte & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
    wide.push_back(c);
    i += length;
  }
  return wide;
}

constexpr std::u32string_view AsciiMarks = U",?!:;()";

// The pieces of a text that hold ASCII punctuation beside a Chinese character: the stretch between placeholders.
std::vector<std::u32string> HalfWidthStretches(std::string_view text) {
  std::vector<std::u32string> stretches;
  for (const std::string& stretch :
       Split(std::regex_replace(std::string(text), std::regex(R"(\{\d*\})"), "{}"), "{}")) {
    const std::u32string wide = Wide(stretch);
    for (std::size_t i = 0; i < wide.size(); ++i) {
      if (AsciiMarks.find(wide[i]) == std::u32string_view::npos) continue;
      if ((i > 0 && IsChinese(wide[i - 1])) || (i + 1 < wide.size() && IsChinese(wide[i + 1]))) {
        stretches.push_back(wide);
        break;
      }
    }
  }
  return stretches;
}

// A text of ours: nothing in it but the system's own texts and their pieces has ASCII punctuation beside Chinese.
// A string without a single ideograph is no text but a list of marks, such as those a line may not begin with.
bool IsFullWidth(std::string_view text) {
  const std::u32string wide = Wide(text);
  if (std::ranges::none_of(wide, [](char32_t c) { return c >= 0x3400 && c <= 0x9FFF; })) return true;
  return std::ranges::all_of(HalfWidthStretches(text), [](const std::u32string& stretch) {
    return std::ranges::any_of(SystemTexts, [&](const char* system) {
      for (const std::string& piece : Split(std::regex_replace(system, std::regex(R"(\{\d*\})"), "{}"), "{}")) {
        if (Wide(piece).find(stretch) != std::u32string::npos) return true;
      }
      return false;
    });
  });
}

// The texts that a JSON file of ours shows, cut where the rule texts of the tables cut them.
void CollectTexts(const Value& value, std::string_view member, std::vector<std::string>& texts) {
  if (value.IsArray()) {
    for (const Value& element : value.AsArray()) CollectTexts(element, member, texts);
  } else if (value.IsObject()) {
    for (const auto& [name, element] : value.AsObject()) CollectTexts(element, name, texts);
  } else if (value.IsString()) {
    std::vector<std::string> pieces{value.AsString()};
    const auto cut = [&](std::string_view separator) {
      std::vector<std::string> smaller;
      for (const std::string& piece : pieces) {
        for (std::string& part : Split(piece, separator)) smaller.push_back(std::move(part));
      }
      pieces = std::move(smaller);
    };
    if (member == "Question" || member == "Show") cut("=");
    if (member == "UpdateParamData") cut(";"), cut("^");
    if (member == "Value") cut(";"), cut(",");
    // A template's words stand apart, between its separators.
    static const std::regex words(R"(\[\[(.*?)\]\])");
    for (const std::string& piece : pieces) {
      for (auto match = std::sregex_iterator(piece.begin(), piece.end(), words); match != std::sregex_iterator();
           ++match) {
        for (const std::string& choice : Split((*match)[1].str(), ",")) {
          for (std::string& word : Split(choice, "^")) texts.push_back(std::move(word));
        }
      }
      texts.push_back(std::regex_replace(piece, words, "{}"));
    }
  }
}

struct ExampleLevel {
  std::string name;
  int relative = 0;
  std::vector<std::unique_ptr<EventData>> events;
};

std::vector<ExampleLevel> ExampleLevels() {
  std::vector<ExampleLevel> levels;
  const Value file = Value::Parse(ReadText(SourceDir() / "content/server/example_levels.json"));
  for (const Value& entry : file.AsArray()) {
    ExampleLevel& level = levels.emplace_back();
    level.name = entry.At("Name").AsString();
    level.relative = static_cast<int>(entry.At("Level").At("RelativeIdentities").AsInteger());
    for (const Value& row : entry.At("Level").At("EventStructs").AsArray()) {
      level.events.push_back(std::make_unique<EventData>(Corvane::Json::FromValue<EventStruct>(row)));
    }
  }
  return levels;
}

class ContentTruthTest : public test::ContentFixture {
 protected:
  // The sides on which a relative's topic is played.
  std::set<int> SidesOf(int relative) {
    std::set<int> sides;
    const RelativeIdentityStruct& row = Tables().RelativeIdentityDataDic.at(relative).RelativeIdentityStruct;
    if (row.Home == 1) sides.insert(Home);
    if (row.Away == 1) sides.insert(Away);
    return sides;
  }

  // A topic fixes what its condition names: a challenge sets up that sex, identity and relative, and that side or
  // one of the relative's. Any relative can be drawn for a topic of the whole family, on any side.
  Scene TopicScene(const EventData& topic) {
    Scene scene{.where = topic.EventStruct.ID};
    const std::string& condition = topic.EventStruct.TriggerParamData;
    for (const int property : {Sex, Identity, Relative, Side}) {
      if (auto values = Pinned(condition, property)) scene.fixed[property] = *values;
    }
    if (!scene.fixed.contains(Side) && scene.FixesOne(Relative)) {
      scene.fixed[Side] = SidesOf(*scene.fixed[Relative].begin());
    }
    return scene;
  }

  // A follow-up comes within its topics, and its own condition is tested as it comes.
  Scene FollowUpScene(const EventData& followUp) {
    Scene scene{.where = followUp.EventStruct.ID, .tested = {followUp.EventStruct.TriggerParamData}};
    bool first = true;
    for (const auto& [top, family] : Tables().EventRefChildEventsDic) {
      if (std::ranges::find(family, followUp.EventStruct.ID) == family.end()) continue;
      const Scene topic = TopicScene(Tables().EventDataDic.at(top));
      for (const int property : {Sex, Identity, Relative, Side}) {
        if (!topic.fixed.contains(property)) {
          scene.fixed.erase(property);
        } else if (first || scene.fixed.contains(property)) {
          scene.fixed[property].insert(topic.fixed.at(property).begin(), topic.fixed.at(property).end());
        }
      }
      first = false;
    }
    for (const int property : {Sex, Identity, Relative, Side}) {
      if (auto values = Pinned(followUp.EventStruct.TriggerParamData, property)) scene.fixed[property] = *values;
    }
    return scene;
  }

  // A narration is drawn on the life as it stands; a relative and a side go together only where it says so. An
  // ending that only a choice brings about comes with the relatives of the topics where that choice is made.
  Scene NarrationScene(const NarrationData& narration) {
    const std::string& condition = narration.NarrationStruct.Condition;
    Scene scene{.where = "narration " + std::to_string(narration.NarrationStruct.ID), .tested = {condition}};
    for (const int property : {Sex, Identity, Relative, Side}) {
      if (auto values = Pinned(condition, property)) scene.fixed[property] = *values;
    }
    const std::optional<std::set<int>> endings = Pinned(condition, RunningData::GameStop);
    if (scene.fixed.contains(Relative) || !endings || endings->contains(0)) return scene;
    std::set<int> relatives;
    for (const auto& [id, event] : Tables().EventDataDic) {
      for (const EventData::Ask& ask : event.AskCollection()) {
        for (const Atom& atom : ask.AskUpdateParam ? ask.AskUpdateParam->GetValues() : std::vector<Atom>()) {
          if (atom.propertyId != RunningData::GameStop || !endings->contains(atom.value)) continue;
          const Scene where = event.IsTopEvent() ? TopicScene(event) : FollowUpScene(event);
          if (!where.fixed.contains(Relative)) return scene;
          relatives.insert(where.fixed.at(Relative).begin(), where.fixed.at(Relative).end());
        }
      }
    }
    if (!relatives.empty()) scene.fixed[Relative] = relatives;
    return scene;
  }

  // A level is played as a man of the first identity, against its relative, on either side.
  Scene LevelScene(const ExampleLevel& level, const EventData& event) {
    return {
        .where = level.name + " " + event.EventStruct.ID,
        .fixed = {
            {Sex, {Man}}, {Identity, {Tables().PlayerIdentityDataDic.begin()->first}}, {Relative, {level.relative}}}};
  }

  // Every text of an event that a player reads, each with what is tested as it is read.
  static void ForEachText(const EventData& event, const Scene& scene,
                          const std::function<void(const std::string&, const Scene&, int speaker)>& visit) {
    for (const TalkLine& line : event.Questions()) visit(line.key, scene, line.speaker);
    for (const EventData::Ask& ask : event.AskCollection()) {
      Scene choice = scene;
      if (ask.AskTriggerParam) choice.tested.push_back(ask.AskTriggerParam->Param());
      for (const std::string* text : {&ask.AskTitle, &ask.AskTip, &ask.AskResultLanguage}) {
        visit(*text, choice, TalkLine::Player);
      }
    }
  }

  void ForEachShippedText(const std::function<void(const std::string&, const Scene&, int speaker)>& visit) {
    for (const auto& [id, event] : Tables().EventDataDic) {
      ForEachText(event, event.IsTopEvent() ? TopicScene(event) : FollowUpScene(event), visit);
    }
    for (const auto& [id, narration] : Tables().NarrationDataDic) {
      const Scene scene = NarrationScene(narration);
      for (const TalkLine& line : narration.Talks) visit(line.key, scene, line.speaker);
    }
    for (const ExampleLevel& level : ExampleLevels()) {
      for (const auto& event : level.events) ForEachText(*event, LevelScene(level, *event), visit);
    }
  }

  // The texts that a player can read of a line, each with its scene: a template's words are read only by the sex or
  // the identity that they are written for, and an identity that the template leaves out reads its own name.
  std::vector<std::pair<std::string, Scene>> Variants(const std::string& key, const Scene& scene) {
    if (!key.starts_with('$')) return {{key, scene}};
    return Expand(key.substr(1), scene);
  }

  std::vector<std::pair<std::string, Scene>> Expand(const std::string& text, const Scene& scene) {
    static const std::regex placeholder(R"(\[\[(.*?)\]\])");
    std::smatch match;
    if (!std::regex_search(text, match, placeholder)) return {{text, scene}};
    const std::vector<std::string> parts = Split(match[1].str(), ",");
    std::vector<std::tuple<std::string, int, int>> words;  // A word, and the property and value that read it.
    if (parts.front() == "sex" && parts.size() == 3) {
      words = {{parts[1], Sex, Man}, {parts[2], Sex, Woman}};
    } else if (parts.front() == "identity") {
      std::map<int, std::string> listed;
      for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        const std::vector<std::string> pair = Split(parts[i], "^");
        if (pair.size() == 2) listed[std::stoi(pair[0])] = pair[1];
      }
      for (const auto& [id, identity] : Tables().PlayerIdentityDataDic) {
        words.emplace_back(listed.contains(id) ? listed[id] : identity.PlayerIdentityStruct.Identity, Identity, id);
      }
    }
    std::vector<std::pair<std::string, Scene>> variants;
    for (const auto& [word, property, value] : words) {
      Scene narrowed = scene;
      if (!Narrow(narrowed, property, value)) continue;
      const std::string read = match.prefix().str() + word + match.suffix().str();
      for (auto& variant : Expand(read, narrowed)) variants.push_back(std::move(variant));
    }
    return variants;
  }

  // Fixes a property of the scene to one value, with the sex that an identity allows; false where it cannot be.
  bool Narrow(Scene& scene, int property, int value) {
    if (scene.fixed.contains(property) && !scene.fixed[property].contains(value)) return false;
    scene.fixed[property] = {value};
    if (property != Identity) return true;
    const PlayerIdentityStruct& identity = Tables().PlayerIdentityDataDic.at(value).PlayerIdentityStruct;
    std::set<int> sexes;
    if (identity.CanMan == 1) sexes.insert(Man);
    if (identity.CanWoman == 1) sexes.insert(Woman);
    if (scene.fixed.contains(Sex)) {
      std::erase_if(sexes, [&](int sex) { return !scene.fixed[Sex].contains(sex); });
    }
    scene.fixed[Sex] = sexes;
    return !sexes.empty();
  }

  // What the roads to a text have shown before it: lines that every road showed, and lines that some road did.
  struct Road {
    std::set<std::string> always, maybe;

    void Add(const std::string& text) {
      always.insert(text);
      maybe.insert(text);
    }
    static Road Either(const std::vector<Road>& roads) {
      Road road;
      for (std::size_t i = 0; i < roads.size(); ++i) {
        if (i == 0) {
          road.always = roads[i].always;
        } else {
          std::erase_if(road.always, [&](const std::string& text) { return !roads[i].always.contains(text); });
        }
        road.maybe.insert(roads[i].maybe.begin(), roads[i].maybe.end());
      }
      return road;
    }
  };

  // A half opens with one of the openings that can meet the scene's relative on its side.
  Road Openings(const Scene& scene) {
    std::vector<Road> roads;
    for (const auto& [id, narration] : Tables().NarrationDataDic) {
      if (narration.NarrationStruct.Type != 0) continue;
      const std::string& condition = narration.NarrationStruct.Condition;
      const bool meets = std::ranges::all_of(std::array{Relative, Side}, [&](int property) {
        const auto pinned = Pinned(condition, property);
        const auto found = scene.fixed.find(property);
        return !pinned || found == scene.fixed.end() ||
               std::ranges::any_of(*pinned, [&](int value) { return found->second.contains(value); });
      });
      if (!meets) continue;
      Road& road = roads.emplace_back();
      for (const TalkLine& line : narration.Talks) road.Add(Readable(line.key));
    }
    return Road::Either(roads);
  }

  // The road to an event of a group that links among itself: an event that nothing leads to opens the half.
  static Road RoadTo(const EventData& event, const std::vector<const EventData*>& group, const Road& opening,
                     int depth = 0) {
    std::vector<Road> roads;
    for (const EventData* parent : group) {
      for (const EventData::Ask& ask : parent->AskCollection()) {
        if (ask.NextEventID != event.EventStruct.ID || depth > 8) continue;
        Road road = RoadTo(*parent, group, opening, depth + 1);
        for (const TalkLine& line : parent->Questions()) road.Add(Readable(line.key));
        road.Add(Readable(ask.AskTitle));
        road.Add(Readable(ask.AskResultLanguage));
        roads.push_back(std::move(road));
      }
    }
    return roads.empty() ? opening : Road::Either(roads);
  }

  // Every line in the order that it is read, with the road to it.
  void ForEachRoad(const std::function<void(const std::string& where, const std::string& text, int speaker,
                                            const Road& before)>& visit) {
    const auto walk = [&](const std::string& where, const std::vector<TalkLine>& lines, Road road) {
      for (const TalkLine& line : lines) {
        visit(where, Readable(line.key), line.speaker, road);
        road.Add(Readable(line.key));
      }
      return road;
    };
    const auto walkEvent = [&](const std::string& where, const EventData& event, const Road& road) {
      const Road after = walk(where, event.Questions(), road);
      for (const EventData::Ask& ask : event.AskCollection()) {
        for (const std::string* text : {&ask.AskTitle, &ask.AskResultLanguage}) {
          visit(where, Readable(*text), TalkLine::Player, after);
        }
      }
    };
    std::vector<const EventData*> shipped;
    for (const auto& [id, event] : Tables().EventDataDic) shipped.push_back(&event);
    for (const EventData* event : shipped) {
      const Scene scene = event->IsTopEvent() ? TopicScene(*event) : FollowUpScene(*event);
      walkEvent(event->EventStruct.ID, *event, RoadTo(*event, shipped, Openings(scene)));
    }
    for (const auto& [id, narration] : Tables().NarrationDataDic) {
      const Road road = narration.NarrationStruct.Type == 0 ? Road() : Openings(NarrationScene(narration));
      walk("narration " + std::to_string(id), narration.Talks, road);
    }
    for (const ExampleLevel& level : ExampleLevels()) {
      std::vector<const EventData*> group;
      for (const auto& event : level.events) group.push_back(event.get());
      const Road opening = Openings(LevelScene(level, *level.events.front()));
      for (const EventData* event : group) {
        walkEvent(level.name + " " + event->EventStruct.ID, *event, RoadTo(*event, group, opening));
      }
    }
  }

  // What the tip of a choice must show: each cost, with two arrows for a big one, and an end to the visit.
  static std::multiset<std::string> Costs(const EventData::Ask& ask) {
    static const std::map<int, std::string> names{
        {RunningData::Mood, "心情"}, {RunningData::NB, "社牛"}, {RunningData::Money, "财富"}};
    std::multiset<std::string> costs;
    bool arrogance = false, favour = false;
    for (const Atom& atom : ask.AskUpdateParam ? ask.AskUpdateParam->GetValues() : std::vector<Atom>()) {
      if (atom.kind == UpdateDataParam::Set) {
        if (atom.propertyId == RunningData::GameStop && atom.value > 0) costs.insert("就此离场");
        continue;
      }
      const int change = atom.kind * atom.value;
      if (names.contains(atom.propertyId) && change < 0) {
        costs.insert(names.at(atom.propertyId) + (-change >= BigCost ? "↓↓" : "↓"));
      }
      arrogance |= atom.propertyId == RunningData::Arrogance && change > 0;
      favour |= atom.propertyId == RunningData::Favorability && change < 0;
    }
    // A topic of the whole family moves both gauges, and says so in one word.
    if (arrogance && favour) {
      costs.insert("亲戚不悦");
    } else if (arrogance) {
      costs.insert("气焰↑");
    } else if (favour) {
      costs.insert("好感↓");
    }
    return costs;
  }

  static std::multiset<std::string> Shown(const std::string& tip) {
    std::multiset<std::string> shown;
    for (const std::string& line : Pieces(tip, "\n")) {
      if (line.starts_with("需要[")) continue;
      for (const std::string& word : Split(line, " ")) {
        if (!word.empty()) shown.insert(word);
      }
    }
    return shown;
  }
};

TEST_F(ContentTruthTest, WhatATextSaysOfTheMomentHoldsWhereverItComesUp) {
  ForEachShippedText([this](const std::string& key, const Scene& where, int speaker) {
    const std::string text = Readable(key);
    for (const auto& [read, scene] : Variants(key, where)) {
      for (const Claim& claim : Claims()) {
        if (!HasAll(read, claim.words)) continue;
        const bool holds = claim.kind == '='   ? scene.Fixes(claim.property, claim.value)
                           : claim.kind == '!' ? scene.Excludes(claim.property, claim.value)
                                               : scene.Keeps(claim.property, claim.kind, claim.value);
        EXPECT_TRUE(holds) << scene.where << " says \"" << read << "\" where [" << claim.property << "] need not be "
                           << claim.kind << claim.value;
      }
    }
    // A relative's line is in the voice of one relative.
    if (speaker == TalkLine::Relative) {
      EXPECT_TRUE(where.FixesOne(Relative)) << where.where << ": " << text;
    }
  });
}

// A line speaks only of what every road to it has shown, and tells nothing that a road to it has told already.
TEST_F(ContentTruthTest, ALineRecallsOnlyWhatEveryRoadToItHasShown) {
  const auto holdsAny = [](const std::set<std::string>& lines, const std::vector<std::string_view>& words) {
    return std::ranges::any_of(lines, [&](const std::string& line) {
      return std::ranges::any_of(words, [&](std::string_view word) { return line.find(word) != std::string::npos; });
    });
  };
  ForEachRoad([&](const std::string& where, const std::string& text, int speaker, const Road& before) {
    for (const Recollection& thing : Recollections()) {
      if (text.find(thing.mention) == std::string::npos) continue;
      const bool introduces = std::ranges::any_of(
          thing.introductions, [&](std::string_view word) { return text.find(word) != std::string::npos; });
      EXPECT_TRUE(introduces || holdsAny(before.always, thing.introductions))
          << where << " speaks of " << thing.mention << " where no line need have shown it: " << text;
    }
    for (const RuledOut& rule : RuledOutByTheRoad()) {
      const bool said =
          std::ranges::any_of(before.maybe, [&](const std::string& line) { return HasAll(line, rule.before); });
      const bool contradicts =
          std::ranges::any_of(rule.after, [&](std::string_view word) { return text.find(word) != std::string::npos; });
      EXPECT_FALSE(said && contradicts) << where << " says what a line before it ruled out: " << text;
    }
    if (speaker != TalkLine::Narrator) return;
    for (const auto& act : OnceAVisit()) {
      if (!HasAll(text, act)) continue;
      const bool toldBefore =
          std::ranges::any_of(before.maybe, [&](const std::string& line) { return HasAll(line, act); });
      EXPECT_FALSE(toldBefore) << where << " tells again what a line before it may have told: " << text;
    }
  });
}

TEST_F(ContentTruthTest, NoTopicLeavesTheTableWhileTheVisitGoesOn) {
  for (const auto& [id, event] : Tables().EventDataDic) {
    for (const TalkLine& line : event.Questions()) {
      for (const char* words : LeavingTheTable) {
        EXPECT_EQ(line.key.find(words), std::string::npos) << id << ": " << line.key;
      }
    }
  }
}

// A topic of the whole family can come up at any relative's, so it counts for each of them.
TEST_F(ContentTruthTest, WhatHappensOnceInAVisitIsToldByOneTopicOfTheRelative) {
  std::map<int, std::set<std::string>> topicsTelling;  // By relative and act: the topics that tell of it.
  for (std::size_t act = 0; act < OnceForARelative().size(); ++act) {
    for (const auto& [top, family] : Tables().EventRefChildEventsDic) {
      const EventData& topic = Tables().EventDataDic.at(top);
      const auto tells = [&](const std::string& text) {
        return std::ranges::any_of(OnceForARelative()[act],
                                   [&](std::string_view word) { return text.find(word) != std::string::npos; });
      };
      const bool told = std::ranges::any_of(family, [&](const std::string& id) {
        const EventData& event = Tables().EventDataDic.at(id);
        return std::ranges::any_of(event.Questions(), [&](const TalkLine& line) { return tells(line.key); }) ||
               std::ranges::any_of(event.AskCollection(), [&](const EventData::Ask& ask) {
                 return tells(ask.AskTitle) || tells(ask.AskResultLanguage);
               });
      });
      if (!told) continue;
      const auto relatives = Pinned(topic.EventStruct.TriggerParamData, Relative);
      for (const auto& [relative, row] : Tables().RelativeIdentityDataDic) {
        if (relatives && !relatives->contains(relative)) continue;
        topicsTelling[relative * static_cast<int>(OnceForARelative().size()) + static_cast<int>(act)].insert(top);
      }
    }
  }
  for (const auto& [key, topics] : topicsTelling) {
    EXPECT_EQ(topics.size(), 1U) << testing::PrintToString(std::vector(topics.begin(), topics.end()));
  }
}

// A choice that costs wealth is not answered with a line that lets the player off paying.
TEST_F(ContentTruthTest, WhatCostsWealthIsNotCalledFree) {
  const auto costsWealth = [](const EventData::Ask& ask) {
    return ask.AskUpdateParam && ask.AskUpdateParam->GetFixValue(RunningData::Money) < 0;
  };
  for (const auto& [id, event] : Tables().EventDataDic) {
    for (const EventData::Ask& ask : event.AskCollection()) {
      if (!costsWealth(ask) || ask.NextEventID.empty()) continue;
      for (const TalkLine& line : Tables().EventDataDic.at(ask.NextEventID).Questions()) {
        if (line.speaker != TalkLine::Relative) continue;
        for (const char* free : CalledFree) {
          EXPECT_EQ(line.key.find(free), std::string::npos) << id << ", " << ask.AskTitle << ": " << line.key;
        }
      }
    }
  }
}

// A talent that comes after a number of halves says halves: a life at a relative of both sides has two.
TEST_F(ContentTruthTest, ATalentThatCountsHalvesSaysSo) {
  constexpr std::array CountsOfHalves{RunningData::GameCount, RunningData::MeetRelativeIdentitiesCount};
  for (const auto& [id, talent] : Tables().NaturalGiftDataDic) {
    const std::string& condition = talent.NaturalGiftStruct.UnlockCondition;
    const bool countsHalves = std::ranges::any_of(Alternatives(condition), [&](const auto& alternative) {
      return std::ranges::any_of(alternative, [&](const Comparison& c) {
        return c.kind == '>' && std::ranges::find(CountsOfHalves, c.property) != CountsOfHalves.end();
      });
    });
    if (!countsHalves) continue;
    EXPECT_NE(talent.NaturalGiftStruct.LockedExplan.find("半场"), std::string::npos)
        << talent.NaturalGiftStruct.Name << ": " << talent.NaturalGiftStruct.LockedExplan;
  }
}

TEST_F(ContentTruthTest, AnAllPassAwardClaimsOnlyWhatItCounts) {
  for (const auto& [top, family] : Tables().EventRefChildEventsDic) {
    const EventData& topic = Tables().EventDataDic.at(top);
    const std::string& message =
        topic.EventStruct.PopUpMsg.empty() ? Game().Config().DefaultAllEventMsg : topic.EventStruct.PopUpMsg;
    const bool everyChoiceCounts = std::ranges::all_of(family, [&](const std::string& id) {
      return std::ranges::all_of(Tables().EventDataDic.at(id).AskCollection(),
                                 [](const EventData::Ask& ask) { return !ask.NextEventID.empty(); });
    });
    if (everyChoiceCounts) continue;
    for (const char* claim : ClaimsOfEveryChoice) {
      EXPECT_EQ(message.find(claim), std::string::npos) << top << ": " << message;
    }
  }
}

TEST_F(ContentTruthTest, EveryTipShowsWhatTheChoiceCosts) {
  const auto expectTips = [](const EventData& event, const std::string& where) {
    for (const EventData::Ask& ask : event.AskCollection()) {
      EXPECT_EQ(Shown(ask.AskTip), Costs(ask)) << where << ": " << ask.Param;
    }
  };
  for (const auto& [id, event] : Tables().EventDataDic) expectTips(event, id);
  for (const ExampleLevel& level : ExampleLevels()) {
    for (const auto& event : level.events) expectTips(*event, level.name);
  }
}

// As the shipped topics do, every choice of an example level gains something and pays for it.
TEST_F(ContentTruthTest, EveryChoiceOfAnExampleLevelIsATrade) {
  for (const ExampleLevel& level : ExampleLevels()) {
    for (const auto& event : level.events) {
      for (const EventData::Ask& ask : event->AskCollection()) {
        int gains = 0, costs = 0;
        for (const Atom& atom : ask.AskUpdateParam ? ask.AskUpdateParam->GetValues() : std::vector<Atom>()) {
          const int change = atom.kind * atom.value;
          (change > 0 ? gains : costs) += change != 0;
        }
        EXPECT_GT(gains, 0) << level.name << ": " << ask.Param;
        EXPECT_GT(costs, 0) << level.name << ": " << ask.Param;
      }
    }
  }
}

// A scene is set once: no two topics, narrations or levels share a stretch of a narrator's line.
TEST_F(ContentTruthTest, NoSceneLineComesUpInTwoPlaces) {
  constexpr std::size_t SharedRun = 8;  // Chinese characters, punctuation left out.
  std::map<std::u32string, std::set<std::string>> places;
  const auto add = [&](const std::string& place, const std::vector<TalkLine>& lines) {
    for (const TalkLine& line : lines) {
      if (line.speaker != TalkLine::Narrator) continue;
      std::u32string chars;
      for (const char32_t c : Wide(Readable(line.key))) {
        if ((c >= 0x3400 && c <= 0x9FFF) || c == U'《' || c == U'》') chars.push_back(c);
      }
      for (std::size_t i = 0; i + SharedRun <= chars.size(); ++i) places[chars.substr(i, SharedRun)].insert(place);
    }
  };
  for (const auto& [id, event] : Tables().EventDataDic) {
    const auto root = Tables().EventRefRootEventDic.Find(id);
    add(root ? *root : id, event.Questions());
  }
  for (const auto& [id, narration] : Tables().NarrationDataDic) add("narration " + std::to_string(id), narration.Talks);
  for (const ExampleLevel& level : ExampleLevels()) {
    for (const auto& event : level.events) add(level.name, event->Questions());
  }
  for (const auto& [run, where] : places) {
    EXPECT_EQ(where.size(), 1U) << testing::PrintToString(std::vector(where.begin(), where.end()));
  }
}

TEST_F(ContentTruthTest, OurTextsUseFullWidthPunctuation) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceDir() / "content")) {
    if (!entry.is_regular_file()) continue;
    const std::string extension = entry.path().extension().string();
    const std::string text = ReadText(entry.path());
    std::vector<std::string> texts;
    if (extension == ".json") {
      CollectTexts(Value::Parse(text), "", texts);
    } else if (extension == ".txt" || extension == ".svg" || extension == ".template") {
      texts = Split(text, "\n");
    }
    for (const std::string& piece : texts) EXPECT_TRUE(IsFullWidth(piece)) << entry.path().filename() << ": " << piece;
  }

  // The code's texts: what a player reads and the log lines.
  static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceDir() / "src")) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    const std::string text = ReadText(entry.path());
    for (auto match = std::sregex_iterator(text.begin(), text.end(), literal); match != std::sregex_iterator();
         ++match) {
      EXPECT_TRUE(IsFullWidth((*match)[1].str())) << entry.path().filename() << ": " << (*match)[1];
    }
  }
}

}  // namespace
