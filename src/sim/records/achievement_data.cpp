/*
 * Splits an achievement's Condition at its commas and builds the comparison that the check needs,
 * from the first piece for SaveCondition and from the whole text otherwise.
 */
#include "sim/records/achievement_data.h"

#include "framework/tools/string_tools.h"

using namespace Corvane::Tools;

// The members are initialised in the order of their declaration: type_ and pieces_ must stay ahead
// of condition_, which reads both.
AchievementData::AchievementData(::AchievementStruct row)
    : AchievementStruct(std::move(row)),
      type_(static_cast<Type>(AchievementStruct.ConditionType)),
      pieces_(StringTools::Split(AchievementStruct.Condition, ",")),
      condition_(type_ == Type::SaveCondition ? pieces_.at(0) : AchievementStruct.Condition) {}

// A piece that the row leaves out reads as StringTools::Failure.
int AchievementData::Number(std::size_t piece) const {
  return piece < pieces_.size() ? StringTools::ToInt(pieces_[piece]) : StringTools::Failure;
}
