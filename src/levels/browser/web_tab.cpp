#include "levels/browser/web_tab.h"

#include "levels/browser/browser_panel.h"
#include "levels/browser/wait_mask.h"
#include "levels/client/level_client.h"

using namespace engine;

Job WebTab::ShowPage() {
  CustomEventPanelUI& browser = Browser();
  const int size = browser.EveryPageItemCount;
  const LevelClient::Page page = co_await LevelClient::Instance().GetCustomEventPage(start_, size);
  // A page that the server sent is shown, even where none of its items can be read; only an empty answer (or none)
  // steps back.
  if (page.listed == 0) {
    start_ -= PagingStep;
  } else {
    browser.ClearRows();
    for (const LevelRecord& level : page.levels) AddRow(level, CustomEventItemUI::CustomEventType::Web);
    browser.PageText->SetText(PageName());
  }
  browser.LastButton->SetInteractable(start_ > 0);
  // By what the server sent: an item that cannot be read still fills its place on the page, and more may follow.
  browser.NextButton->SetInteractable(page.listed >= static_cast<std::size_t>(size));
  browser.FinishRows("没有找到关卡", "可能还没有人上传，也可能是网络不通。\n过一会儿再点「全部关卡」试试。");
}

Job WebTab::Download(Ref<CustomEventItemUI> row) {
  const WaitMask mask("关卡下载中请稍后...");
  const LevelRecord level = co_await LevelClient::Instance().GetCustomEvent(row->EventID);
  if (!level) {
    DialogServices::Instance().ShowTip("关卡下载失败,请稍后重试!");
  } else if (level->ReturnCode == FileData::CustomEventData::Gone) {
    Browser().RemoveRow(row);
  } else {
    Browser().OnClickEventDataFight(level);
  }
}
