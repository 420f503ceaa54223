#pragma once
#include <chrono>
#include <cstdint>

#include "platform/clock.h"

namespace tq::platform {

// Clock ticks are 100 ns; this many lie between 0001-01-01 and the Unix epoch 1970-01-01.
constexpr int64_t kClockTicksPerSecond = 10'000'000;
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The machine's clock in its current time zone (TZ and the system zone database).
class SystemClock : public Clock {
  public:
    int64_t LocalTicks() override;
    int64_t UtcTicks() override;
};

// UTC ticks of a moment.
int64_t UtcTicksAt(std::chrono::system_clock::time_point moment);
// The machine zone's wall-clock reading at a moment, as ticks.
int64_t LocalTicksAt(std::chrono::system_clock::time_point moment);
// Seconds that the machine zone's wall clock is ahead of UTC at a moment (negative west of UTC).
int64_t UtcOffsetSecondsAt(std::chrono::system_clock::time_point moment);

// The UTC ticks of a local wall-clock reading in the machine's time zone. A reading that the
// zone skips or repeats at a daylight-saving change resolves as the C library's mktime does.
// Throws std::out_of_range when the C library cannot represent the time.
int64_t UtcTicksFromLocal(int64_t localTicks);

// A driven clock that starts at a local wall-clock reading, its UTC reading following from the
// machine's time zone; the headless runner starts its games this way.
ManualClock ManualClockFromLocal(int64_t localTicks);

}  // namespace tq::platform
