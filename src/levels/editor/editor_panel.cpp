/*
 * Opens a level's text as a LevelModel, shows a page for each of its events, and turns the model
 * back into text at the end. The pages share that model and edit it directly, so there is no
 * separate step that collects their input. Pages and EventDatas must keep the same order, because
 * ShowOutline matches them by index. Changes that may alter what leads where end in ShowOutline.
 */
#include "levels/editor/editor_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "kit/dialogs/dialog_services.h"
#include "levels/editor/filtered_text.h"
#include "levels/model/link_graph.h"
#include "sim/data_controller.h"

using namespace engine;

void CustomEventEditorPanelUI::OnCreate() {
  // The name belongs to the record, while the relative below belongs to the model and reaches the
  // record only through GetJson.
  CustomEventNameInputField->OnChanged.Subscribe(
      *this, [this] { CustomEventData->EventName = FilteredText(*CustomEventNameInputField); });
  CustomRelativeIdentitiesDropdown->OnValueChanged.Subscribe(
      *this, [this](int entry) { CustomEventJsonData->RelativeIdentities = IndexToRelativeIdentityDic.at(entry); });
  EditorCustomEvent_AddEventButton->OnClick.Subscribe(*this, &CustomEventEditorPanelUI::AddEvent);
}

void CustomEventEditorPanelUI::OnEnable() { StartJob("RefreshLayout", RefreshLayoutTask()); }

bool CustomEventEditorPanelUI::Load(LevelRecord level) {
  if (!level) level = FileData::CustomEventData::New();
  // Read into a local first: on failure the level that was open, its pages and its model are all
  // still in place.
  auto model = LevelModel::Read(level->EventJson);
  if (!model) {
    DialogServices::Instance().ShowTip("关卡内容已损坏，无法编辑");
    return false;
  }
  // The exchange empties Pages before the first page goes, so the list never holds a destroyed
  // one.
  for (const auto& page : std::exchange(Pages, {})) page->GetNode().DestroyNow();
  CustomEventData = std::move(level);
  CustomEventJsonData = std::move(model);
  CustomEventNameInputField->SetTextWithoutNotice(CustomEventData->EventName);
  // Needs the new model, whose relative it selects and may replace.
  ListRelatives();
  // AddEvent counts up before use, so the first event added after a load gets number 1.
  eventAddIndex_ = 0;
  for (const auto& event : CustomEventJsonData->EventDatas) AddPage(event);
  ShowOutline();
  Scroll->SetPosition(1);
  return true;
}

// Null before the first successful Load as well. A level without events leaves the record's old
// text untouched.
LevelRecord CustomEventEditorPanelUI::GetResultData() {
  if (!CustomEventJsonData || CustomEventJsonData->EventDatas.empty()) return nullptr;
  CustomEventData->EventJson = CustomEventJsonData->GetJson();
  return CustomEventData;
}

void CustomEventEditorPanelUI::ListRelatives() {
  Dropdown& dropdown = *CustomRelativeIdentitiesDropdown;
  dropdown.SetOptions({});
  IndexToRelativeIdentityDic.clear();
  for (const auto& [id, relative] : DataController::Instance().Tables().RelativeIdentityDataDic) {
    // Taken before the push, so that entry n of the drop-down stands for element n of the list.
    const int entry = static_cast<int>(IndexToRelativeIdentityDic.size());
    IndexToRelativeIdentityDic.push_back(id);
    dropdown.AddOption(relative.RelativeIdentityStruct.Identity);
    if (id == CustomEventJsonData->RelativeIdentities) dropdown.SetValueWithoutNotice(entry);
  }
  // A relative that the table no longer has gives way to the one that is shown.
  if (!IndexToRelativeIdentityDic.empty()) {
    // When the stored id was found this assigns the same id again. With an empty table the stored
    // id is kept.
    CustomEventJsonData->RelativeIdentities = IndexToRelativeIdentityDic[dropdown.Value()];
  }
}

void CustomEventEditorPanelUI::AddEvent() {
  // With 19 pages a twentieth is still added; with 20 the tip shows and the model is left alone.
  if (std::ssize(Pages) >= MaxEvents) return DialogServices::Instance().ShowTip("最多只能添加二十个事件");
  EventStruct row = LevelModel::NewEventRow(DataController::Instance().SDKUserID(), ++eventAddIndex_);
  // The reference is to the page itself and not to an element of Pages, so it outlives the
  // vector's growth.
  const CustomEventEditorEventPageUI& page = AddPage(CustomEventJsonData->AddEvent(std::move(row)));
  ShowOutline();
  Scroll->Reveal(page.GetNode());
}

CustomEventEditorEventPageUI& CustomEventEditorPanelUI::AddPage(std::shared_ptr<EventData> event) {
  auto& page = Instantiate(*CustomEventEditorEventPageTemplate, EditorCustomEventContent.Get());
  // Loaded before subscribing, so nothing that loading raises reaches ShowOutline while the page
  // is not yet in Pages.
  page.Load(CustomEventJsonData, std::move(event));
  page.OnRemoveEvent.Subscribe(*this, &CustomEventEditorPanelUI::RemovePage);
  page.OnNeedRefrash.Subscribe(*this, [this] {
    ShowOutline();
    OnNeedRefrash();
  });
  Pages.emplace_back(page);
  return page;
}

void CustomEventEditorPanelUI::RemovePage(CustomEventEditorEventPageUI& page) {
  // A copy of the pointer, since the page's own goes with the page and the event is still needed
  // to remove it from the model.
  const std::shared_ptr<EventData> event = page.EventData;
  std::erase(Pages, Ref(page));
  page.GetNode().DestroyNow();
  CustomEventJsonData->RemoveEvent(event->EventStruct);
  ShowOutline();
}

// Saving drops the events that nothing leads to, so the player is told of them beforehand.
void CustomEventEditorPanelUI::ShowOutline() const {
  // Holds indexes into EventDatas. If the walk gives 0 and 2 out of three events, the page at
  // index 1 is shown as unreached.
  const std::vector<std::size_t> reached = LinkGraph(CustomEventJsonData->EventDatas).Walk();
  for (std::size_t index = 0; index < Pages.size(); ++index) {
    Pages[index]->ShowPlace(index, std::ranges::count(reached, index) > 0);
  }
  EmptyHelp->SetActive(Pages.empty());
  EventCountText->SetText(fmt::format("事件 {} / {}", Pages.size(), MaxEvents));
}

// Only the pages are placed anew. Going through all that they hold would make a full level stutter as it scrolls, and
// whatever changes in them is laid out by itself.
Job CustomEventEditorPanelUI::RefreshLayoutTask() const {
  constexpr float Interval = 0.5F;
  for (;;) {
    // Marks first and waits afterwards, so the first layout does not come half a second late. The
    // loop has no end of its own.
    MarkLayoutDirty(*EditorCustomEventContent);
    co_await Seconds(Interval);
  }
}
