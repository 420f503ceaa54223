#pragma once
// The party-wide sums that content rows add their levels to. A content table (the summons, the
// blue magic, the party skills, the artifacts, the treasures) lists for each of its rows which
// sums the row's level feeds and with what weight; the stat code gives each sum its factor.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "stats/stat_terms.h"

namespace tq::stats {

// Each sum is named after the figure it feeds; the factor the stat code applies is noted.
enum class Sum : uint8_t {
    AetherRate,     // Aether per tick: 0.01 per unit
    AetherCap,      // Aether cap: 1 per unit
    ExpSummon,      // Exp multiplier, summon factor: 1 % per unit
    ExpWork,        // Exp multiplier, summon factor: 2 % per unit, 3 % from the third Great Bear star
    ExpBlue,        // Exp multiplier, summon factor: 5 % per unit, scaled by the summon total
    ReductionGain,  // the enemy reductions' factor: 5 % per unit
    ReductionAtk,   // the enemy attack reduction's factor: 10 % per unit
    AtkZone,        // summon zone ATK %, times the zone's bonus factor
    MhpZone,        // summon zone MHP %, times the zone's bonus factor
    AtkZoneBlue,    // summon zone ATK %, scaled by the summon total
    MhpZoneBlue,    // summon zone MHP %, scaled by the summon total
    AmbitionRate,   // the Ambition percentage of a reset
    TomeStoneRate,  // every tome stone percentage
    TapMultiple,    // a tap's base multiple
    TapSummon,      // a tap's summon factor, added as floats in table order (see InOrder)
    TapBlue,        // a tap's summon factor: 10 % per unit, scaled by the summon total
    Assault,        // the assault's multiple
    AssaultBlue,    // the assault's multiple: 20 per unit, scaled by the summon total, floored
    Strike,         // the giant bird's strike multiple
    Count
};

// A sum whose rows are added one after another as floats, starting from the figure before them;
// every other sum is whole weights times levels, exact in any order.
constexpr bool InOrder(Sum s) { return s == Sum::TapSummon; }

// One effect of a content row: the row's level `src`, times `per`, goes into `to`; with a gate,
// only while the gate's level is at least gateMin.
struct SumRow {
    Lv src;
    Sum to = Sum::Count;
    double per = 1;
    Lv gate;
    int32_t gateMin = 1;

    constexpr SumRow If(Lv g, int32_t min) const {
        SumRow r = *this;
        r.gate = g;
        r.gateMin = min;
        return r;
    }
};

constexpr SumRow Adds(Lv src, Sum to, double per = 1) {
    SumRow r;
    r.src = src;
    r.to = to;
    r.per = per;
    return r;
}

// A party skill's level by its id (0..99, 100..199, 200..).
constexpr Lv Skill(int id) { return id < 100 ? S0(id) : id < 200 ? S1(id - 100) : S2(id - 200); }

// True when every row of a sum added exactly has a whole weight (a table asserts it).
constexpr bool WholeWeights(std::span<const SumRow> rows) {
    for (const SumRow& r : rows)
        if (!InOrder(r.to) && r.per != static_cast<double>(static_cast<int64_t>(r.per))) return false;
    return true;
}

// True when every row reads level array `src` within first..last (a table asserts its own ids).
constexpr bool ReadsWithin(std::span<const SumRow> rows, Src src, int first, int last) {
    for (const SumRow& r : rows)
        if (r.src.src != src || r.src.idx < first || r.src.idx > last) return false;
    return true;
}

inline constexpr size_t kSumCount = static_cast<size_t>(Sum::Count);

// One sum of one record's levels: the whole sum, or start plus the rows added in table order.
using WholeSumFn = int64_t (*)(const StatLevels&);
using InOrderSumFn = double (*)(double start, const StatLevels&);

constexpr int64_t NoWholeRows(const StatLevels&) { return 0; }
constexpr double NoInOrderRows(double start, const StatLevels&) { return start; }

// Every content table's rows grouped by the sum they feed, as one routine per sum: the scene
// builds them from the tables (GroupedSums) and hands them to the statistics. Until then every
// sum is empty.
template <class Fn>
constexpr std::array<Fn, kSumCount> EverySum(Fn fn) {
    std::array<Fn, kSumCount> out{};
    for (Fn& f : out) f = fn;  // a loop: the browser build's library has no constexpr fill
    return out;
}

struct SumGroups {
    std::array<WholeSumFn, kSumCount> whole = EverySum<WholeSumFn>(&NoWholeRows);
    std::array<InOrderSumFn, kSumCount> inOrder = EverySum<InOrderSumFn>(&NoInOrderRows);
};

// The sum routines of the given tables. At compile time the rows of all tables are laid out in
// one flat array, grouped by sum and within a sum in the order of the tables and their rows; each
// sum's routine is its rows unrolled, every row's level read at a fixed place, so a sum costs what
// the same sum written out by hand costs and no row is read that the sum does not hold.
template <const auto&... Tables>
class GroupedSums {
    static constexpr size_t kRows = (Tables.size() + ... + 0);
    static constexpr bool EveryRowFeedsASum() {
        // std::all_of, not the ranges form, which the browser build's library lacks.
        return (std::all_of(Tables.begin(), Tables.end(), [](const SumRow& r) { return r.to < Sum::Count; }) && ...);
    }
    static_assert(EveryRowFeedsASum(), "a row feeds no sum");

    static constexpr std::array<SumRow, kRows> rows = [] {
        std::array<SumRow, kRows> out{};
        size_t n = 0;
        for (size_t s = 0; s < kSumCount; ++s) {
            auto take = [&](std::span<const SumRow> table) {
                for (const SumRow& r : table)
                    if (static_cast<size_t>(r.to) == s) out[n++] = r;
            };
            (take(Tables), ...);
        }
        return out;
    }();
    // Where each sum's rows begin in `rows`; begin[kSumCount] is the end of the last.
    static constexpr std::array<uint16_t, kSumCount + 1> begin = [] {
        std::array<uint16_t, kSumCount + 1> out{};
        for (const SumRow& r : rows) ++out[static_cast<size_t>(r.to) + 1];
        for (size_t s = 0; s < kSumCount; ++s) out[s + 1] = static_cast<uint16_t>(out[s + 1] + out[s]);
        return out;
    }();

    template <size_t K>
    static bool Applies(const StatLevels& lv) {
        if constexpr (rows[K].gate.src == Src::None) return true;
        else return lv(rows[K].gate) >= rows[K].gateMin;
    }
    template <size_t K>
    static int64_t Whole(const StatLevels& lv) {
        constexpr auto per = static_cast<int64_t>(rows[K].per);
        return Applies<K>(lv) ? per * lv(rows[K].src) : 0;
    }
    template <size_t K>
    static void AddInOrder(double& start, const StatLevels& lv) {
        if (Applies<K>(lv)) start += rows[K].per * lv(rows[K].src);
    }
    template <size_t S>
    static int64_t WholeSum(const StatLevels& lv) {
        if constexpr (InOrder(static_cast<Sum>(S))) return 0;
        else
            return [&]<size_t... I>(std::index_sequence<I...>) {
                return (int64_t{0} + ... + Whole<begin[S] + I>(lv));
            }(std::make_index_sequence<begin[S + 1] - begin[S]>{});
    }
    template <size_t S>
    static double InOrderSum(double start, const StatLevels& lv) {
        [&]<size_t... I>(std::index_sequence<I...>) {
            (AddInOrder<begin[S] + I>(start, lv), ...);
        }(std::make_index_sequence<begin[S + 1] - begin[S]>{});
        return start;
    }

public:
    static constexpr SumGroups groups = [] {
        SumGroups g;
        [&]<size_t... S>(std::index_sequence<S...>) {
            ((g.whole[S] = &WholeSum<S>, g.inOrder[S] = &InOrderSum<S>), ...);
        }(std::make_index_sequence<kSumCount>{});
        return g;
    }();
};

// The sums of one record's levels, each computed from its own rows when it is asked for.
class PartySums {
public:
    PartySums(const SumGroups& groups, const StatLevels& lv) : groups_(groups), lv_(lv) {}

    // The exact sum, as a whole number (a level is an int32, a weight at most a few hundred).
    int64_t operator[](Sum s) const { return groups_.whole[static_cast<size_t>(s)](lv_); }
    double Value(Sum s) const { return static_cast<double>((*this)[s]); }
    // start + per x level of each row of s, added one after another in table order.
    double InOrder(double start, Sum s) const {
        return groups_.inOrder[static_cast<size_t>(s)](start, lv_);
    }

private:
    const SumGroups& groups_;
    const StatLevels& lv_;
};

}  // namespace tq::stats
