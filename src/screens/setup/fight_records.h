#pragma once

#include <optional>

#include "sim/save/file_data.h"

// The records with which the two fixed set-ups start their lives: one half of one round, with the character and the
// talents of `life`.
namespace FightRecords {

// The relative and the place are those that the event's condition asks for.
FileData::FightRecord ForChallenge(const EventData& event, const ITransfer& life);
// None when the level's text cannot be read or holds no event.
std::optional<FileData::FightRecord> ForLevel(const FileData::CustomEventData& level, const ITransfer& life);
// Whether ForLevel would give a record, so that a level is refused before its set-up opens.
bool CanPlay(const FileData::CustomEventData& level);

// What the player reads when a level is refused.
inline constexpr char UnreadableLevelTip[] = "这个关卡的内容无法读取，换一个试试吧";

}  // namespace FightRecords
