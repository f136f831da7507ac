#pragma once

#include <functional>
#include <string>

#include "engine/ui/controls/scroll_view.h"
#include "kit/controls/closable_panel.h"
#include "levels/browser/level_item.h"

class CustomEventEditorPanelUI;
class LevelTab;

// The panel in which the player finds user-made levels: everyone's, their own and their bookmarks, each on a tab that
// fills the one list. The editor opens over that list. The main screen shows and hides the panel, and plays what is
// chosen in it.
class CustomEventPanelUI : public ClosablePanel<CustomEventPanelUI> {
 public:
  // Hidden; it fills its parent.
  static kit::View MakeView(engine::Ref<CustomEventPanelUI>& field);

  engine::Event<LevelRecord> OnClickEventDataFight;  // The record holds the level's text.

  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Button> WebCreateEventButton;
  engine::Ref<engine::Button> SelfCreateEventButton;
  engine::Ref<engine::Button> SaveEventButton;
  engine::Ref<engine::ScrollView> Scroll;
  engine::Ref<engine::Node> ShowContent;
  engine::Ref<CustomEventItemUI> CustomEventItemTemplate;
  engine::Ref<engine::Node> EmptyNote;  // In the place of the rows while there are none.
  engine::Ref<engine::Text> EmptyHeading;
  engine::Ref<engine::Text> EmptyHelp;
  engine::Ref<engine::Text> PageText;
  engine::Ref<engine::Button> LastButton;
  engine::Ref<engine::Button> NextButton;
  engine::Ref<engine::Button> CreateButton;
  engine::Ref<::CustomEventEditorPanelUI> CustomEventEditorPanelUI;
  int EveryPageItemCount = 10;  // Also how many levels a player may own.

  // Opens the server's list, unless the level server's login has not succeeded.
  void Load();

  // --- For the tabs ---

  void ClearRows();
  CustomEventItemUI& AddRow();
  void RemoveRow(const engine::Ref<CustomEventItemUI>& row);
  // The page is complete. The texts show whenever it has no row.
  void FinishRows(std::string emptyHeading, std::string emptyHelp);

  // The next press of a close button runs `closeAction` instead of closing the browser.
  void OpenEditor(LevelRecord level, std::function<void()> closeAction);
  void HideEditor();

 private:
  void OnCreate() override;
  void Close() override;

  void OpenTab(LevelTab& tab, const engine::Button& button);
  void AllowTabs(bool allowed) const;
  void ShowEditor(bool shown) const;
  void ShowNote(std::string heading, std::string help) const;
  void RefreshLayout() const;
  static void DressTab(const engine::Button& button, bool isCurrent);

  engine::Ref<LevelTab> tab_;
  std::function<void()> InnerCloseAction;
};
