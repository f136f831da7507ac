/*
 * Fills the talent collection and keeps its badges in step with the save. Load makes a tile for
 * each talent, locks those the player does not own and selects the first. A click on a tile leads
 * to Select, which moves the highlight, writes the description, and takes the talent's badge away
 * along with its id in NaturalGiftIds_RedPoint. Close empties what is left of that list.
 */
#include "screens/collections/natural_gift_panel.h"

#include "engine/core/log.h"
#include "engine/ui/controls/scroll_view.h"
#include "framework/badges/red_pointer_manager.h"
#include "framework/scene/transform_tools.h"
#include "screens/collections/talent_badge.h"
#include "screens/collections/talent_tile.h"
#include "sim/data_controller.h"
#include "ui_anim/text/type_writer_text.h"

using namespace engine;
using namespace Corvane::Tools;

namespace {

constexpr RedPointerType TileBadge = RedPointerType::天赋面板_天赋项;
constexpr int AtOnce = 0;  // A typewriter speed.

std::string Describe(const NaturalGiftData& talent) {
  std::string effects;
  // The plus in the format writes the sign of gains too, so 5 reads as +5 and -3 as -3. Without
  // bonuses the text stays empty, and the line break below is left out with it.
  for (const auto& [name, value] : BonusesOf(talent)) effects += fmt::format("{}值{:+} ", name, value);
  return fmt::format("{}{}{}{}", talent.CanSelect(DataController::Instance().FindFileData()) ? "已解锁，" : "",
                     talent.NaturalGiftStruct.LockedExplan, effects.empty() ? "" : "\r\n", effects);
}

}  // namespace

void NaturalGiftPanelUI::Load() {
  // The map refers to the tiles destroyed on the next line, so the two are cleared together.
  tempDic_.clear();
  TransformTools::ClearAllChild(Content);
  const NaturalGiftTable& talents = DataController::Instance().Tables().NaturalGiftDataDic;
  int owned = 0;
  for (const auto& [id, talent] : talents) {
    tempDic_[talent.NaturalGiftStruct.ID] = AddTile(talent);
    if (talent.CanSelect(DataController::Instance().FindFileData())) ++owned;
  }
  UnlockTipText->SetText("", AtOnce, true);
  UnlockCountText->SetText(fmt::format("解锁:{}/{}", owned, talents.size()));
  Content->GetInParents<ScrollView>()->SetPosition(1);

  // The description keeps punctuation off its line starts, for which it must know its width.
  TransformTools::FlushSize(GetNode());
  // Selecting comes last because it writes the description, which needs the width settled just
  // above. An empty table has no first tile to select.
  if (!tempDic_.empty()) tempDic_.begin()->second->Select();
}

SelectStateButton& NaturalGiftPanelUI::AddTile(const NaturalGiftData& talent) {
  SelectStateButton& tile = Instantiate(*NaturalGiftShowItemTemplate, Content.Get());
  TalentTile::Show(tile, talent);
  if (!talent.CanSelect(DataController::Instance().FindFileData())) TalentTile::Lock(tile);
  // The handler holds the tile by reference. It is stored in the tile's own event, so it does not
  // outlive the tile.
  tile.SelectOnClick.Subscribe(*this, [this, &tile] { Select(tile); });
  tile.GetNode().SetActive(true);
  // Badges do not listen until they are showing, so they are loaded after the tile has been made
  // active.
  for (IRedPointerElement* badge : tile.GetNode().GetAllInChildren<IRedPointerElement>()) {
    badge->Load(NaturalGiftRedPointKey(talent.NaturalGiftStruct.ID), TileBadge, true);
  }
  return tile;
}

void NaturalGiftPanelUI::Select(SelectStateButton& tile) {
  // The old tile is switched off before the new one is switched on, so choosing the same tile
  // again still leaves it selected. On the first choice there is no old tile.
  if (currentSelectStateButton_) currentSelectStateButton_->SetState(false);
  currentSelectStateButton_ = tile;
  tile.SetState(true);

  const NaturalGiftData& talent = TalentTile::TalentOf(tile);
  SelectedNameText->SetText(tile.Text());
  UnlockTipText->SetText(Describe(talent), AtOnce, true);

  const int id = talent.NaturalGiftStruct.ID;
  RedPointerManager::Instance().RemoveRedPointer(TileBadge, NaturalGiftRedPointKey(id), false);
  // Erasing by value changes nothing when the id is not in the list, so a talent already looked at
  // can be selected again.
  std::erase(DataController::Instance().FileData().NaturalGiftIds_RedPoint, id);
}

void NaturalGiftPanelUI::Close() {
  ClosablePanel::Close();
  RedPointerManager::Instance().RemoveRedPointer(TileBadge, TalentBadge::AnyTalent, false);
  DataController& controller = DataController::Instance();
  // The exchange empties the list and hands back its old contents in one step. The save is
  // therefore written with the list already empty, and only if there was something in it.
  if (!std::exchange(controller.FileData().NaturalGiftIds_RedPoint, {}).empty()) controller.Save();
}
