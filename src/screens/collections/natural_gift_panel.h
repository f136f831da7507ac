#pragma once

#include "engine/core/ordered_map.h"
#include "kit/controls/closable_panel.h"
#include "kit/controls/select_state_button.h"

class NaturalGiftData;
class TypeWriterText;

// The talent collection: every talent, in colour once it is owned, and how to come by the selected one. Looking at a
// new talent takes its badge away, and closing the panel takes them all.
class NaturalGiftPanelUI : public ClosablePanel<NaturalGiftPanelUI> {
 public:
  static kit::View MakeView(engine::Ref<NaturalGiftPanelUI>& panel);

  engine::Ref<engine::Text> UnlockCountText;
  engine::Ref<engine::Text> SelectedNameText;
  engine::Ref<TypeWriterText> UnlockTipText;
  engine::Ref<engine::Node> Content;
  engine::Ref<SelectStateButton> NaturalGiftShowItemTemplate;

  // The panel must be showing: badges do not listen before that.
  void Load();
  SelectStateButton& TileOf(int talentId) const { return *tempDic_.at(talentId); }

 private:
  void Close() override;
  SelectStateButton& AddTile(const NaturalGiftData& talent);
  void Select(SelectStateButton& tile);

  engine::OrderedMap<int, engine::Ref<SelectStateButton>> tempDic_;
  engine::Ref<SelectStateButton> currentSelectStateButton_;
};
