/*
 * Holds what the browser's tabs share: which page is shown, and how a row is played, bookmarked
 * and liked. Open and TurnTo set start_ and then start a job that runs the subclass's ShowPage,
 * which calls AddRow for each level it has.
 */
#include "levels/browser/level_tab.h"

#include <fmt/format.h>

#include <algorithm>

#include "levels/browser/browser_panel.h"
#include "levels/browser/wait_mask.h"
#include "levels/client/level_client.h"
#include "sim/data_controller.h"

using namespace engine;

CustomEventPanelUI& LevelTab::Browser() const { return *GetNode().Get<CustomEventPanelUI>(); }

void LevelTab::Open() {
  start_ = 0;
  opening_ = StartJob(ShowFirstPage());
}

void LevelTab::TurnBack() { TurnTo(start_ - PagingStep); }

void LevelTab::TurnOn() { TurnTo(std::min(start_ + PagingStep, LastStart())); }

void LevelTab::TurnTo(int start) {
  // Two page jobs at once would both add rows to the one list.
  if (opening_.IsRunning() || turning_.IsRunning()) return;
  // Turning back from 5 gives -5, and an empty list has a LastStart of -1; both become 0.
  start_ = std::max(start, 0);
  turning_ = StartJob(ShowPage());
}

// Rounds up, so a start between two steps counts as a further page: 0 is page 1, 10 is page 2 and
// 24 is page 4.
std::string LevelTab::PageName() const { return fmt::format("第 {} 页", (start_ + PagingStep - 1) / PagingStep + 1); }

CustomEventItemUI& LevelTab::AddRow(LevelRecord level, CustomEventItemUI::CustomEventType kind) {
  CustomEventItemUI& row = Browser().AddRow();
  row.Load(std::move(level), kind);
  row.OnClickPlay.Subscribe(*this, &LevelTab::Play);
  row.OnClickSave.Subscribe(&LevelTab::Bookmark);
  row.OnClickLike.Subscribe(*this, [this](CustomEventItemUI& liked) { StartJob(Like(liked)); });
  return row;
}

void LevelTab::Play(CustomEventItemUI& row) { Browser().OnClickEventDataFight(row.CustomEventData); }

void LevelTab::Bookmark(CustomEventItemUI& row) {
  DataController& controller = DataController::Instance();
  std::vector<std::int64_t>& bookmarks = controller.FileData().SaveCustomEvents;
  // A toggle: when nothing was erased, the level was not bookmarked and is added.
  if (std::erase(bookmarks, row.EventID) == 0) bookmarks.push_back(row.EventID);
  controller.Save();
  row.Load(row.CustomEventData, row.CustomEvent);
}

Job LevelTab::Like(Ref<CustomEventItemUI> row) {
  const WaitMask mask("请稍后...");
  const std::optional<std::int64_t> count = co_await LevelClient::Instance().LikeCustomEvent(row->EventID);
  if (!count) co_return;
  // The row may have been removed during the wait. The like itself is already in the player's
  // data, so it is saved below either way.
  if (row) row->Load(row->CustomEventData, row->CustomEvent);
  DataController::Instance().Save();
}
