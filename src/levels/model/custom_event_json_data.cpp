/*
 * Reads, edits and writes a user-made level and prepares its events for play. Read parses the rows
 * and Init builds a record from each; GetJson writes the records back into rows. Rows and records
 * are paired by index, so adding and removing touch both lists before listeners are told.
 * LinkGraph answers what leads where, for saving, for play and for the targets offered in the
 * editor.
 */
#include "levels/model/custom_event_json_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "framework/json/json.h"
#include "framework/time/stored_date.h"
#include "levels/model/level_text.h"
#include "levels/model/link_graph.h"
#include "sim/data_controller.h"

namespace Json = Corvane::Json;

namespace {

// Several times what the editor allows. A level comes from a stranger, and every line and choice becomes a widget.
constexpr std::size_t MaxLevelBytes = 1 << 20;
constexpr std::size_t MaxEvents = 100;
constexpr std::size_t MaxColumnBytes = 16 << 10;
constexpr std::ptrdiff_t MaxLines = 60;
constexpr std::ptrdiff_t MaxChoices = 16;

// Counts separators in the raw columns, before any record is built: a Question with 59 '=' passes,
// one with 60 is refused.
bool IsOversized(const EventStruct& row) {
  return std::max({row.Name.size(), row.Question.size(), row.UpdateParamData.size()}) > MaxColumnBytes ||
         std::ranges::count(row.Question, '=') >= MaxLines ||
         std::ranges::count(row.UpdateParamData, ';') >= MaxChoices;
}

void DropDeadLinks(EventData& event, const LinkGraph& links) {
  for (EventData::Ask& ask : event.AskCollection()) {
    if (!links.Find(ask.NextEventID)) ask.UpdateNextEventID({});
  }
}

// The save record knows events by their ids, so one that borrowed an id of the tables would pass for that event.
std::string IdForPlay(const std::string& id) {
  return DataController::Instance().Tables().EventDataDic.contains(id) ? "level:" + id : id;
}

std::shared_ptr<EventData> CopyForPlay(const EventData& event) {
  auto copy = std::make_shared<EventData>(event.EventStruct);
  copy->EventStruct.ID = IdForPlay(event.EventStruct.ID);
  // Lines and choices come from the record, because its row may lag behind until GetJson.
  std::vector<TalkLine> lines = event.Questions();
  for (TalkLine& line : lines) line.key = LevelText::UnescapeLine(line.key);
  copy->UpdateQuestion(std::move(lines));
  copy->UpdateAsk({event.AskCollection().begin(), event.AskCollection().end()});
  // Links are renamed by the same rule as ids, so they still match: if the tables hold "7", the
  // event and every link to it become "level:7".
  for (EventData::Ask& ask : copy->AskCollection()) ask.UpdateNextEventID(IdForPlay(ask.NextEventID));
  // A stranger's level may name any property as the relative's gauge, mood with its fifty hearts among them; only a
  // property that the game draws as a gauge stands, and the level plays without one otherwise.
  int& gauge = copy->EventStruct.LevelPropertyType;
  if (!DataController::Instance().Config().LevelPropertyToHpSetDic.contains(gauge)) gauge = 0;
  return copy;
}

}  // namespace

std::shared_ptr<LevelModel> LevelModel::Read(std::string_view eventJson) {
  const auto refuse = [](std::string_view reason) {
    engine::LogWarning("关卡无法读取：{}", reason);
    return nullptr;
  };
  // Comes before parsing, so that an overlong text costs nothing more.
  if (eventJson.size() > MaxLevelBytes) return refuse("文本过长");
  try {
    auto level = std::make_shared<LevelModel>(Json::FromJson<LevelModel>(eventJson));
    if (level->EventStructs.size() > MaxEvents || std::ranges::any_of(level->EventStructs, IsOversized)) {
      return refuse("内容过多");
    }
    level->Init();
    return level;
  } catch (const Json::Error& error) {
    return refuse(error.what());
  }
}

EventStruct LevelModel::NewEventRow(std::string_view userId, int counter) {
  // User "42" at time 1000 with counter 3 gets "421000-3". Links name events by id, so two events
  // must not share one.
  return {.ID = fmt::format("{}{}-{}", userId, Corvane::StoredDate::Now().ToBinary(), counter), .Name = "未命名事件"};
}

void LevelModel::Init() {
  // A second call replaces the records, and edits not yet written to the rows are lost.
  EventDatas.clear();
  for (const EventStruct& row : EventStructs) EventDatas.push_back(std::make_shared<EventData>(row));
}

std::string LevelModel::GetJson() {
  const LinkGraph links(EventDatas);
  std::vector<std::shared_ptr<EventData>> reached;
  EventStructs.clear();
  // If A leads to C and nothing leads to B, the text holds A and C. The model loses B as well,
  // without an OnRemoveEvent.
  for (const std::size_t place : links.Walk()) {
    EventData& event = *reached.emplace_back(EventDatas[place]);
    if (place == 0) event.EventStruct.PriorityLevel = EventStruct::TopLevel;
    // Before WriteRow, or the row would still name the missing event.
    DropDeadLinks(event, links);
    LevelText::WriteRow(event);
    EventStructs.push_back(event.EventStruct);
  }
  // Only after the loop, which looks events up by their place in the old list.
  EventDatas = std::move(reached);
  return Json::ToJson(*this);
}

std::vector<std::shared_ptr<const EventData>> LevelModel::EventsForPlay() const {
  std::vector<std::shared_ptr<EventData>> copies;
  for (const auto& event : EventDatas) copies.push_back(CopyForPlay(*event));

  // Built from the copies, since their ids may differ from the model's.
  const LinkGraph links(copies);
  std::vector<std::shared_ptr<const EventData>> reached;
  // The callback cuts links that close a ring: with A to B and B to A, B's link is cleared and
  // play ends there. GetJson passes no callback and keeps such links.
  for (const std::size_t place : links.Walk([](EventData::Ask& ask) { ask.UpdateNextEventID({}); })) {
    DropDeadLinks(*copies[place], links);
    reached.push_back(copies[place]);
  }
  return reached;
}

// The pointer leads into EventStructs and holds only until AddEvent, RemoveEvent or GetJson
// changes that list.
const EventStruct* LevelModel::GetEventStruct(std::string_view id) const {
  const auto found = std::ranges::find(EventStructs, id, &EventStruct::ID);
  return found == EventStructs.end() ? nullptr : &*found;
}

std::shared_ptr<EventData> LevelModel::GetEventData(std::string_view id) const {
  const auto found = std::ranges::find_if(EventDatas, [id](const auto& event) { return event->EventStruct.ID == id; });
  return found == EventDatas.end() ? nullptr : *found;
}

std::shared_ptr<EventData> LevelModel::AddEvent(EventStruct row) {
  // Built while `row` still has its contents, which the next line moves away.
  const auto event = std::make_shared<EventData>(row);
  EventStructs.push_back(std::move(row));
  EventDatas.push_back(event);
  OnAddEvent(*this, *event);
  return event;
}

void LevelModel::RemoveEvent(const EventStruct& row) {
  for (std::ptrdiff_t place = 0; place < std::min(std::ssize(EventStructs), std::ssize(EventDatas)); ++place) {
    // Shares ownership, so that the event outlives its removal from the list and listeners can
    // still read it.
    const std::shared_ptr<EventData> event = EventDatas[place];
    // Compares addresses, not ids, so that the very event meant is removed even if another has the
    // same id.
    if (&row != &EventStructs[place] && &row != &event->EventStruct) continue;
    EventStructs.erase(EventStructs.begin() + place);
    EventDatas.erase(EventDatas.begin() + place);
    OnRemoveEvent(*this, *event);
    return;
  }
}

void LevelModel::ChagenEventName(const EventStruct& row, std::string name) {
  const std::shared_ptr<EventData> event = GetEventData(row.ID);
  if (!event) return;
  // Renames the record alone; the row in EventStructs keeps the old name until GetJson.
  event->EventStruct.Name = std::move(name);
  OnChangeEventName(*this, *event);
}

void LevelModel::ChangeLinkEvent(std::string_view sourceID, std::string_view fromID, std::string_view toID) {
  const auto source = GetEventData(sourceID), from = GetEventData(fromID), to = GetEventData(toID);
  OnChangeLinkEvent(*this, source.get(), from.get(), to.get());
}

std::vector<std::shared_ptr<EventData>> LevelModel::LinkTargets(std::string_view sourceID) const {
  const LinkGraph links(EventDatas);
  const std::optional<std::size_t> source = links.Find(sourceID);
  // For an unknown source nothing counts as leading back, so every event that can be named is
  // offered.
  const std::vector<bool> leadsBack = source ? links.LeadingTo(*source) : std::vector<bool>(EventDatas.size());
  std::vector<std::shared_ptr<EventData>> targets;
  for (std::size_t place = 0; place < EventDatas.size(); ++place) {
    // A link names its target by id, so of several events with one id only the one that Find gives
    // can be reached.
    const bool canBeNamed = links.Find(EventDatas[place]->EventStruct.ID) == place;
    if (canBeNamed && !leadsBack[place]) targets.push_back(EventDatas[place]);
  }
  return targets;
}

bool LevelModel::CanLink(std::string_view sourceID, std::string_view targetID) const {
  // Asks LinkTargets, so that this check and the list on offer follow one rule. With A to B to C,
  // C may link to neither A nor B, while A may link to C.
  return std::ranges::any_of(LinkTargets(sourceID),
                             [&](const auto& event) { return event->EventStruct.ID == targetID; });
}
