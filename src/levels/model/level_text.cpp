/*
 * Packs a level event's lines and choices into the separator-joined strings of its row. WriteRow
 * joins lines with "=" and choices with ";", while ChoiceText puts "^" between a choice's fields,
 * so line keys go through EscapeLine, and titles and tips through SafeTitle, before anything is
 * joined.
 */
#include "levels/model/level_text.h"

#include <fmt/format.h>

#include <vector>

#include "framework/tools/string_tools.h"
#include "sim/records/event_data.h"

using Corvane::Tools::StringTools::Replace;

namespace LevelText {
namespace {

constexpr std::string_view SpelledEquals = "//[DENG]";
constexpr int LevelFindType = 3;

// A level carries no answer, sound or effect name, so the last three fields stay empty.
std::string ChoiceText(const EventData::Ask& ask) {
  return fmt::format("{}^{}^{}^{}^^^", SafeTitle(ask.AskTitle), ask.AskTriggerParam ? ask.AskTriggerParam->Param() : "",
                     ask.AskUpdateParam ? ask.AskUpdateParam->Param() : "", SafeTitle(ask.AskTip));
}

}  // namespace

// "a=b" is stored as "a//[DENG]b", so the "=" within a key cannot be taken for the one between two
// lines.
std::string EscapeLine(std::string_view shown) { return Replace(shown, "=", SpelledEquals); }
std::string UnescapeLine(std::string_view stored) { return Replace(stored, SpelledEquals, "="); }
std::string SafeTitle(std::string_view typed) { return Replace(Replace(typed, "^", "＾"), ";", "；"); }

void WriteRow(EventData& event) {
  std::vector<std::string> lines, choices, links;
  for (const TalkLine& line : event.Questions())
    lines.push_back(fmt::format("{}{}", line.speaker, EscapeLine(line.key)));
  for (const EventData::Ask& ask : event.AskCollection()) {
    // Both lists grow in the same pass, so the nth entry of Next belongs to the nth choice. A
    // choice without a link still adds an empty entry: if only the second of two leads to "7",
    // Next is ";7".
    choices.push_back(ChoiceText(ask));
    links.push_back(ask.NextEventID);
  }
  EventStruct& row = event.EventStruct;
  row.FindType = LevelFindType;
  row.Question = fmt::format("{}", fmt::join(lines, "="));
  row.UpdateParamData = fmt::format("{}", fmt::join(choices, ";"));
  row.Next = fmt::format("{}", fmt::join(links, ";"));
}

}  // namespace LevelText
