/*
 * Parses a narration's lines and condition once, when the row is loaded, and translates its Type
 * into the moment at which it can show.
 */
#include "sim/records/narration_data.h"

NarrationData::NarrationData(::NarrationStruct row)
    : NarrationStruct(std::move(row)),
      GameTimingType(GetNarrationCanShowType(NarrationStruct)),
      Talks(ParseTalkLines(NarrationStruct.Show)),
      NarrationSelectParam(NarrationStruct.Condition) {}

GameTimingType NarrationData::GetNarrationCanShowType(const ::NarrationStruct& row) {
  using enum ::GameTimingType;
  // A Type outside 0 to 2 gives None, not an error.
  switch (row.Type) {
    case 0: return GameStart;
    case 1: return Event_End;
    case 2: return GameEnd;
    default: return None;
  }
}
