/*
 * Works out the statistics of the 500 Normal bosses at compile time and hands them out by level.
 * LevelRules draws MHP and DEF from level bands, critical defence, hit and fear from value bands,
 * range and speed from a list or the last digit, and instant death from lists of levels.
 * BuildTable runs it for each level into kTable, and Rules returns a reference into that table.
 * ATK and IMG stay 0 there, so the caller has to supply them. Placeholder stands apart from the
 * table and fills in fixed values.
 */
#include "combat/normal_boss_rules.h"

#include <array>

#include "combat/boss_bands.h"

namespace tq::normal_boss {
namespace {

// ---- MHP ----------------------------------------------------------------------------------

constexpr double kMHP1to13[] = {300,   600,   1200,  2500,   5000,   10000, 20000,
                                35000, 50000, 75000, 100000, 150000, 200000};
// Written out because the steps are uneven here, alternating between 2e7, 3e7 and 4e7.
constexpr double kMHP132to139[] = {7.5e8, 7.7e8, 8e8, 8.3e8, 8.6e8, 9e8, 9.3e8, 9.6e8};
constexpr double kMHP182to189[] = {7.5e9, 7.7e9, 8e9, 8.3e9, 8.6e9, 9e9, 9.3e9, 9.6e9};

// A row holds its first and last level, the value at the first and the step per level: level 25
// gives 1e6 + 5 x 2e5 = 2e6. Rows with zeros take their values from a list, which needs one entry
// per level of the row. The rows must join without gaps, because LevelRules uses the band it finds
// without a check.
constexpr LevelBand kMHP[] = {
    {1, 13, 0, 0, kMHP1to13}, {14, 19, 3e5, 1e5},        {20, 30, 1e6, 2e5},
    {31, 40, 3.4e6, 4e5},     {41, 44, 7.5e6, 5e5},      {45, 55, 1e7, 1e6},
    {56, 65, 2.2e7, 2e6},     {66, 80, 4.4e7, 4e6},      {81, 100, 1.05e8, 5e6},
    {101, 110, 2.1e8, 1e7},   {111, 131, 3.2e8, 2e7},    {132, 139, 0, 0, kMHP132to139},
    {140, 160, 1e9, 1e8},     {161, 181, 3.2e9, 2e8},    {182, 189, 0, 0, kMHP182to189},
    {190, 210, 1e10, 5e8},    {211, 230, 2.1e10, 1e9},   {231, 240, 4.2e10, 2e9},
    {241, 250, 6.4e10, 4e9},  {251, 270, 1.05e11, 5e9},  {271, 290, 2.1e11, 1e10},
    {291, 320, 4.2e11, 2e10}, {321, 340, 1.05e12, 5e10}, {341, 360, 2.1e12, 1e11},
    {361, 390, 4.2e12, 2e11}, {391, 410, 1.05e13, 5e11}, {411, 430, 2.1e13, 1e12},
    {431, 460, 4.2e13, 2e12}, {461, 480, 1.05e14, 5e12}, {481, 500, 2.1e14, 1e13},
};

// ---- DEF ----------------------------------------------------------------------------------

constexpr double kDEF16to21[] = {8, 10, 15, 15, 18, 20};
constexpr double kDEF39to44[] = {100, 110, 120, 130, 130, 150};
constexpr double kDEF281to297[] = {37500, 38000, 38500, 39000, 40000, 40500, 41000, 41500, 42000,
                                   43000, 43500, 44000, 44500, 45000, 46000, 46500, 47000};

// Levels 341..379 step by 2500 from 100000 at level 340 and show whole thousands (halves to the
// even thousand: 102500 shows 102000, 107500 shows 108000).
constexpr int32_t kDEFRoundedFirst = 341;
constexpr int32_t kDEFRoundedLast = 379;
// Two walls inside that run take ten times the value the run gives them.
constexpr int32_t kDEFTenfold[] = {350, 370};

// Same layout as kMHP, and again without gaps from 1 to 500. The first ten levels have no defence,
// and levels 11 to 15 have 1 to 5.
constexpr LevelBand kDEF[] = {
    {1, 10, 0, 0},
    {11, 15, 1, 1},
    {16, 21, 0, 0, kDEF16to21},
    {22, 28, 25, 5},
    {29, 38, 55, 5},
    {39, 44, 0, 0, kDEF39to44},
    {45, 80, 150, 10},
    {81, 100, 520, 20},
    {101, 120, 930, 30},
    {121, 132, 1540, 40},
    {133, 140, 2220, 40},
    {141, 160, 2550, 50},
    {161, 180, 3575, 75},
    {181, 200, 5100, 100},
    {201, 220, 7200, 200},
    {221, 240, 11300, 300},
    {241, 250, 17400, 400},
    {251, 270, 21500, 500},
    {271, 280, 31600, 600},
    {281, 297, 0, 0, kDEF281to297},
    {298, 330, 48000, 1000},
    {331, 340, 82000, 2000},
    {kDEFRoundedFirst, kDEFRoundedLast, 100000 + 2500, 2500},
    {380, 440, 200000, 5000},
    {441, 470, 510000, 10000},
    {471, 490, 820000, 20000},
    {491, 500, 1230000, 30000},
};

// The values given to it are whole numbers, so the cast loses nothing and the test for an exact
// half is done on integers. Level 349 has 122500 and becomes 122000, because 122 is even.
constexpr double RoundToThousandsHalfEven(double value) {
    const auto v = static_cast<int64_t>(value);
    int64_t thousands = v / 1000;
    const int64_t rest = v % 1000;
    if (rest > 500 || (rest == 500 && thousands % 2 != 0)) ++thousands;
    return static_cast<double>(thousands * 1000);
}

// Rounds first and multiplies afterwards. Level 350 stands at 102500 + 9 x 2500 = 125000, which
// rounding leaves alone, and the wall makes it 1250000. Levels outside the rounded run return
// their band value as it is.
constexpr double DEF(int32_t level) {
    double d = BandValue(*FindBand<LevelBand>(kDEF, level), level);
    if (level < kDEFRoundedFirst || level > kDEFRoundedLast) return d;
    d = RoundToThousandsHalfEven(d);
    for (int32_t wall : kDEFTenfold)
        if (level == wall) d *= 10;
    return d;
}

// ---- Critical defence, hit, fear -------------------------------------------------------------

constexpr ValueBand<CriticalValues> kCritical[] = {
    {1, 70, {0, 0}},      {71, 80, {1, 10}},    {81, 90, {2, 30}},    {91, 100, {3, 50}},
    {101, 130, {4, 70}},  {131, 160, {5, 100}}, {161, 200, {5, 150}}, {201, 250, {6, 200}},
    {251, 300, {6, 300}}, {301, 350, {7, 400}}, {351, 400, {8, 500}}, {401, 500, {9, 600}},
};
// From here on a level ending in 6 blunts criticals harder.
constexpr int32_t kSixthLevelCriticalFrom = 301;

constexpr ValueBand<float> kHit[] = {
    {1, 150, 1.0f}, {151, 180, 1.1f}, {181, 250, 1.2f}, {251, 320, 1.3f}, {321, 500, 1.4f},
};

// The step to 2 comes at 350, one level before kCritical changes at 351, so the two tables cannot
// share their bounds.
constexpr ValueBand<int32_t> kFear[] = {{1, 300, 0}, {301, 349, 1}, {350, 500, 2}};

// Every level ending in 1 from here on draws its targets regardless of row.
constexpr int32_t kRandomTargetsFrom = 51;

// ---- Range and speed -----------------------------------------------------------------------

struct RangeSpeed {
    int32_t Range;
    float Speed;
};

// Levels 1..100, one by one.
constexpr RangeSpeed kRangeSpeed1to100[] = {
    {1, 3.0f}, {1, 3.0f}, {1, 3.0f}, {1, 3.0f}, {2, 4.0f}, {1, 3.0f}, {1, 3.0f}, {2, 4.0f},
    {2, 4.0f}, {3, 5.0f}, {1, 3.0f}, {2, 4.0f}, {1, 3.0f}, {2, 4.0f}, {3, 5.0f}, {2, 4.0f},
    {2, 4.0f}, {1, 3.0f}, {2, 4.0f}, {3, 5.0f}, {2, 3.0f}, {3, 4.0f}, {4, 5.0f}, {1, 2.0f},
    {3, 4.0f}, {2, 3.0f}, {3, 4.0f}, {3, 4.0f}, {1, 2.0f}, {4, 5.0f}, {2, 3.0f}, {3, 4.0f},
    {1, 2.0f}, {3, 4.0f}, {4, 4.0f}, {2, 3.0f}, {3, 4.0f}, {1, 2.0f}, {4, 5.0f}, {3, 3.0f},
    {2, 3.0f}, {3, 4.0f}, {4, 5.0f}, {1, 2.0f}, {5, 5.0f}, {2, 3.0f}, {3, 4.0f}, {4, 5.0f},
    {1, 2.0f}, {4, 4.0f}, {2, 3.0f}, {3, 4.0f}, {4, 5.0f}, {2, 3.0f}, {5, 5.0f}, {1, 2.0f},
    {3, 4.0f}, {2, 3.0f}, {4, 5.0f}, {4, 4.0f}, {2, 3.0f}, {3, 4.0f}, {4, 5.0f}, {2, 3.0f},
    {5, 5.0f}, {1, 2.0f}, {3, 4.0f}, {2, 3.0f}, {4, 5.0f}, {4, 4.0f}, {3, 4.0f}, {2, 3.0f},
    {4, 5.0f}, {3, 4.0f}, {5, 5.0f}, {1, 2.0f}, {3, 4.0f}, {5, 6.0f}, {2, 3.0f}, {4, 4.0f},
    {2, 3.0f}, {2, 3.0f}, {4, 5.0f}, {3, 4.0f}, {5, 5.0f}, {1, 2.0f}, {3, 4.0f}, {4, 5.0f},
    {2, 3.0f}, {4, 4.0f}, {3, 4.0f}, {2, 3.0f}, {5, 6.0f}, {3, 4.0f}, {5, 5.0f}, {1, 2.0f},
    {3, 4.0f}, {4, 5.0f}, {2, 3.0f}, {5, 5.0f},
};

// Levels 101..500 repeat by last digit (index 0..9). A level ending in 1 opens its ten harder
// when its tens are even (101, 121, ...) than when they are odd (111, 131, ...).
constexpr RangeSpeed kRangeSpeedByDigit[] = {
    {5, 5.0f}, {2, 3.0f}, {2, 3.0f}, {5, 6.0f}, {3, 4.0f},
    {4, 4.0f}, {1, 2.0f}, {3, 4.0f}, {4, 5.0f}, {2, 3.0f},
};
constexpr RangeSpeed kRangeSpeedEvenTensOne = {3, 4.0f};

// The last digit alone decides above 100, except for 1. Level 121 has 12 tens, an even number, and
// gets {3, 4.0f}; level 111 has 11 and gets {2, 3.0f} from the digit table.
constexpr RangeSpeed RangeSpeedOf(int32_t level) {
    if (level <= 100) return kRangeSpeed1to100[level - 1];
    if (level % 10 == 1 && (level - 1) / 10 % 2 == 0) return kRangeSpeedEvenTensOne;
    return kRangeSpeedByDigit[level % 10];
}

// ---- Instant death -------------------------------------------------------------------------

constexpr int32_t kDeath2[] = {132, 147, 152};
constexpr int32_t kDeath3[] = {174, 186};
constexpr int32_t kDeath4[] = {191, 205, 210, 215, 220, 225, 230, 235, 240};
constexpr int32_t kDeath5[] = {227, 236, 245, 250, 255, 256, 260, 265, 270, 276, 282,
                               296, 302, 305, 315, 325, 335, 345, 355, 365, 375, 392,
                               405, 410, 415, 425, 435, 445, 455, 465, 475, 485, 495};
constexpr int32_t kDeath6[] = {275, 280, 300, 310, 320, 322, 330, 340, 342, 350, 359, 360, 370,
                               380, 390, 397, 400, 420, 430, 440, 450, 460, 470, 480, 490};
constexpr int32_t kDeath7[] = {429, 432, 446, 456, 466, 486, 491, 500};

struct DeathLevels {
    int32_t Death;
    // Only a view of one of the arrays above; they live as long as the program, so nothing is
    // copied.
    std::span<const int32_t> levels;
};
// No level stands on two lists. If one did, the later row would win, since the loop in LevelRules
// runs on after a match.
constexpr DeathLevels kDeath[] = {{2, kDeath2}, {3, kDeath3}, {4, kDeath4},
                                  {5, kDeath5}, {6, kDeath6}, {7, kDeath7}};

// ---- The whole table, built once when the program is compiled ------------------------------

constexpr BossTuple LevelRules(int32_t level) {
    BossTuple t;
    t.IMG = 0;  // authored
    t.ATK = 0;  // authored
    t.MHP = BandValue(*FindBand<LevelBand>(kMHP, level), level);
    t.DEF = DEF(level);
    CriticalValues c = FindBand<ValueBand<CriticalValues>>(kCritical, level)->value;
    // Applies from level 301 only: 296 keeps its band's {6, 300}, while 306 has its {7, 400}
    // changed. On Hard the same rule holds from the first level.
    if (level >= kSixthLevelCriticalFrom && level % 10 == 6) c = SixthLevelCritical(c);
    t.CriticalDEF = c.CriticalDEF;
    t.CriticalDMGDown = c.CriticalDMGDown;
    const RangeSpeed rs = RangeSpeedOf(level);
    t.Range = rs.Range;
    t.Speed = rs.Speed;
    // Levels on none of the lists keep this 0; level 227, for example, is raised to 5.
    t.Death = 0;
    for (const DeathLevels& d : kDeath)
        for (int32_t lv : d.levels)
            if (lv == level) t.Death = d.Death;
    t.Fear = FindBand<ValueBand<int32_t>>(kFear, level)->value;
    t.Hit = FindBand<ValueBand<float>>(kHit, level)->value;
    // Gives 1 to levels 51, 61, 71 and so on; level 41 still gets 0.
    t.AtkMode = level >= kRandomTargetsFrom && level % 10 == 1 ? 1 : 0;
    return t;
}

constexpr std::array<BossTuple, kLevels> BuildTable() {
    std::array<BossTuple, kLevels> table{};
    for (int32_t level = 1; level <= kLevels; ++level) table[level - 1] = LevelRules(level);
    return table;
}

// Being constexpr, the table has to be computed by the compiler, so an index outside one of the
// lists above stops the build instead of going wrong in a battle.
constexpr std::array<BossTuple, kLevels> kTable = BuildTable();

}  // namespace

// The level must be 1 to 500 and is not checked; beyond that, Placeholder applies. The reference
// stays valid for the whole run but is const, so a caller adding ATK and IMG needs its own copy.
const BossTuple& Rules(int64_t level) {
    return kTable[static_cast<size_t>(level - 1)];
}

BossTuple Placeholder(int64_t level) {
    BossTuple t;
    t.IMG = 0;
    t.ATK = 2.5e10;
    t.MHP = 1e60;
    t.DEF = 1e7;
    // The level matters only through its last digit here. This pair and the Hit of 1.4 equal those
    // of the last bands of kCritical and kHit, so they do not change on passing level 500.
    CriticalValues c{9, 600};
    if (level % 10 == 6) c = SixthLevelCritical(c);
    t.CriticalDEF = c.CriticalDEF;
    t.CriticalDMGDown = c.CriticalDMGDown;
    t.Range = 5;
    t.Speed = 3;
    t.Death = 6;
    t.Fear = 6;
    t.Hit = 1.4f;
    t.AtkMode = 0;
    return t;
}

}  // namespace tq::normal_boss
