#pragma once

#include <string>
#include <vector>

#include "sim/records/rows.h"
#include "sim/rules/compare_data_param.h"

class FileData;

// One of the platform's achievements, and how the game tells that it is reached.
class AchievementData {
 public:
  struct Progress {
    bool passed = false;
    int step = 0;
    int need = 0;

    bool operator==(const Progress&) const = default;
  };

  explicit AchievementData(::AchievementStruct row);

  // `transfer_game` is the running life at the end of a half, and null at any other check. The check is defined
  // beside the save record, in sim/save/record_reads.cpp.
  Progress CheckPass(const FileData& fileData, const ITransfer& transfer_fileData,
                     const ITransfer* transfer_game) const;

  ::AchievementStruct AchievementStruct;

 private:
  // What the row's Condition holds.
  enum class Type {
    SaveCondition = 1,  // condition[,true,property to show as steps,steps needed]
    OwnsTalent,         // talent id
    NarrationsSeen,     // narration id,...,times needed
    EventsPassed,       // event id,...,times needed
    LifeCondition,      // condition
  };

  int Number(std::size_t piece) const;
  Progress CheckSave(const ITransfer& saveView) const;
  template <class CountOf>
  Progress SumCounts(CountOf countOf) const;

  Type type_;
  std::vector<std::string> pieces_;
  CompareDataParam condition_;
};
