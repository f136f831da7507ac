#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/jobs/job.h"

class DataController;

// One award of a redeemed code: `number` times the row of the gift-code table with that name.
struct GiftAward {
  std::string name;
  int number = 0;

  bool operator==(const GiftAward&) const = default;
};

// The client of the platform's gift-code web API.
namespace GiftCodes {

using Callback = std::function<void(const std::vector<GiftAward>& awards, bool success)>;

engine::Job Redeem(DataController& controller, std::string giftCode, Callback callBack);
std::string GetSign(int timestamp, const std::string& nonceStr, const std::string& clientId);

}  // namespace GiftCodes
