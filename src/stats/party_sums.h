#pragma once
// The party-wide sums that content rows add their levels to. A content table (the summons, the
// blue magic, the party skills, the artifacts, the treasures) lists for each of its rows which
// sums the row's level feeds and with what weight; the stat code gives each sum its factor.
#include <array>
#include <cstdint>
#include <span>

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

// The content tables as the scene hands them to the statistics.
using EffectTables = std::span<const std::span<const SumRow>>;

// The sums of one record's levels over every table.
class PartySums {
public:
    PartySums(EffectTables tables, const StatLevels& lv);

    // The exact sum, as a whole number (a level is an int32, a weight at most a few hundred).
    int64_t operator[](Sum s) const { return whole_[static_cast<size_t>(s)]; }
    double Value(Sum s) const { return static_cast<double>((*this)[s]); }
    // start + per x level of each row of s, added one after another in table order.
    double InOrder(double start, Sum s) const;

private:
    bool Applies(const SumRow& r) const;
    EffectTables tables_;
    const StatLevels& lv_;
    std::array<int64_t, static_cast<size_t>(Sum::Count)> whole_{};
};

}  // namespace tq::stats
