/*
 * Lists the player's own levels and takes them through creating, editing, uploading and deleting.
 * ids_ is a copy of the client's list, taken when the tab opens and then kept in step by
 * FinishDraft and Delete. The editor gets a copy of a level, and FinishDraft uploads the result,
 * keeping it in drafts_ until the upload succeeds.
 */
#include "levels/browser/own_tab.h"

#include <fmt/format.h>

#include <algorithm>

#include "levels/browser/browser_panel.h"
#include "levels/browser/wait_mask.h"
#include "levels/client/level_client.h"
#include "levels/editor/editor_panel.h"

using namespace engine;

Job OwnTab::ShowFirstPage() {
  ids_ = LevelClient::Instance().SelfCreateCustomEvents;
  co_await ShowPage();
}

Job OwnTab::ShowPage() {
  CustomEventPanelUI& browser = Browser();
  const int size = browser.EveryPageItemCount;
  browser.LastButton->SetInteractable(start_ > 0);
  browser.NextButton->SetInteractable(start_ + size < std::ssize(ids_));
  // The page size is also the most levels a player may own, as the count below the list shows.
  browser.CreateButton->SetInteractable(std::ssize(LevelClient::Instance().SelfCreateCustomEvents) < size);
  browser.ClearRows();
  // One question for each place on the page and no more, however many of them the server has lost. The page's ids
  // are taken before the first question: a level deleted while a later one is on its way leaves the list, and the
  // places after it would move up under the loop.
  const auto first = ids_.begin() + std::min<std::ptrdiff_t>(start_, std::ssize(ids_));
  // With 13 ids, a start of 10 and a size of 10, this takes the last 3. A start past the end gives
  // an empty page.
  const std::vector<std::int64_t> page(first, first + std::min<std::ptrdiff_t>(size, ids_.end() - first));
  for (const std::int64_t id : page) {
    const LevelRecord level = co_await LevelClient::Instance().GetCustomEvent(id);
    // Null means that the download failed, Gone that the server no longer has the level. Neither
    // gets a row, and the id stays in the list.
    if (!level || level->ReturnCode == FileData::CustomEventData::Gone) continue;
    CustomEventItemUI& row = AddRow(level, CustomEventItemUI::CustomEventType::Self);
    row.OnClickEditor.Subscribe(*this, [this](CustomEventItemUI& edited) { OpenDraft(edited); });
    row.OnClickDelete.Subscribe(*this, &OwnTab::AskToDelete);
  }
  ShowCount();
}

void OwnTab::ShowCount() const {
  CustomEventPanelUI& browser = Browser();
  const std::size_t count = LevelClient::Instance().SelfCreateCustomEvents.size();
  browser.PageText->SetText(fmt::format("已建 {} / {}", count, browser.EveryPageItemCount));
  // If the player owns levels, an empty list can only mean that none could be fetched, so the text
  // must not say there are none.
  if (count > 0) {
    browser.FinishRows("你的关卡没能下载", "过一会儿再点「我的关卡」试试。");
  } else {
    browser.FinishRows("还没有自己的关卡", "点右上角的「新建」，\n把你家亲戚的名场面写给大家玩。");
  }
}

void OwnTab::OpenDraft(Ref<CustomEventItemUI> row) {
  const LevelRecord draft =
      row ? std::make_shared<FileData::CustomEventData>(*row->CustomEventData) : FileData::CustomEventData::New();
  if (const auto kept = drafts_.find(draft->ID); kept != drafts_.end()) {
    // Only the name and the content come from the kept draft; the update time and the likes stay
    // those of the current record.
    draft->EventName = kept->second->EventName;
    draft->EventJson = kept->second->EventJson;
  }
  Browser().OpenEditor(draft, [this, row] { StartJob(FinishDraft(row)); });
}

Job OwnTab::FinishDraft(Ref<CustomEventItemUI> row) {
  const WaitMask mask("上传中请稍后...");
  DialogServices& dialogs = DialogServices::Instance();
  CustomEventEditorPanelUI& editor = *Browser().CustomEventEditorPanelUI;
  // Read before the upload, which gives a new level its id. The draft is filed under the former
  // one, 0 for a new level.
  const std::int64_t formerId = editor.CustomEventData->ID;
  const LevelRecord draft = editor.GetResultData();
  std::int64_t id = 0;
  if (draft) {
    drafts_[formerId] = draft;
    id = co_await LevelClient::Instance().UploadCustomEvent(draft);
    dialogs.ShowTip(id > 0 ? "关卡已保存"
                           : fmt::format("上传失败，点「{}」可以接着写\n草稿只保留到退出游戏", row ? "编辑" : "新建"));
  } else {
    dialogs.ShowTip("作战没有任何事件,保存失败!");
  }
  // Without a result there is nothing to go on with, so an earlier draft of this level is dropped
  // as well.
  if (!draft || id > 0) drafts_.erase(formerId);
  Browser().HideEditor();

  if (formerId == 0) {
    if (id > 0 && std::ranges::count(ids_, id) == 0) ids_.push_back(id);
    co_await ShowPage();
  } else if (id > 0 && row) {
    // The client has put the uploaded record into its cache in place of the former one, so the row
    // must take that record too.
    row->Load(draft, row->CustomEvent);
  }
}

void OwnTab::AskToDelete(CustomEventItemUI& row) {
  DialogServices::Instance().ShowTipSelectPanel("是否删除自建关卡?", [self = Ref(this), asked = Ref(row)](bool yes) {
    // The answer may come after the tab or the row is gone, so both are held as Refs and tested
    // first.
    if (yes && self && asked) self->StartJob(self->Delete(asked));
  });
}

Job OwnTab::Delete(Ref<CustomEventItemUI> row) {
  // Keeps the record, and so its id, within reach after the wait, whatever has become of the row.
  const LevelRecord level = row->CustomEventData;
  const bool removed = co_await LevelClient::Instance().RemoveCustomEvent(level->ID);
  if (!removed) co_return;
  std::erase(ids_, level->ID);
  drafts_.erase(level->ID);
  Browser().RemoveRow(row);
  ShowCount();
}
