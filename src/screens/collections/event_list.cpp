/*
 * Fills the challenge list. Load picks the listed top events in their order, makes a row of each
 * from the template and adds up what the rows found, for the count on the page. A click on a row's
 * go button is passed on as OnClickEventDataFight with that row's event.
 */
#include "screens/collections/event_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/controls/scroll_view.h"
#include "framework/scene/transform_tools.h"
#include "screens/collections/event_item.h"
#include "sim/data_controller.h"

using namespace engine;
using namespace Corvane::Tools;

namespace {

std::vector<const EventData*> ListedEvents() {
  std::vector<const EventData*> events;
  for (const auto& [id, event] : DataController::Instance().Tables().EventDataDic) {
    if (event.IsTopEvent() && event.EventStruct.FindType != EventStruct::NotInCollection) events.push_back(&event);
  }
  // The sort is stable, so events with the same Order stay in the order of the table.
  std::ranges::stable_sort(events, {}, [](const EventData* event) { return event->EventStruct.Order; });
  return events;
}

}  // namespace

void EventListUI::Load() {
  // Old rows and both totals go first, so a second Load does not add to the results of the first.
  TransformTools::ClearAllChild(Content);
  TotalEventCount = PassEventCount = 0;
  for (const EventData* event : ListedEvents()) {
    EventItemUI& row = Instantiate(*EventItemTemplate, Content.Get());
    // The totals below read the lists that this call fills, so it has to come before them.
    row.Load(*event);
    row.OnItemGoClick.Subscribe(*this, [this](EventItemUI& item) { OnClickEventDataFight(*item.CurrentEventData); });
    row.GetNode().SetActive(true);
    TotalEventCount += static_cast<int>(row.TotalEventDatas().size());
    PassEventCount += static_cast<int>(row.PassEventDatas().size());
  }
  UnlockCountText->SetText(fmt::format("达成:{}/{}", PassEventCount, TotalEventCount));
  Content->GetInParents<ScrollView>()->SetPosition(1);
  TransformTools::RefrashGroupLayout(GetNode());
}
