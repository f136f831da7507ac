/*
 * Packs a moment into 64 bits, a tick count plus two kind bits, and converts between universal and
 * local time. Inside, times are counted from 1970 and shifted to the year 1 only when packed by
 * TickBits or unpacked by SinceUnixEpoch. The zone offset is looked up on reading, not stored.
 */
#include "framework/time/stored_date.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Corvane {
namespace {

using namespace std::chrono;
using Ticks = StoredDate::Ticks;

constexpr std::uint64_t TickMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t DeviceClockKind = std::uint64_t{1} << 63;
constexpr Ticks MaxTicks(TickMask);
constexpr Ticks UnixEpoch = sys_days(1970y / 1 / 1) - sys_days(1y / 1 / 1);

// Both kind bits clear means wall time; any other combination is read as universal time.
bool IsWallTime(std::uint64_t bits) { return (bits & ~TickMask) == 0; }
Ticks SinceUnixEpoch(std::uint64_t bits) { return Ticks(bits & TickMask) - UnixEpoch; }

std::uint64_t TickBits(Ticks sinceUnixEpoch) {
  // The clamp keeps the count within 0 to MaxTicks, so it cannot spill into the kind bits.
  return (std::clamp(sinceUnixEpoch, -UnixEpoch, MaxTicks - UnixEpoch) + UnixEpoch).count();
}

seconds UtcOffset(Ticks sinceUnixEpoch) {
  // The system clock spans under three centuries each way.
  constexpr Ticks Reach = years(250);
  return engine::WallClock::UtcOffset(engine::WallClock::TimePoint(std::clamp(sinceUnixEpoch, -Reach, Reach)));
}

}  // namespace

StoredDate StoredDate::FromUtc(UtcTime time) { return StoredDate(DeviceClockKind | TickBits(time.time_since_epoch())); }
StoredDate StoredDate::Now() { return FromUtc(floor<Ticks>(engine::WallClock::Now())); }
StoredDate StoredDate::FromWallTime(LocalTime time) { return StoredDate(TickBits(time.time_since_epoch())); }

StoredDate::UtcTime StoredDate::Utc() const {
  const Ticks time = SinceUnixEpoch(bits_);
  // The offset depends on the universal moment, which is not known yet. The inner call guesses it
  // from the wall time, the outer one asks again at the corrected moment: 12:00 at +2 h gives
  // 10:00, whose offset is then used.
  return UtcTime(IsWallTime(bits_) ? time - UtcOffset(time - UtcOffset(time)) : time);
}

StoredDate::LocalTime StoredDate::Local() const {
  const Ticks time = SinceUnixEpoch(bits_);
  return LocalTime(IsWallTime(bits_) ? time : time + UtcOffset(time));
}

StoredDate StoredDate::operator+(Ticks later) const {
  // The kind is kept, so wall time plus 24 h shows the same hour even across a clock change.
  // Clamping `later` keeps the sum within 64 bits.
  return StoredDate((bits_ & ~TickMask) | TickBits(SinceUnixEpoch(bits_) + std::clamp(later, -MaxTicks, MaxTicks)));
}

}  // namespace Corvane
