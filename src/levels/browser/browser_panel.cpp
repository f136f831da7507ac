/*
 * Runs the level browser, where three tabs take turns at filling one list. OpenTab stops the jobs
 * of the previous tab, empties the list and lets the new tab fill it through AddRow and
 * FinishRows. The page buttons act on tab_, whichever tab that is. While the editor is open,
 * InnerCloseAction holds what closing should do, and Close runs it instead of closing the browser.
 */
#include "levels/browser/browser_panel.h"

#include "framework/scene/transform_tools.h"
#include "levels/browser/own_tab.h"
#include "levels/browser/saved_tab.h"
#include "levels/browser/web_tab.h"
#include "levels/client/level_client.h"
#include "levels/editor/editor_panel.h"

using namespace engine;

void CustomEventPanelUI::OnCreate() {
  ClosablePanel::OnCreate();
  const auto addTab = [this](LevelTab& tab, Button& button) {
    button.OnClick.Subscribe(*this, [this, &tab, &button] { OpenTab(tab, button); });
  };
  OwnTab& own = GetNode().Add<OwnTab>();
  addTab(GetNode().Add<WebTab>(), *WebCreateEventButton);
  addTab(own, *SelfCreateEventButton);
  addTab(GetNode().Add<SavedTab>(), *SaveEventButton);

  CreateButton->OnClick.Subscribe(own, &OwnTab::Create);
  LastButton->OnClick.Subscribe(*this, [this] { tab_->TurnBack(); });
  NextButton->OnClick.Subscribe(*this, [this] { tab_->TurnOn(); });
  CustomEventEditorPanelUI->OnNeedRefrash.Subscribe(*this, &CustomEventPanelUI::RefreshLayout);
  HideEditor();
}

void CustomEventPanelUI::Load() {
  if (InnerCloseAction) return;  // A logout hid the open editor. The player finds the work as it was.
  // An empty archive cache counts as not being logged in.
  const bool isLoggedIn = !LevelClient::Instance().ServerArchiveCache.empty();
  AllowTabs(isLoggedIn);
  if (isLoggedIn) {
    // Uses the handler subscribed in OnCreate, which already knows the tab that belongs to this
    // button.
    WebCreateEventButton->Press();
  } else {
    ShowNote("还没有连上关卡服务器", "请检查网络，重新进入游戏后再来。");
  }
}

void CustomEventPanelUI::AllowTabs(bool allowed) const {
  WebCreateEventButton->SetInteractable(allowed);
  SaveEventButton->SetInteractable(allowed);
  SelfCreateEventButton->SetInteractable(allowed && LevelClient::Instance().CanUpdateCustomEvent);
}

void CustomEventPanelUI::OpenTab(LevelTab& tab, const Button& button) {
  // Presses are ignored while a tab is still opening, even one for another tab.
  if (tab_ && tab_->IsOpening()) return;
  // A page that arrived later would land among the next tab's rows.
  if (tab_) tab_->StopAllJobs();
  tab_ = tab;

  HideEditor();
  ClearRows();
  PageText->SetText("");
  for (const Ref<Button>& each : {LastButton, NextButton, CreateButton}) each->SetInteractable(false);
  CreateButton->GetNode().SetActive(&button == SelfCreateEventButton.Get());
  AllowTabs(true);
  for (const Ref<Button>& each : {WebCreateEventButton, SelfCreateEventButton, SaveEventButton}) {
    DressTab(*each, each.Get() == &button);
  }
  // This comes last because the tab may add rows at once, and clearing the list afterwards would
  // remove them.
  tab.Open();
}

void CustomEventPanelUI::Close() {
  if (InnerCloseAction) {
    // The field is emptied before the action runs. The action may therefore call HideEditor
    // without destroying the function being run, or OpenEditor without having its new action wiped
    // afterwards.
    std::exchange(InnerCloseAction, nullptr)();
  } else {
    ClosablePanel::Close();
  }
}

// Rows are destroyed at once because the loop and ShowNote both go by the child count, which must
// reach 0 for the loading note to appear.
void CustomEventPanelUI::ClearRows() {
  Scroll->SetPosition(1);
  while (ShowContent->ChildCount() > 0) ShowContent->Child(0).DestroyNow();
  ShowNote("", "加载中...");
}

CustomEventItemUI& CustomEventPanelUI::AddRow() {
  EmptyNote->SetActive(false);
  CustomEventItemUI& row = Instantiate(*CustomEventItemTemplate, ShowContent.Get());
  // Shows the copy even if the template itself is hidden.
  row.GetNode().SetActive(true);
  return row;
}

void CustomEventPanelUI::RemoveRow(const Ref<CustomEventItemUI>& row) {
  if (row) row->GetNode().DestroyNow();
  EmptyNote->SetActive(ShowContent->ChildCount() == 0);
}

void CustomEventPanelUI::FinishRows(std::string emptyHeading, std::string emptyHelp) {
  ShowNote(std::move(emptyHeading), std::move(emptyHelp));
  RefreshLayout();
}

// The texts are set even while rows hide the note. When RemoveRow later takes away the last row,
// it only has to show the note, and the right words are there.
void CustomEventPanelUI::ShowNote(std::string heading, std::string help) const {
  EmptyHeading->SetText(std::move(heading));
  EmptyHelp->SetText(std::move(help));
  EmptyNote->SetActive(ShowContent->ChildCount() == 0);
}

// The editor is left out: it sees to its own layout, at a fraction of the cost.
void CustomEventPanelUI::RefreshLayout() const { Corvane::Tools::TransformTools::RefrashGroupLayout(ShowContent, 2); }

// If the editor cannot load the level, the list comes back and closeAction is dropped without
// being run.
void CustomEventPanelUI::OpenEditor(LevelRecord level, std::function<void()> closeAction) {
  ShowEditor(true);
  if (!CustomEventEditorPanelUI->Load(std::move(level))) return HideEditor();
  InnerCloseAction = std::move(closeAction);
}

// Drops the pending close action without running it, as happens when another tab is opened over
// the editor.
void CustomEventPanelUI::HideEditor() {
  InnerCloseAction = nullptr;
  ShowEditor(false);
}

void CustomEventPanelUI::ShowEditor(bool shown) const {
  CustomEventEditorPanelUI->GetNode().SetActive(shown);
  if (CloseButton) CloseButton->GetNode().SetActive(shown);  // It says that closing saves.
  TitleText->SetText(shown ? "编辑关卡" : "自制关卡");
}
