#pragma once

#include <cstdlib>

#include "engine/core/random.h"
#include "game/game.h"

namespace test {

inline bool IsLongRun() { return std::getenv("TEATABLE_LONG_RUN") != nullptr; }
inline auto Seeds(int few, int inALongRun) { return testing::Range(0, IsLongRun() ? inALongRun : few); }

inline constexpr const char* VeteransSave = R"({"FileVersion":1,"GameCount":9,"GameRundomCount":7,
  "NaturalGiftIds":[301,302,303,304,305,306,310,322],"EventAllPassIds":["dagu_age"],"LastOutInTendency":2,
  "LastCognitionTendency":-1,"LookAdCount":3,"ShareCount":1,"DiamondCount":40,"GetRootAwardTime":0,
  "GetDayFirstShareAwardTime":-8584040440854775808,"LastShareTime":-8584040440854775808,"CurrentFreeUpdateTagCount":1,
  "Tipped":true,"UseRedFlowerCount":2,"RedFlowerCount":3,"SteamTipped":true,"NaturalGiftIds_RedPoint":[310,322],
  "EventPlayCounts":[{"EventID":"dagu_photos","Count":2},{"EventID":"dagu_age","Count":5}],
  "EventProgresses":[{"EventID":"dagu_photos","EventPassIds":["dagu_photos","dagu_photos_a"],
    "AskSelectIds":["dagu_photos.0"]},{"EventID":"dagu_age","EventPassIds":["dagu_age"],"AskSelectIds":[]}],
  "EventCounts":[{"ID":"dagu_photos","Count":2}],"RelativeIdentitieCounts":[{"ID":201,"Count":6},{"ID":202,"Count":3}],
  "PropertyDatas":[{"ID":4,"Value":5}],"HasGetRedemptionCodes":["Koi"],"NarrationCounts":[{"ID":101,"Count":1}],
  "SaveCustomEvents":[1,2],"LikeCustomEvents":[2],"EveryLookAdGetDiamondTimes":[-8584040440854775808]})";

// The whole game under one seed, which is the number at the end of the test's name.
class Trial : public GameTest, public testing::WithParamInterface<int> {
 protected:
  Trial();

  // For a game that has been handed something broken: it may log errors, but no failure may go uncaught.
  void ForgiveErrors();
  // Presses the start panel's button until it leads in, a few times at most.
  bool TryToEnter();
  // Before the game starts: stores a save to which every panel is open, with something to spend.
  static void BecomeAVeteran(const std::string& save = VeteransSave);

  engine::Random random{static_cast<std::uint64_t>(GetParam())};
};

template <class Items>
const auto& OneOf(const Items& items, engine::Random& random) {
  return std::data(items)[random.Int(0, static_cast<int>(std::size(items)))];
}

inline bool OnceIn(int times, engine::Random& random) { return random.Int(0, times) == 0; }

}  // namespace test
