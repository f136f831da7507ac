#pragma once

#include <string>
#include <string_view>

class EventData;

// How what a player types is kept apart from the separators of an event's row.
namespace LevelText {

// A line of dialogue as a level's event holds it, with "=" spelled out, and back as it is shown.
std::string EscapeLine(std::string_view shown);
std::string UnescapeLine(std::string_view stored);
// A choice has no escapes, so "^" and ";" become their full-width forms.
std::string SafeTitle(std::string_view typed);

// Rewrites the event's row from its present lines and choices.
void WriteRow(EventData& event);

}  // namespace LevelText
