// The operations of the records that read the save record. The record names the records' own nested types (a choice
// of an event, the events of a replay) and so stands above them; these operations are compiled with it, so that the
// records include nothing of the save.

#include "framework/tools/string_tools.h"
#include "sim/records/achievement_data.h"
#include "sim/records/event_data.h"
#include "sim/records/natural_gift_data.h"
#include "sim/rules/lists.h"
#include "sim/rules/saturate.h"
#include "sim/save/file_data.h"

using namespace Corvane::Tools;

// The rate depends on two numbers, the talents owned in the record and those of the current
// transfer. Without a record the first counts as 0.
float EventData::GetEventRate(const ITransfer& transfer, const FileData* fileData) const {
  const std::size_t owned = fileData ? fileData->NaturalGiftIds.size() : 0;
  return rate_.Evaluate(static_cast<int>(owned), static_cast<int>(transfer.NaturalGifts().size()));
}

bool EventData::CheckSpeicalSelect(const ITransfer* transfer, const FileData* fileData) const {
  return transfer && fileData && specialSelect_.Holds(*transfer, fileData->GameRundomCount);
}

bool NaturalGiftData::CanSelect(const FileData* fileData) const {
  return fileData && Contains(fileData->NaturalGiftIds, NaturalGiftStruct.ID);
}

namespace {

AchievementData::Progress AllOrNothing(bool passed) { return {.passed = passed, .step = passed ? 1 : 0}; }

// Find answers null for a key that has no row yet, which counts as 0 here.
template <class Row>
int CountIn(const Row* row) {
  return row ? row->Count : 0;
}

}  // namespace

// `passed` comes from the condition alone; the steps only report progress. With " True " as piece
// 1, 7 as piece 2 and 10 as piece 3, the step is the value of property 7 and the need is 10.
AchievementData::Progress AchievementData::CheckSave(const ITransfer& saveView) const {
  const bool passed = condition_.CheckPass(&saveView);
  const bool hasSteps = pieces_.size() > 1 && StringTools::ToLowerAscii(StringTools::Trim(pieces_[1])) == "true";
  if (!hasSteps) return AllOrNothing(passed);
  return {.passed = passed, .step = saveView.GetProperty(Number(2)), .need = Number(3)};
}

// The last piece is the target and those before it are keys. Pieces 12, 15 and 3 with counts 1 and
// 2 give step 3 of 3, which passes. A key listed twice counts twice. There must be at least one
// piece, or `last` wraps around.
template <class CountOf>
AchievementData::Progress AchievementData::SumCounts(CountOf countOf) const {
  const std::size_t last = pieces_.size() - 1;
  int step = 0;
  for (std::size_t piece = 0; piece < last; ++piece) AddSaturated(step, countOf(piece));
  return {.passed = step >= Number(last), .step = step, .need = Number(last)};
}

AchievementData::Progress AchievementData::CheckPass(const FileData& fileData, const ITransfer& transfer_fileData,
                                                     const ITransfer* transfer_game) const {
  switch (type_) {
    case Type::SaveCondition: return CheckSave(transfer_fileData);
    case Type::OwnsTalent: return AllOrNothing(Contains(fileData.NaturalGiftIds, Number(0)));
    case Type::NarrationsSeen:
      return SumCounts([&](std::size_t piece) { return CountIn(fileData.NarrationCounts.Find(Number(piece))); });
    case Type::EventsPassed:
      return SumCounts([&](std::size_t piece) { return CountIn(fileData.EventCounts.Find(pieces_[piece])); });
    case Type::LifeCondition: return AllOrNothing(condition_.CheckPass(transfer_game));
  }
  // Reached only by a type that has no case above.
  return {};
}
