#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "stats/stat_terms.h"

namespace tq::stats {

// The working values of one hero computation. Zone percentages: SK skill zone, Y Ambition zone,
// SMN summon zone, Ex extra zone, RD Road zone (100 means x1).
namespace hs {
enum : uint8_t {
    AtkBase,
    MhpBase,
    AtkSK,
    MhpSK,
    AtkY,
    MhpY,
    AtkSMN,
    MhpSMN,
    AtkEx,
    MhpEx,
    AtkRD,
    MhpRD,
    Crit,
    CritDmg,
    CritDmgFactor,
    Evasion,
    Healed,
    AddAt,
    AddAt3,
    Counter,
    CounterFactor,
    DefCoef,
    DefF1,
    DefF2,
    DefF3,
    HighMax,
    Phantom,
    Count
};
}  // namespace hs

static_assert(hs::Count < kStatSlots);
using HeroWork = std::array<double, kStatSlots>;

// Flat additions to the ATK and MHP bases, for every hero.
const TermTable& FlatAdditionTerms();
// Skill-zone, Ambition-zone and secondary terms for every hero.
const TermTable& AllHeroTerms();
// Terms of the hero's actual row (1 front, 2 middle, 3 back); empty for any other row.
const TermTable& RowTerms(int32_t row);
// Terms of the magic flag (1 magic, 0 physical) and of the armour class (1 heavy, 0 light).
const TermTable& MagicTerms(int32_t magic);
const TermTable& ArmourTerms(int32_t heavy);
// The base job's block (its own star weapon, zodiac, Ptolemy, job artifact and Leadership
// entry, then its skill terms); empty for base jobs outside 1..8.
const TermTable& BaseJobCommonTerms(int32_t baseJob);
const TermTable& BaseJobSkillTerms(int32_t baseJob);

// One grant of the hero block. Amount = ka x min(level a, capA) + kb x level b + c. A grant on
// critical rate, evasion, pursuit I, heal received, counter, critical damage or defence
// coefficient is counted from the value at the start of the block (fromStart) unless the design
// marks it as "more"; every other grant adds to the current value.
struct HeroGrant {
    int8_t hero = 0;
    uint8_t stat = kNoStat;
    bool fromStart = false;
    Lv gate;
    int16_t gateMin = 0;
    int16_t gateMax = kNoLimit;
    Lv a;
    double ka = 0;
    int16_t capA = kNoLimit;
    Lv b;
    double kb = 0;
    double c = 0;

    // Applies only while the gate level lies in min..max.
    constexpr HeroGrant If(Lv g, int min, int max = kNoLimit) const {
        HeroGrant t = *this;
        t.gate = g;
        t.gateMin = static_cast<int16_t>(min);
        t.gateMax = static_cast<int16_t>(max);
        return t;
    }
};

// The grants of one hero id, in the order they run; empty for ids without a block.
std::span<const HeroGrant> HeroBlockGrants(int32_t heroId);

}  // namespace tq::stats
