#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tq {

// 100-nanosecond ticks since 0001-01-01T00:00:00, the clock unit of the whole game.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

// A calendar moment as the record stores it: ticks plus whether it was taken from the UTC
// clock (written with the "Z" designator) or is the empty value / an unspecified moment.
struct DateTimeValue {
    int64_t ticks = 0;
    bool utc = false;

    bool IsEmpty() const { return ticks == 0; }
    bool operator==(const DateTimeValue&) const = default;
};

struct CivilDate {
    int32_t year;
    int32_t month;
    int32_t day;
    auto operator<=>(const CivilDate&) const = default;
};

// Days since 0001-01-01 for a proleptic Gregorian date, and back.
int64_t DaysFromCivil(CivilDate d);
CivilDate CivilFromDays(int64_t days);

// ISO 8601 text: "2026-05-10T04:01:24.1234567Z" (fraction only when non-zero, "Z" when utc).
std::string FormatIso8601(const DateTimeValue& value);
// Accepts "YYYY-MM-DDTHH:MM:SS[.fffffff][Z|+hh:mm|-hh:mm]"; an offset is folded into UTC.
std::optional<DateTimeValue> ParseIso8601(const std::string& text);

}  // namespace tq
