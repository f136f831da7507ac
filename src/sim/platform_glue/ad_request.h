#pragma once

#include <functional>
#include <string>

// What an ad is watched for. The numbers go to the analytics.
enum class AdPosition { AddTalent = 1, Replay, TryLockedChoice, ChangeTalents, RedFlower, DailyDiamonds };

inline constexpr int AdNotWatched = 0;
inline constexpr int AdWatched = 1;

// The message says why an ad was not watched, and may be empty.
using AdCallback = std::function<void(int result, const std::string& message)>;
