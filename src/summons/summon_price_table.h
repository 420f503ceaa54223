#pragma once
// The level prices of the summons: per group of summon ids, eight bands of levels, each a cost
// rule and the currency it is paid in. Currency codes: 0 Ambition (Yabou), 1..10 tome stone kind,
// 1001/1002 rare items 1 "奥利哈康" and 2 "小徽章".
#include <array>
#include <cstdint>

namespace tq {

enum class SummonPriceRule : uint8_t {
    叠加,           // (L + 1) x base
    从等级开始叠加,  // (L - baseLv + 1) x base + start
    Gate,           // a fixed count of a rare item, open only from an Ambition level on
};

struct SummonPriceBand {
    int32_t from, to;  // the current levels L the band prices
    SummonPriceRule rule;
    int64_t base;
    int32_t baseLv;
    int64_t start;
    int32_t currency;
};

struct SummonPriceGroup {
    int32_t firstID, lastID;
    std::array<SummonPriceBand, 8> bands;
};

// The gates at levels 20, 30 and 40 open at these levels of `膨胀的野望` (YabouLv[0]).
struct SummonGate {
    int32_t level;
    int32_t yabou0;
};
inline constexpr std::array<SummonGate, 3> kSummonGates = {{{20, 14}, {30, 28}, {40, 43}}};
// From this level on nothing can be bought.
inline constexpr int32_t kSummonMaxLevel = 50;

namespace summon_price {
using R = SummonPriceRule;
constexpr int32_t Ambition = 0, Rare1 = 1001, Rare2 = 1002;
constexpr SummonPriceBand Stack(int32_t from, int32_t to, int64_t base, int32_t currency) {
    return {from, to, R::叠加, base, 0, 0, currency};
}
constexpr SummonPriceBand From(int32_t from, int32_t to, int64_t base, int64_t start, int32_t currency) {
    return {from, to, R::从等级开始叠加, base, from, start, currency};
}
// A band that counts from another level than its first (summons 20..31, levels 31..39).
constexpr SummonPriceBand FromLevel(int32_t from, int32_t to, int64_t base, int32_t baseLv, int64_t start,
                                    int32_t currency) {
    return {from, to, R::从等级开始叠加, base, baseLv, start, currency};
}
constexpr SummonPriceBand Gate(int32_t level, int64_t count, int32_t currency) {
    return {level, level, R::Gate, count, 0, 0, currency};
}
}  // namespace summon_price

inline constexpr std::array<SummonPriceGroup, 7> kSummonPriceGroups = [] {
    using namespace summon_price;
    return std::array<SummonPriceGroup, 7>{{
        {1, 3, {{Stack(0, 9, 200, 1), From(10, 19, 500, 2000, 1), Gate(20, 3, Rare1), From(21, 29, 500, 2000, 2),
                 Gate(30, 5, Rare1), From(31, 39, 2000, 10000, 3), Gate(40, 3, Rare2), From(41, 49, 2000, 0, 6)}}},
        {4, 9, {{Stack(0, 9, 50, Ambition), From(10, 19, 200, 500, Ambition), Gate(20, 5, Rare1),
                 From(21, 29, 300, 2500, Ambition), Gate(30, 5, Rare1), From(31, 39, 200, 2000, 5),
                 Gate(40, 5, Rare2), From(41, 49, 500, 0, 7)}}},
        {10, 16, {{Stack(0, 9, 100, 2), From(10, 19, 250, 1000, 2), Gate(20, 3, Rare1), From(21, 29, 250, 2000, 3),
                   Gate(30, 5, Rare1), From(31, 39, 1000, 5000, 4), Gate(40, 3, Rare2), From(41, 49, 2000, 0, 6)}}},
        {17, 19, {{Stack(0, 9, 100, 3), From(10, 19, 300, 1000, 3), Gate(20, 3, Rare1), From(21, 29, 200, 2000, 4),
                   Gate(30, 3, Rare2), From(31, 39, 2000, 5000, 4), Gate(40, 3, Rare2), From(41, 49, 500, 0, 7)}}},
        {20, 22, {{Stack(0, 9, 100, Ambition), From(10, 19, 300, 1000, Ambition), Gate(20, 5, Rare1),
                   From(21, 29, 500, 4000, Ambition), Gate(30, 3, Rare2), FromLevel(31, 39, 3000, 21, 10000, Ambition),
                   Gate(40, 5, Rare2), From(41, 49, 200000, 0, Ambition)}}},
        {23, 27, {{Stack(0, 9, 200, 4), From(10, 19, 500, 2000, 4), Gate(20, 3, Rare1), From(21, 29, 100, 1000, 5),
                   Gate(30, 3, Rare2), From(31, 39, 300, 2000, 5), Gate(40, 3, Rare2), From(41, 49, 2000, 0, 6)}}},
        {28, 31, {{Stack(0, 9, 1000, Ambition), Stack(10, 19, 1000, Ambition), Gate(20, 5, Rare1),
                   From(21, 29, 3000, 20000, Ambition), Gate(30, 3, Rare2), FromLevel(31, 39, 5000, 21, 50000, Ambition),
                   Gate(40, 5, Rare2), From(41, 49, 500, 0, 7)}}},
    }};
}();

}  // namespace tq
