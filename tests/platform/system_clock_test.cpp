/*
 * Checks the conversions between system time, UTC ticks and local ticks, and the clocks built on
 * them. Fixed moments come from FromUnix, and the zone is chosen by setting TZ for the length of a
 * scope, so expected offsets don't depend on the machine's own zone. TZ belongs to the whole
 * process, so tests that set it must not run in parallel threads.
 */
#include "platform/desktop/system_clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace tq::platform {
namespace {

using std::chrono::seconds;
using std::chrono::system_clock;

constexpr int64_t kHour = 3600 * kClockTicksPerSecond;

// Runs a test in a chosen time zone and puts the previous one back.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        // The value is copied because setenv may invalidate the pointer getenv returned.
        if (const char* old = ::getenv("TZ")) previous_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (previous_)
            ::setenv("TZ", previous_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

  private:
    // Empty means TZ was not set at all, in which case it is unset again rather than set to an
    // empty string.
    std::optional<std::string> previous_;
};

// A tick is 100 ns, so extraTicks reaches below the second: 1'234'567 ticks are 0.1234567 s.
system_clock::time_point FromUnix(int64_t unixSeconds, int64_t extraTicks = 0) {
    return system_clock::time_point(seconds(unixSeconds)) +
           std::chrono::duration_cast<system_clock::duration>(
               std::chrono::duration<int64_t, std::ratio<1, kClockTicksPerSecond>>(extraTicks));
}

TEST(SystemClockTest, UtcTicksCountFromYearOne) {
    struct Case {
        int64_t unixSeconds;
        int64_t ticks;
    };
    // 2000-01-01T00:00:00Z and 2024-02-29T12:34:56Z as .NET DateTime ticks.
    const Case cases[] = {
        {0, 621'355'968'000'000'000},
        {946'684'800, 630'822'816'000'000'000},
        {1'709'210'096, 638'448'068'960'000'000},
        {-86'400, 621'355'104'000'000'000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UtcTicksAt(FromUnix(c.unixSeconds)), c.ticks) << c.unixSeconds;
    // Sub-second precision is kept in 100-ns steps, rounded down also before 1970.
    EXPECT_EQ(UtcTicksAt(FromUnix(0, 1'234'567)), 621'355'968'001'234'567);
    // One microsecond is 10 ticks, so this moment lies 10 ticks below the epoch value.
    EXPECT_EQ(UtcTicksAt(system_clock::time_point(std::chrono::microseconds(-1))),
              621'355'968'000'000'000 - 10);
}

TEST(SystemClockTest, LiveUtcReadingIsNow) {
    SystemClock clock;
    // The live reading is held between two others, so no fixed delay has to be assumed.
    const int64_t before = UtcTicksAt(system_clock::now());
    const int64_t reading = clock.UtcTicks();
    const int64_t after = UtcTicksAt(system_clock::now());
    EXPECT_LE(before, reading);
    EXPECT_LE(reading, after);
}

TEST(SystemClockTest, ShanghaiIsEightHoursAhead) {
    ScopedTimeZone zone("Asia/Shanghai");
    // The 42 extra ticks must cancel out in the difference below.
    const auto moment = FromUnix(1'709'210'096, 42);
    EXPECT_EQ(UtcOffsetSecondsAt(moment), 8 * 3600);
    EXPECT_EQ(LocalTicksAt(moment) - UtcTicksAt(moment), 8 * kHour);

    SystemClock clock;
    const int64_t difference = clock.LocalTicks() - clock.UtcTicks();
    // Two readings a moment apart: the gap is the zone offset less the time between them.
    EXPECT_LE(difference, 8 * kHour);
    EXPECT_GT(difference, 8 * kHour - kClockTicksPerSecond);
}

TEST(SystemClockTest, OffsetFollowsDaylightSavingTime) {
    ScopedTimeZone zone("America/New_York");
    EXPECT_EQ(UtcOffsetSecondsAt(FromUnix(1'704'067'200)), -5 * 3600);  // 2024-01-01
    EXPECT_EQ(UtcOffsetSecondsAt(FromUnix(1'719'792'000)), -4 * 3600);  // 2024-07-01
    // The change itself: 2024-03-10T07:00:00Z is 03:00 EDT, one second earlier is 01:59:59 EST.
    EXPECT_EQ(UtcOffsetSecondsAt(FromUnix(1'710'054'000)), -4 * 3600);
    // One second apart, the offset moves from -5 to -4 hours, so it has to be looked up for the
    // moment itself and not once per zone.
    EXPECT_EQ(UtcOffsetSecondsAt(FromUnix(1'710'053'999)), -5 * 3600);
}

TEST(SystemClockTest, ZoneChangeWhileRunningIsSeen) {
    const auto moment = FromUnix(1'709'210'096);
    // This object has saved the original TZ, so the plain setenv below is undone as well when the
    // test ends.
    ScopedTimeZone first("UTC");
    EXPECT_EQ(LocalTicksAt(moment), UtcTicksAt(moment));
    ::setenv("TZ", "Asia/Tokyo", 1);
    // No tzset was called after the change, so the conversion has to notice the new zone by
    // itself.
    EXPECT_EQ(LocalTicksAt(moment) - UtcTicksAt(moment), 9 * kHour);
}

TEST(SystemClockTest, LocalReadingConvertsBackToUtc) {
    struct Case {
        const char* zone;
        int64_t unixSeconds;
    };
    // The cases take in both New York offsets, the epoch itself and a zone with a half-hour
    // offset, Asia/Kolkata at +5:30.
    const Case cases[] = {
        {"UTC", 1'709'210'096},
        {"Asia/Shanghai", 1'709'210'096},
        {"Asia/Shanghai", 0},
        {"America/New_York", 1'704'067'200},
        {"America/New_York", 1'719'792'000},
        {"Asia/Kolkata", 946'684'800},
    };
    for (const auto& c : cases) {
        // Built inside the loop, so each case restores TZ before the next one sets its own.
        ScopedTimeZone zone(c.zone);
        const auto moment = FromUnix(c.unixSeconds, 1'234'567);
        EXPECT_EQ(UtcTicksFromLocal(LocalTicksAt(moment)), UtcTicksAt(moment))
            << c.zone << " " << c.unixSeconds;
    }
}

TEST(SystemClockTest, LocalCivilTimeInShanghai) {
    ScopedTimeZone zone("Asia/Shanghai");
    // Local 2000-01-01T08:00:00 in Shanghai is 2000-01-01T00:00:00Z.
    const int64_t local = 630'822'816'000'000'000 + 8 * kHour;
    EXPECT_EQ(UtcTicksFromLocal(local), 630'822'816'000'000'000);
    // Set from a local reading, the clock must give both views of it: the 5 extra ticks show up in
    // local and UTC time alike.
    ManualClock clock = ManualClockFromLocal(local + 5);
    EXPECT_EQ(clock.LocalTicks(), local + 5);
    EXPECT_EQ(clock.UtcTicks(), 630'822'816'000'000'005);
}

TEST(SystemClockTest, OneSecondBeforeTheEpochIsNotAnError) {
    ScopedTimeZone zone("UTC");
    // mktime answers -1 for this moment, the same value it uses for failure.
    EXPECT_EQ(UtcTicksFromLocal(kUnixEpochTicks - kClockTicksPerSecond),
              kUnixEpochTicks - kClockTicksPerSecond);
}

}  // namespace
}  // namespace tq::platform
