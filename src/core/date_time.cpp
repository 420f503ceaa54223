/*
 * Converts between calendar dates, 100-nanosecond ticks and ISO 8601 text. Both text functions go
 * through the same pair of date conversions, which count days from 0001-01-01 and must stay exact
 * inverses: the parser relies on a round trip to reject impossible dates. The helper counts in
 * 400-year eras of 146097 days, with years that start in March.
 */
#include "core/date_time.h"

#include <cctype>
#include <cstdio>

namespace tq {

namespace {
// Howard Hinnant's civil-date algorithms, shifted so that day 0 is 0001-01-01.
constexpr int64_t kDaysFrom0000To0001 = 366;  // year 0 is a leap year in the proleptic calendar

int64_t DaysFromCivilEpoch0(int64_t y, int64_t m, int64_t d) {
    // January and February count to the previous year, so a leap day falls at the end of its year
    // and shifts no later month.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are biased first to get a floor: -1 gives
    // era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0: March 1 gives 0, April 1 gives (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The 60 days are January and February of leap year 0. For 0001-01-01, 306 + 60 = 366, which
    // the caller subtracts to reach 0.
    return era * 146097 + doe + 60;  // days since 0000-01-01
}
}  // namespace

int64_t DaysFromCivil(CivilDate d) {
    return DaysFromCivilEpoch0(d.year, d.month, d.day) - kDaysFrom0000To0001;
}

CivilDate CivilFromDays(int64_t days) {
    int64_t z = days + kDaysFrom0000To0001 - 60;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters only on an era's final
    // day: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2);
    return {static_cast<int32_t>(y), static_cast<int32_t>(m), static_cast<int32_t>(d)};
}

std::string FormatIso8601(const DateTimeValue& value) {
    // Negative ticks print as the first moment, 0001-01-01T00:00:00.
    const int64_t ticks = value.ticks < 0 ? 0 : value.ticks;
    const int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    const CivilDate date = CivilFromDays(days);
    const int64_t fraction = rest % kTicksPerSecond;
    int64_t secs = rest / kTicksPerSecond;
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month,
                          date.day, static_cast<int>(secs / 3600), static_cast<int>(secs / 60 % 60),
                          static_cast<int>(secs % 60));
    std::string out(buf, static_cast<size_t>(n));
    // A non-zero fraction has a non-zero digit, so the trimming loop stops before the dot: 5000000
    // becomes ".5".
    if (fraction != 0) {
        std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(fraction));
        std::string frac(buf);
        while (frac.back() == '0') frac.pop_back();
        out += frac;
    }
    if (value.utc) out += 'Z';
    return out;
}

std::optional<DateTimeValue> ParseIso8601(const std::string& text) {
    auto digits = [&](size_t pos, size_t count, int64_t& out) {
        if (pos + count > text.size()) return false;
        out = 0;
        for (size_t i = pos; i < pos + count; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int64_t y, mo, d, h, mi, s;
    // The length test must precede the direct indexing, which short-circuiting then keeps within
    // the text.
    if (!digits(0, 4, y) || text.size() < 19 || text[4] != '-' || !digits(5, 2, mo) ||
        text[7] != '-' || !digits(8, 2, d) || (text[10] != 'T' && text[10] != ' ') ||
        !digits(11, 2, h) || text[13] != ':' || !digits(14, 2, mi) || text[16] != ':' ||
        !digits(17, 2, s))
        return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    const CivilDate date{static_cast<int32_t>(y), static_cast<int32_t>(mo), static_cast<int32_t>(d)};
    if (CivilFromDays(DaysFromCivil(date)) != date) return std::nullopt;  // e.g. 02-30
    size_t pos = 19;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        // Scale reaches 0 after seven digits, so further digits are accepted but dropped, not
        // rounded.
        int64_t scale = kTicksPerSecond / 10;
        size_t start = pos;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
            fraction += (text[pos] - '0') * scale;
            scale /= 10;
            ++pos;
        }
        if (pos == start) return std::nullopt;
    }
    DateTimeValue value;
    value.ticks = DaysFromCivil(date) * kTicksPerDay + (h * 3600 + mi * 60 + s) * kTicksPerSecond +
                  fraction;
    if (pos < text.size() && text[pos] == 'Z') {
        value.utc = true;
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        int64_t oh, om;
        const int sign = text[pos] == '+' ? 1 : -1;
        if (!digits(pos + 1, 2, oh) || pos + 3 >= text.size() || text[pos + 3] != ':' ||
            !digits(pos + 4, 2, om))
            return std::nullopt;
        // Local time minus its offset is UTC: 08:00+08:00 becomes 00:00.
        value.ticks -= sign * (oh * 3600 + om * 60) * kTicksPerSecond;
        value.utc = true;
        pos += 6;
    }
    // An offset may carry the moment outside 0001-01-01 .. 9999-12-31, which the four-digit
    // writer cannot print back.
    constexpr int64_t kLastTick = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
    // Leftover text after the zone fails the whole parse.
    if (pos != text.size() || value.ticks < 0 || value.ticks > kLastTick) return std::nullopt;
    return value;
}

}  // namespace tq
