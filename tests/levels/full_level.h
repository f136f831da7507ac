/*
 * Builds one very large level by repeating short texts into the packed fields of each event and
 * letting the model write the JSON.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "levels/model/custom_event_json_data.h"

namespace test {

// As much as the editor lets a player write: twenty events of fifteen long lines and four choices each.
inline LevelRecord FullLevel() {
  constexpr int Events = 20;
  const auto repeated = [](std::string_view piece, int times, std::string_view separator = "") {
    return fmt::format("{}", fmt::join(std::vector(times, piece), separator));
  };
  const std::string line = repeated("今年挣了多少啊跟姑说", 6), choice = repeated("我不说", 5) + "^^[4]+5,[5]-100^";
  LevelModel model;
  model.RelativeIdentities = 202;
  for (int index = 0; index < Events; ++index) {
    // Each repeated piece of Question holds three lines split by '=', and five pieces make the
    // fifteen. Next repeats the following id once per choice, so event 0 gets "1;1;1;1"; event 19
    // names 20, which no event has, and the chain ends there.
    model.EventStructs.push_back({.ID = std::to_string(index),
                                  .Name = repeated("事件", 6),
                                  .Question = repeated("1" + line + "=0嗯=2" + line, 5, "="),
                                  .UpdateParamData = repeated(choice, 4, ";"),
                                  .Next = repeated(std::to_string(index + 1), 4, ";")});
  }
  model.Init();
  return std::make_shared<FileData::CustomEventData>(
      FileData::CustomEventData{.EventName = "满满一关", .EventJson = model.GetJson()});
}

}  // namespace test
