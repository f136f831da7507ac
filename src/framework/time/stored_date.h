#pragma once

#include <chrono>
#include <cstdint>

namespace Corvane {

// A moment as the save record and the download cache store it: 62 bits of 100 ns ticks since 0001-01-01, and two bits
// that say which clock they count. Every 64-bit value is one; 0 lies in the year 1 and stands for "never".
class StoredDate {
 public:
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  using UtcTime = std::chrono::sys_time<Ticks>;
  using LocalTime = std::chrono::local_time<Ticks>;

  StoredDate() = default;

  static StoredDate FromBinary(std::int64_t binary) { return StoredDate(static_cast<std::uint64_t>(binary)); }
  // A moment of the device's clock. It is kept in universal time, with the top bit set.
  static StoredDate FromUtc(UtcTime time);
  static StoredDate Now();
  // What a clock on the wall shows, in whichever time zone the device is.
  static StoredDate FromWallTime(LocalTime time);

  std::int64_t ToBinary() const { return static_cast<std::int64_t>(bits_); }
  UtcTime Utc() const;
  LocalTime Local() const;
  // For "the same day" and "the days between"; std::chrono::year_month_day takes it apart.
  std::chrono::local_days LocalDay() const { return std::chrono::floor<std::chrono::days>(Local()); }

  bool IsPast() const { return Utc() < Now().Utc(); }
  StoredDate operator+(Ticks later) const;
  bool operator==(const StoredDate&) const = default;

 private:
  explicit StoredDate(std::uint64_t bits) : bits_(bits) {}

  std::uint64_t bits_ = 0;
};

}  // namespace Corvane
