/*
 * Fills one row of the challenge list from an event and the player's save. Load gathers the
 * event's family from the tables, along with the members already passed, and then asks IsRevealed
 * which face to show. ShowEvent gives the name, the divided progress bar and the go button, while
 * HiddenEvent gives a hint and the cover. Both set the cover, the button and the fill, so neither
 * depends on what the row showed before.
 */
#include "screens/collections/event_item.h"

#include "engine/core/log.h"
#include "kit/look/copies.h"
#include "sim/data_controller.h"
#include "sim/save/file_data_transfer.h"

using namespace engine;

namespace {

std::string IdentityHint(const CompareDataParam& condition) {
  // No identity in the condition, an id of 0 or less, and an id the table does not have all end in
  // the general wording.
  const int id = condition.FirstTargetPropertyValue(RunningData::PlayerIdentity).value_or(0);
  const auto* identity = id > 0 ? DataController::Instance().Tables().PlayerIdentityDataDic.Find(id) : nullptr;
  return identity ? identity->PlayerIdentityStruct.Identity + "身份" : "任何身份";
}

std::string_view SexHint(const CompareDataParam& condition) {
  const std::optional<int> sex = condition.FirstTargetPropertyValue(RunningData::Sex);
  // An empty optional equals neither value, so a condition without a sex falls through to the
  // general wording.
  if (sex == RunningData::Man) return "男性";
  return sex == RunningData::Woman ? "女性" : "任何性别";
}

}  // namespace

void EventItemUI::OnCreate() {
  GoButton->OnClick.Subscribe(*this, [this] { OnItemGoClick(*this); });
}

float EventItemUI::PassRate() const {
  // The check avoids dividing by zero before Load has run. With 2 of 5 passed the rate is 0.4.
  return family_.empty() ? 0 : static_cast<float>(passed_.size()) / static_cast<float>(family_.size());
}

void EventItemUI::Load(const EventData& eventData) {
  DataController& controller = DataController::Instance();
  CurrentEventData = &eventData;
  family_.clear();
  passed_.clear();
  for (const std::string& id : controller.Tables().EventRefChildEventsDic.at(eventData.EventStruct.ID)) {
    // The lists point into the tables and copy nothing, so the table entries must stay in place
    // while the row uses them.
    family_.push_back(&controller.Tables().EventDataDic.at(id));
    if (controller.FileData().IsPassedEvent(id)) passed_.push_back(family_.back());
  }
  // Dividers from an earlier Load are copies under the bar. They go before ShowEvent adds new
  // ones, or the two sets would mix.
  kit::ClearCopies(ProgressValueImage->GetNode());
  IsRevealed() ? ShowEvent(eventData) : HiddenEvent();
}

bool EventItemUI::IsRevealed() const {
  // Without a special condition, one passed member of the family reveals the row. With one, the
  // condition alone decides, however much has been passed.
  if (CurrentEventData->EventStruct.ListSpecialParam.empty()) return !passed_.empty();
  const FileDataTransfer progress = DataController::Instance().FileData().GetFileDataTransfer();
  return CurrentEventData->EventListSpecialParam.CheckPass(&progress);
}

void EventItemUI::ShowEvent(const EventData& eventData) {
  EventNameText->SetText(eventData.EventStruct.Name);
  ProgressBGImage->GetNode().SetActive(false);
  GoButton->GetNode().SetActive(true);
  // A family of n needs n - 1 dividers: 4 events get them at 0.25, 0.5 and 0.75, and a single
  // event gets none.
  for (std::size_t k = 1; k < family_.size(); ++k) {
    const float share = static_cast<float>(k) / static_cast<float>(family_.size());
    Node& divider = Instantiate(*SplitTemplate, &ProgressValueImage->GetNode());
    divider.tag = DefaultTag;
    divider.SetAnchors({share, 0}, {share, 1});
    divider.SetAnchoredPosition({});
    divider.SetActive(true);
  }
  ProgressValueImage->SetFillAmount(PassRate());
}

void EventItemUI::HiddenEvent() {
  const CompareDataParam& condition = CurrentEventData->EventTriggerParam;
  EventNameText->SetText(fmt::format("{}({},{})", "???", IdentityHint(condition), SexHint(condition)));
  ProgressValueImage->SetFillAmount(0);
  ProgressBGImage->GetNode().SetActive(true);
  GoButton->GetNode().SetActive(false);
}
