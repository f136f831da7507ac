/*
 * Shows the bookmarked levels of one page, downloading them one after another straight from the
 * player's live bookmark list. That list can shrink while the page loads, so its size is read
 * again on each turn of the loop.
 */
#include "levels/browser/saved_tab.h"

#include "levels/browser/browser_panel.h"
#include "levels/client/level_client.h"
#include "sim/data_controller.h"

using namespace engine;

namespace {

std::vector<std::int64_t>& Bookmarks() { return DataController::Instance().FileData().SaveCustomEvents; }

}  // namespace

int SavedTab::LastStart() const { return static_cast<int>(Bookmarks().size()) - 1; }

Job SavedTab::ShowPage() {
  CustomEventPanelUI& browser = Browser();
  const int end = start_ + browser.EveryPageItemCount;
  browser.LastButton->SetInteractable(start_ > 0);
  browser.NextButton->SetInteractable(end < std::ssize(Bookmarks()));
  browser.PageText->SetText(PageName());
  browser.ClearRows();

  for (int index = start_; index < end && index < std::ssize(Bookmarks());) {
    const std::int64_t id = Bookmarks()[index];
    const LevelRecord level = co_await LevelClient::Instance().GetCustomEvent(id);
    if (level && level->ReturnCode == FileData::CustomEventData::Gone) {
      // With bookmarks 5, 7 and 9, losing 7 at index 1 puts 9 there, so index must stay as it is.
      std::erase(Bookmarks(), id);  // The next one moves up.
      continue;
    }
    // A failed download only leaves out the row; the bookmark stays for another try.
    if (level) AddRow(level, CustomEventItemUI::CustomEventType::Save);
    ++index;
  }

  if (start_ < std::ssize(Bookmarks())) {
    browser.FinishRows("收藏的关卡没能下载", "过一会儿再点「我的收藏」试试。");
  } else {
    browser.FinishRows("这里还没有收藏", "在「全部关卡」里点「添加收藏」，\n下次就能在这里找到它。");
  }
}
