/*
 * Builds an event and its choices from one table row. A follow-up row is first converted to the
 * form of a top event, so both kinds pass through the same constructor. That constructor parses
 * the conditions and the dialogue, then splits the choices and gives them to UpdateAsk, which
 * numbers them and ties them to their event. SelectAsk later applies a choice's effect by that
 * number.
 */
#include "sim/records/event_data.h"

#include "engine/core/log.h"
#include "framework/tools/string_tools.h"

using namespace Corvane::Tools;

namespace {

// The order is the order of the fields in a choice's text, so a new field goes just before
// AskFieldCount.
enum AskField : std::size_t { Title, Condition, Effect, Tip, Result, Sound, EffectName, AskFieldCount };

EventStruct AsEventRow(const EventContentStruct& row) {
  return {.ID = row.ID,
          .TriggerParamData = row.TriggerParamData,
          .Question = row.Question,
          .UpdateParamData = row.UpdateParamData,
          .Explan = row.Explan,
          .PriorityLevel = row.PriorityLevel,
          .Next = row.Next,
          .Aside = row.Aside,
          .hidden = row.hidden};
}

std::vector<EventData::Ask> ParseAsks(const EventData& event) {
  std::vector<EventData::Ask> asks;
  if (event.EventStruct.UpdateParamData.empty()) return asks;
  const std::vector<std::string> texts = StringTools::Split(event.EventStruct.UpdateParamData, ";");
  std::vector<std::string> links = StringTools::Split(event.EventStruct.Next, ";");
  // Choices and links pair up by position. With three choices and "a;b" in Next, the third gets an
  // empty link; surplus links are dropped.
  links.resize(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) asks.emplace_back(event, texts[i], links[i]);
  return asks;
}

}  // namespace

EventData::Ask::Ask(const ::EventData& eventData, std::string param, std::string nextEventId)
    : EventData(&eventData), Param(std::move(param)), NextEventID(std::move(nextEventId)) {
  std::vector<std::string> fields = StringTools::Split(Param, "^");
  // Both tests come before the resize below, which would make a left-out field look present.
  // "Go^[4]>5" has two fields, so it gets a condition and no effect.
  if (fields.size() > Condition) UpdateAskTrigger(fields[Condition]);
  if (fields.size() > Effect) UpdateAskUpdate(fields[Effect]);
  fields.resize(AskFieldCount);
  AskTitle = fields[Title];
  AskTip = fields[Tip];
  AskResultLanguage = fields[Result];
  AskSoundName = fields[Sound];
  AskEffectName = fields[EffectName];
}

EventData::EventData(::EventStruct row)
    : EventStruct(std::move(row)),
      EventTriggerParam(EventStruct.TriggerParamData),
      EventTendencyParam(EventStruct.TendencyParamData),
      EventListSpecialParam(EventStruct.ListSpecialParam),
      specialSelect_(EventStruct.SpecialSelect),
      rate_(EventStruct.SelectRateParam) {
  questions_ = ParseTalkLines(EventStruct.Question, [this](const std::string& item) {
    engine::LogWarning("解析Event[{}]出错:\r\n{}", EventStruct.ID, item);
  });
  // Comes last, since the choices are parsed from the row that this event now holds.
  UpdateAsk(ParseAsks(*this));
}

EventData::EventData(const EventContentStruct& row) : EventData(AsEventRow(row)) {}

void EventData::SelectAsk(int index, ITransfer& transfer) const {
  // The size is taken as a signed number, so that -1 compares as below zero and not as a huge
  // index.
  if (index < 0 || index >= std::ssize(asks_)) return;
  if (const auto& effect = asks_[index].AskUpdateParam) effect->UpdateData(transfer);
}

void EventData::UpdateAsk(std::vector<Ask> asks) {
  asks_ = std::move(asks);
  for (int index = 0; Ask & ask : asks_) {
    // Choices may have been made for another event or moved within the list, so both the owner and
    // the index are set anew for the whole list.
    ask.EventData = this;
    ask.index_ = index++;
  }
}
