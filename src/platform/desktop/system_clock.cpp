/*
 * Converts between system_clock moments, UTC ticks and local wall-clock ticks, all counted in 100
 * ns steps from 0001-01-01. Going to local time adds the zone offset in force at that moment.
 * Going back splits the ticks into calendar fields and lets mktime apply the zone rules. Divisions
 * round down throughout, so times before 1970 work like later ones.
 */
#include "platform/desktop/system_clock.h"

#include <time.h>

#include <cerrno>
#include <stdexcept>

namespace tq::platform {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, kClockTicksPerSecond>>;

constexpr int64_t kSecondsPerDay = 86'400;

// Rounds towards negative infinity, where plain division rounds towards zero. For a = -1 and b =
// 86400 the quotient is 0 with remainder -1, and the differing signs bring it to -1, the day
// before the epoch.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Proleptic Gregorian date of a day count since 1970-01-01 (H. Hinnant's civil_from_days).
struct Date {
    int64_t year;
    int month;
    int day;
};

Date DateFromUnixDays(int64_t days) {
    // Moves the origin to 0000-03-01, so that a leap day is the last day of its year. Day 0
    // becomes 719468: era 4, year of era 369, day of year 306, month index 10, which gives
    // 1970-01-01.
    days += 719'468;
    const int64_t era = FloorDiv(days, 146'097);
    const int64_t dayOfEra = days - era * 146'097;
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1'460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February close a year that began in March, so they belong to the next calendar
    // year.
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

int64_t UtcTicksAt(std::chrono::system_clock::time_point moment) {
    return std::chrono::floor<Ticks>(moment.time_since_epoch()).count() + kUnixEpochTicks;
}

int64_t UtcOffsetSecondsAt(std::chrono::system_clock::time_point moment) {
    const time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(moment));
    struct tm local {};
    // localtime_r need not look at TZ again by itself; a zone changed since the start counts.
    ::tzset();
    if (::localtime_r(&seconds, &local) == nullptr) return 0;  // outside the zone data: UTC
    return local.tm_gmtoff;
}

int64_t LocalTicksAt(std::chrono::system_clock::time_point moment) {
    return UtcTicksAt(moment) + UtcOffsetSecondsAt(moment) * kClockTicksPerSecond;
}

int64_t SystemClock::LocalTicks() {
    return LocalTicksAt(std::chrono::system_clock::now());
}

int64_t SystemClock::UtcTicks() {
    return UtcTicksAt(std::chrono::system_clock::now());
}

int64_t UtcTicksFromLocal(int64_t localTicks) {
    const int64_t sinceEpoch = localTicks - kUnixEpochTicks;
    // mktime works in whole seconds, so the part below a second is set aside here and added back
    // at the end. It lies between 0 and 9,999,999 even for negative input.
    const int64_t fraction =
        sinceEpoch - FloorDiv(sinceEpoch, kClockTicksPerSecond) * kClockTicksPerSecond;
    const int64_t seconds = FloorDiv(sinceEpoch, kClockTicksPerSecond);
    const int64_t days = FloorDiv(seconds, kSecondsPerDay);
    const int64_t secondOfDay = seconds - days * kSecondsPerDay;
    const Date date = DateFromUnixDays(days);

    struct tm civil {};
    civil.tm_year = static_cast<int>(date.year - 1900);
    civil.tm_mon = date.month - 1;
    civil.tm_mday = date.day;
    civil.tm_hour = static_cast<int>(secondOfDay / 3600);
    civil.tm_min = static_cast<int>(secondOfDay / 60 % 60);
    civil.tm_sec = static_cast<int>(secondOfDay % 60);
    civil.tm_isdst = -1;  // let the zone rules decide whether daylight-saving time applies
    // Cleared so that an error left by an earlier call is not taken for a failure of mktime.
    errno = 0;
    const time_t utc = ::mktime(&civil);
    // -1 is also the valid answer for 1969-12-31T23:59:59Z, so errno tells them apart.
    if (utc == static_cast<time_t>(-1) && errno != 0)
        throw std::out_of_range("local time cannot be converted to UTC");
    return static_cast<int64_t>(utc) * kClockTicksPerSecond + kUnixEpochTicks + fraction;
}

ManualClock ManualClockFromLocal(int64_t localTicks) {
    return ManualClock(localTicks, UtcTicksFromLocal(localTicks));
}

}  // namespace tq::platform
