// FileData::GetRedemptionCode: what the rows of the gift-code table give.

#include <algorithm>
#include <iterator>

#include "engine/core/log.h"
#include "framework/tools/string_tools.h"
#include "sim/rules/lists.h"
#include "sim/rules/saturate.h"
#include "sim/save/file_data.h"
#include "sim/tables/game_tables.h"

using namespace Corvane::Tools;
using namespace engine;

namespace {

// Puts the amount in place of "{0}"; doubled braces stand for themselves. With any other brace the text stays as it is.
std::string WithAmount(std::string_view text, int amount) {
  std::string filled;
  for (std::string_view rest = text; !rest.empty();) {
    const bool isBrace = rest[0] == '{' || rest[0] == '}';
    // Tested before the doubled braces. "{{0}}" does not match here, since its second character is
    // a brace too, and comes out as the literal "{0}"; "X{0}" with 5 gives "X5".
    if (rest.starts_with("{0}")) {
      filled += std::to_string(amount);
      rest.remove_prefix(3);
    } else if (!isBrace || (rest.size() > 1 && rest[1] == rest[0])) {
      filled += rest[0];
      rest.remove_prefix(isBrace ? 2 : 1);
    } else {
      // Drops what was filled in so far: "{0} of {1}" comes back whole, with its first placeholder
      // untouched.
      return std::string(text);
    }
  }
  return filled;
}

// One item of a row: the award's type and its parameters, between commas.
class Item {
 public:
  enum class Type {
    Diamonds = 1,       // amount[,text]
    Talent = 2,         // id
    PropertyBonus = 3,  // id,bonus[,text]
    RedFlowers = 4,     // amount[,text]
    LevelMaking = 100,  // [text]
  };

  explicit Item(const std::string& text) : parameters_(StringTools::Split(text, ",")) {}

  // A number without an enumerator is kept as it is: IsComplete lets it through, and Give matches
  // no case and returns true, so the row goes on.
  Type GetType() const { return static_cast<Type>(StringTools::ToInt(parameters_.at(0))); }
  int Number(std::size_t index) const { return StringTools::TryParse<int>(parameters_.at(index)).value(); }
  std::string Text(std::size_t index, const std::string& absent) const {
    return index < parameters_.size() ? parameters_[index] : absent;
  }

  // Must hold before Give, because Number raises on a parameter that is absent or no number. Only
  // numbers are required; the texts have defaults.
  bool IsComplete() const {
    const Type type = GetType();
    if (type == Type::PropertyBonus) return IsNumber(1) && IsNumber(2);
    return (type != Type::Diamonds && type != Type::Talent && type != Type::RedFlowers) || IsNumber(1);
  }

 private:
  bool IsNumber(std::size_t index) const { return StringTools::TryParse<int>(Text(index, "")).has_value(); }

  std::vector<std::string> parameters_;
};

// Gives the items of one row and collects their pop-ups.
class Giver {
 public:
  Giver(FileData& save, int count) : home_(save.Home()), save_(save), count_(count) {}

  // False when the item ends its row.
  bool Give(const Item& item) {
    switch (item.GetType()) {
      case Item::Type::Diamonds: GiveCurrency(item, save_.DiamondCount, "钻石"); break;
      case Item::Type::Talent: return GiveTalent(item.Number(1));
      case Item::Type::PropertyBonus:
        AddSaturated(save_.PropertyDatas[item.Number(1)].Value, item.Number(2));
        LogInfo("领取属性[{}->{}]成功", item.Number(1), item.Number(2));
        Announce(item.Text(3, ""));
        break;
      case Item::Type::RedFlowers: GiveCurrency(item, save_.RedFlowerCount, "小红花"); break;
      case Item::Type::LevelMaking:
        home_.Levels().UnlockCustomEventPurview();
        LogWarning("解锁自定义关卡创建成功");
        Announce(item.Text(1, "解锁自定义关卡权限"));
        break;
    }
    return true;
  }

  ShowSteps popUps;

 private:
  void GiveCurrency(const Item& item, int& purse, const std::string& name) {
    // Multiplied in 64 bits, since 3 times 1,000,000,000 would overflow an int before Saturate
    // could see it.
    const int amount = Saturate(std::int64_t{count_} * item.Number(1));
    AddSaturated(purse, amount);
    LogInfo("领取{}[{}]成功", name, amount);
    Announce(WithAmount(item.Text(2, name + "X{0}"), amount));
  }

  // An owned or unknown id shows a tip and returns false. Otherwise the id joins the owned list,
  // and the badge is shown only if the id was not already in the red-point list.
  bool GiveTalent(int id) {
    const bool owned = Contains(save_.NaturalGiftIds, id);
    const NaturalGiftData* talent = home_.Tables().NaturalGiftDataDic.Find(id);
    if (owned || !talent) {
      home_.Screens().ShowTip(owned ? "天赋已经领取" : "要领取天赋不存在");
      return false;
    }
    save_.NaturalGiftIds.push_back(id);
    if (AppendOnce(save_.NaturalGiftIds_RedPoint, id)) home_.ShowNaturalGiftRedPoint(id);
    LogInfo("领取天赋[{}]成功", id);
    // Captures the home and the table row, not this Giver, which is gone once GetRedemptionCode
    // returns. Both must still exist when the pop-up is shown.
    popUps.push_back([&home = home_, talent](std::function<void()> done) {
      home.Screens().ShowSpecialnaturalGiftAward(*talent, std::move(done));
    });
    return true;
  }

  void Announce(std::string text) {
    popUps.push_back([&home = home_, text = std::move(text)](std::function<void()> done) {
      home.Screens().ShowGetAward("", text, std::move(done), true);
    });
  }

  const FileDataHome& home_;
  FileData& save_;
  int count_;
};

}  // namespace

void FileData::GetRedemptionCode(const RedemptionCodeStruct& row, int count, bool ignoreGet,
                                 ShowSteps* inputShowActions) {
  Giver giver(*this, count);  // Before any change: a record that is kept nowhere has no one to give to.
  // With ignoreGet a row can be given again, and its id is then appended once more.
  if (!ignoreGet && Contains(HasGetRedemptionCodes, row.ID)) return;
  HasGetRedemptionCodes.push_back(row.ID);

  // With count 2, "1,50;3,7,2" adds 100 diamonds and raises property 7 by 2: the count multiplies
  // currencies only. An incomplete item is logged and skipped, and the items after it are still
  // given.
  for (const std::string& text : StringTools::Split(row.Value, ";")) {
    const Item item(text);
    if (!item.IsComplete()) {
      LogWarning("礼包[{}]的奖励缺少参数：{}", row.ID, text);
    } else if (!giver.Give(item)) {
      return;
    }
  }
  // Saved before the pop-ups are shown or handed over, so storing the awards does not wait for the
  // player to close them.
  Home().Save();

  if (!inputShowActions) return ShowInTurn(std::move(giver.popUps));
  std::ranges::move(giver.popUps, std::back_inserter(*inputShowActions));
}
