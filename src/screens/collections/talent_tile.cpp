/*
 * Turns a talent's record into a tile and back. MakeView lays out an empty tile, Show fills it and
 * stores a pointer to the record, and TalentOf reads that pointer again. The record is not copied,
 * so it must outlive the tile's use of it. Lock goes after Show, which would otherwise paint over
 * its grey.
 */
#include "screens/collections/talent_tile.h"

#include "data/language/multilingualism.h"
#include "engine/core/log.h"
#include "framework/scene/transform_tools.h"
#include "sim/data_controller.h"

using namespace engine;
using namespace kit;
using namespace Corvane::Tools;

std::vector<TalentBonus> BonusesOf(const NaturalGiftData& talent) {
  std::vector<TalentBonus> bonuses{{"社牛", talent.GetFixPropertyValue(RunningData::NB)},
                                   {"财富", talent.GetFixPropertyValue(RunningData::Money)},
                                   {"心情", talent.GetFixPropertyValue(RunningData::Mood)}};
  // Values of 3, 0 and -2 leave the first and the last, in their order. A talent without bonuses
  // gives an empty list.
  std::erase_if(bonuses, [](const TalentBonus& bonus) { return bonus.value == 0; });
  return bonuses;
}

namespace TalentTile {
namespace {

constexpr const char* BonusesTag = "talent_bonuses";

std::string BonusLine(const NaturalGiftData& talent) {
  std::string line;
  for (const auto& [name, value] : BonusesOf(talent)) {
    const Color color = value > 0 ? theme::Jade : theme::Red;
    // The sign is written for gains too, as in +3 and -2, with one space between bonuses. Zeros
    // are gone by now, so whatever is not positive is a loss.
    line += fmt::format("{}{}<color=#{}><b>{:+}</b></color>", line.empty() ? "" : " ", name, color.ToHex(), value);
  }
  return line;
}

}  // namespace

View MakeView(Ref<SelectStateButton>& tile) {
  const View name = Label("", theme::Caption.Aligned(Align::Left).OneLine());
  // The tag is how Show finds this label again, since the caller gets a reference to the button
  // alone.
  const View bonuses = Label("", theme::Detail.OneLine()).Tagged(BonusesTag);
  return SelectButton(Column({.spacing = 0}, name, bonuses).Grow(), tile).Height(Height);
}

void Show(SelectStateButton& tile, const NaturalGiftData& talent) {
  const NaturalGiftStruct& row = talent.NaturalGiftStruct;
  const Color* color = DataController::Instance().Config().NaturalGiftQualityColors.Find(row.Quality);
  tile.DataObj = &talent;
  tile.SetText(Multilingualism::Instance().GetValue(row.Name, true));
  tile.SetColor(color ? *color : theme::Tea);

  const std::string line = BonusLine(talent);
  Node& bonuses = *TransformTools::FindChildWithTag(tile.GetNode(), BonusesTag);
  bonuses.Get<Text>()->SetText(line);
  // Set both ways, so that a tile filled a second time gets its line back.
  bonuses.SetActive(!line.empty());
}

void Lock(SelectStateButton& tile) {
  tile.SetColor(theme::Locked);
  tile.SelfText->SetColor(theme::FaintInk);
  TransformTools::FindChildWithTag(tile.GetNode(), "button_icon")->Get<Image>()->SetSprite(ThemeSprite("icon_lock"));
}

const NaturalGiftData& TalentOf(const SelectStateButton& tile) {
  // The cast needs exactly the pointer type that Show stored. On a tile that holds anything else
  // it throws.
  return *std::any_cast<const NaturalGiftData*>(tile.DataObj);
}

}  // namespace TalentTile
