#pragma once

#include <optional>

#include "platform/accounts.h"
#include "platform/error.h"
#include "platform/feed.h"

namespace platform {

// How the stand-in answers. As it stands everything succeeds; a test changes it to meet each code and failure of a
// real platform. A value is read when the answer is due.
struct Script {
  std::optional<Error> startError;
  std::optional<Error> currentUserError;
  std::optional<Error> loginError;
  std::optional<Error> logoutError;
  int gateCode = Gate::Admitted;

  std::optional<Error> achievementStartError;
  std::optional<Error> achievementFetchError;
  std::optional<Error> achievementLocalError;
  std::optional<Error> achievementReportError;

  bool adsStart = true;
  std::optional<Error> adLoadError;
  bool videoPlays = true;
  bool videoRewards = true;    // False: it plays to its end but sends no reward notice.
  bool rewardVerified = true;  // The flag in that notice.

  int feedCode = Feed::Published;
};

}  // namespace platform
