#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/jobs/job.h"

class ScreenPort;

// One award of a redeemed code: `number` times the row of the gift-code table with that name.
struct GiftAward {
  std::string name;
  int number = 0;

  bool operator==(const GiftAward&) const = default;
};

// The client of the platform's gift-code web API.
namespace GiftCodes {

using Callback = std::function<void(const std::vector<GiftAward>& awards, bool success)>;

// Who asks: the game's client id, the player's id on the platform, the API's base address, and the screens that
// show a refusal.
struct Asker {
  std::string clientId;
  std::string playerId;
  std::string address;
  std::shared_ptr<ScreenPort> screens;
};

engine::Job Redeem(Asker asker, std::string giftCode, Callback callBack);
std::string GetSign(int timestamp, const std::string& nonceStr, const std::string& clientId);

}  // namespace GiftCodes
