/*
 * Pins down BossAbilities, which turns a level, a difficulty and a run count into the twelve
 * values of a boss. It keeps no state between calls, so the tests can ask for levels in any order.
 * Normal and Hard are checked in turn, by exact rows, by the edges of each band, by rules written
 * out a second time and by the shape of the attack curve. The last tests cover what lies outside
 * the ladders: levels past the end or below 1, unknown difficulties and the first run.
 */
#include "combat/boss_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "combat/boss_content.h"

namespace tq {
namespace {

constexpr int32_t kNormal = 0;
constexpr int32_t kHard = 1;
// From run 2 on the real rows show at every level. A first run would replace everything from level
// 20 with a placeholder.
constexpr int32_t kSecondRun = 2;

// Shortens the calls to a level alone, which also gives this function and Hard the signature
// ExpectDecadeShape takes as a pointer.
BossTuple Normal(int64_t level) {
    return BossAbilities(level, kNormal, kSecondRun);
}
BossTuple Hard(int64_t level) {
    return BossAbilities(level, kHard, kSecondRun);
}

// ---- Normal ladder ---------------------------------------------------------------------------

struct TellingRow {
    // A level with all twelve expected values, in the order listed below.
    int64_t level;
    BossTuple expected;
};

// {IMG, ATK, MHP, DEF, CriticalDEF, CriticalDMGDown, Range, Speed, Death, Fear, Hit, AtkMode}
const TellingRow kTellingRows[] = {
    {1, {1, 6, 300, 0, 0, 0, 1, 3, 0, 0, 1.0f, 0}},
    {5, {5, 8, 5000, 0, 0, 0, 2, 4, 0, 0, 1.0f, 0}},
    {20, {11, 100, 1e6, 18, 0, 0, 3, 5, 0, 0, 1.0f, 0}},
    {101, {55, 4e4, 2.1e8, 930, 4, 70, 3, 4, 0, 0, 1.0f, 1}},
    {102, {59, 6.8e4, 2.2e8, 960, 4, 70, 2, 3, 0, 0, 1.0f, 0}},
    {103, {13, 5e4, 2.3e8, 990, 4, 70, 5, 6, 0, 0, 1.0f, 0}},
    {104, {52, 6.4e4, 2.4e8, 1020, 4, 70, 3, 4, 0, 0, 1.0f, 0}},
    {105, {42, 6e4, 2.5e8, 1050, 4, 70, 4, 4, 0, 0, 1.0f, 0}},
    {106, {57, 1.2e5, 2.6e8, 1080, 4, 70, 1, 2, 0, 0, 1.0f, 0}},
    {107, {26, 7.8e4, 2.7e8, 1110, 4, 70, 3, 4, 0, 0, 1.0f, 0}},
    {108, {14, 8e4, 2.8e8, 1140, 4, 70, 4, 5, 0, 0, 1.0f, 0}},
    {109, {58, 1.1e5, 2.9e8, 1170, 4, 70, 2, 3, 0, 0, 1.0f, 0}},
    {110, {39, 8.2e4, 3e8, 1200, 4, 70, 5, 5, 0, 0, 1.0f, 0}},
    {306, {58, 9e7, 7.2e11, 56000, 27, 600, 1, 2, 0, 1, 1.3f, 0}},
    {350, {110, 2.3e8, 3e12, 1250000, 7, 400, 5, 5, 6, 2, 1.4f, 0}},
    {408, {45, 1.5e8, 1.9e13, 340000, 9, 600, 4, 5, 0, 2, 1.4f, 0}},
    {500, {174, 3.5e10, 4e14, 1500000, 9, 600, 5, 5, 7, 2, 1.4f, 0}},
};

// The rows cover one whole ten, 101 to 110, and the odd ones out: 306 with its raised critical
// defence, 350 with ten times the usual DEF, 408 with its low ATK and the last level, 500.
// Equality is exact, so the Hit literals need their f suffix: 1.3 as a double is not the same
// number as 1.3f.
TEST(NormalBossTable, TellingRowsHoldExactly) {
    for (const TellingRow& row : kTellingRows) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(Normal(row.level), row.expected);
    }
}

// One double holds HP, defence and the small whole numbers of Death alike, without loss.
struct LevelValue {
    int64_t level;
    double value;
};

TEST(NormalBossTable, MHPAtEveryBandEdge) {
    // Edges come in pairs, the last level of one band and the first of the next, so a band that
    // starts one level off is caught. Level 80 has 1e8 and 81 has 1.05e8; twenty such steps of 5e6
    // lead to the 2e8 of level 100.
    const LevelValue cases[] = {
        {1, 300},      {4, 2500},    {13, 200000},   {14, 3e5},    {19, 8e5},     {20, 1e6},
        {30, 3e6},     {31, 3.4e6},  {40, 7e6},      {41, 7.5e6},  {44, 9e6},     {45, 1e7},
        {55, 2e7},     {56, 2.2e7},  {65, 4e7},      {66, 4.4e7},  {80, 1e8},     {81, 1.05e8},
        {100, 2e8},    {111, 3.2e8}, {131, 7.2e8},   {132, 7.5e8}, {137, 9e8},    {139, 9.6e8},
        {140, 1e9},    {160, 3e9},   {161, 3.2e9},   {181, 7.2e9}, {182, 7.5e9},  {189, 9.6e9},
        {190, 1e10},   {210, 2e10},  {211, 2.1e10},  {230, 4e10},  {231, 4.2e10}, {240, 6e10},
        {241, 6.4e10}, {250, 1e11},  {251, 1.05e11}, {270, 2e11},  {271, 2.1e11}, {290, 4e11},
        {291, 4.2e11}, {320, 1e12},  {321, 1.05e12}, {340, 2e12},  {341, 2.1e12}, {360, 4e12},
        {361, 4.2e12}, {390, 1e13},  {391, 1.05e13}, {410, 2e13},  {411, 2.1e13}, {430, 4e13},
        {431, 4.2e13}, {460, 1e14},  {461, 1.05e14}, {480, 2e14},  {481, 2.1e14}, {500, 4e14},
    };
    // Exact comparison works because these are whole numbers far below 2^53, which a double holds
    // without rounding.
    for (const LevelValue& c : cases) EXPECT_EQ(Normal(c.level).MHP, c.value) << c.level;
}

TEST(NormalBossTable, DEFAtEveryBandEdge) {
    // Level 350 breaks the climb on purpose: 1250000 stands between 122000 at 349 and 128000 at
    // 351. Level 370 does the same, and a smooth formula would miss both.
    const LevelValue cases[] = {
        {10, 0},        {11, 1},        {15, 5},       {16, 8},        {19, 15},
        {21, 20},       {22, 25},       {28, 55},      {29, 55},       {38, 100},
        {39, 100},      {42, 130},      {43, 130},     {44, 150},      {45, 150},
        {80, 500},      {81, 520},      {100, 900},    {101, 930},     {120, 1500},
        {121, 1540},    {132, 1980},    {133, 2220},   {140, 2500},    {141, 2550},
        {160, 3500},    {161, 3575},    {180, 5000},   {181, 5100},    {200, 7000},
        {201, 7200},    {220, 11000},   {221, 11300},  {240, 17000},   {241, 17400},
        {250, 21000},   {251, 21500},   {270, 31000},  {271, 31600},   {280, 37000},
        {281, 37500},   {285, 40000},   {297, 47000},  {298, 48000},   {330, 80000},
        {331, 82000},   {340, 100000},  {341, 102000}, {342, 105000},  {343, 108000},
        {344, 110000},  {345, 112000},  {349, 122000}, {350, 1250000}, {351, 128000},
        {369, 172000},  {370, 1750000}, {371, 178000}, {379, 198000},  {380, 200000},
        {440, 500000},  {441, 510000},  {470, 800000}, {471, 820000},  {490, 1200000},
        {491, 1230000}, {500, 1500000},
    };
    for (const LevelValue& c : cases) EXPECT_EQ(Normal(c.level).DEF, c.value) << c.level;
}

// Levels 341..379 step by 2500 from 100000 at level 340 and show whole thousands, halves going
// to the even thousand; 350 and 370 are walls at ten times their place in the series.
TEST(NormalBossTable, DEFFrom341To379IsTheSeriesRoundedHalfToEvenThousands) {
    // Level 341 gives 102500, halfway between two thousands, and goes down to the even 102000.
    // Level 343 gives 107500 and goes up to 108000. Ordinary rounding would turn 341 into 103000.
    for (int64_t level = 341; level <= 379; ++level) {
        SCOPED_TRACE(level);
        const double series = 100000 + 2500.0 * static_cast<double>(level - 340);
        // The two walls are divided by ten first, so 1250000 at level 350 is compared as 125000,
        // its place in the series.
        const double rounded =
            (level == 350 || level == 370) ? Normal(level).DEF / 10 : Normal(level).DEF;
        // The integer division drops anything below a thousand, so multiplying back gives the same
        // number only if it was a whole thousand.
        const auto thousands = static_cast<int64_t>(rounded) / 1000;
        EXPECT_EQ(rounded, static_cast<double>(thousands * 1000));
        EXPECT_LE(std::abs(rounded - series), 500);
        // Only odd levels land exactly on a half. Both numbers are whole, so comparing the doubles
        // for equality is exact.
        if (std::abs(rounded - series) == 500) {
            EXPECT_EQ(thousands % 2, 0);
        }
    }
}

TEST(NormalBossTable, CriticalDefenceBandsAndTheLevelsEndingInSix) {
    struct Case {
        int64_t level;
        int32_t def, down;
    };
    // From the 301 band on, a level ending in 6 adds 20 to the critical defence and takes one and
    // a half times the damage reduction: 7 and 400 at 301 become 27 and 600 at 306. Levels 106 and
    // 296 show that the lower bands have no such rise.
    const Case cases[] = {
        {70, 0, 0},     {71, 1, 10},   {80, 1, 10},   {81, 2, 30},    {91, 3, 50},   {100, 3, 50},
        {101, 4, 70},   {106, 4, 70},  {130, 4, 70},  {131, 5, 100},  {160, 5, 100}, {161, 5, 150},
        {200, 5, 150},  {201, 6, 200}, {251, 6, 300}, {296, 6, 300},  {300, 6, 300}, {301, 7, 400},
        {306, 27, 600}, {350, 7, 400}, {351, 8, 500}, {356, 28, 750}, {401, 9, 600}, {406, 29, 900},
        {496, 29, 900}, {500, 9, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Normal(c.level).CriticalDEF, c.def);
        EXPECT_EQ(Normal(c.level).CriticalDMGDown, c.down);
    }
}

TEST(NormalBossTable, HitFearAndTargetMode) {
    struct Case {
        int64_t level;
        float hit;
        int32_t fear, mode;
    };
    // The three values change at different levels, so the rows sit on both sides of each change:
    // Hit rises at 321, Fear at 301 and again at 350. Target mode 1 appears on levels ending in 1,
    // first seen here at 51, while 1 and 41 still have 0.
    const Case cases[] = {
        {1, 1.0f, 0, 0},   {41, 1.0f, 0, 0},  {51, 1.0f, 0, 1},  {52, 1.0f, 0, 0},
        {150, 1.0f, 0, 0}, {151, 1.1f, 0, 1}, {180, 1.1f, 0, 0}, {181, 1.2f, 0, 1},
        {250, 1.2f, 0, 0}, {251, 1.3f, 0, 1}, {300, 1.3f, 0, 0}, {301, 1.3f, 1, 1},
        {320, 1.3f, 1, 0}, {321, 1.4f, 1, 1}, {349, 1.4f, 1, 0}, {350, 1.4f, 2, 0},
        {491, 1.4f, 2, 1}, {500, 1.4f, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Normal(c.level).Hit, c.hit);
        EXPECT_EQ(Normal(c.level).Fear, c.fear);
        EXPECT_EQ(Normal(c.level).AtkMode, c.mode);
    }
}

TEST(NormalBossTable, RangeAndSpeed) {
    struct Case {
        int64_t level;
        int32_t range;
        float speed;
    };
    // The parity is that of the level divided by ten: 121 gives 12, which is even, so range 3 and
    // speed 4, while 131 gives 13 and so 2 and 3. The other endings are sampled from different
    // hundreds to show that only the last digit counts.
    const Case cases[] = {
        // Levels 1..100, one by one.
        {10, 3, 5},
        {24, 1, 2},
        {35, 4, 4},
        {40, 3, 3},
        {45, 5, 5},
        {50, 4, 4},
        {51, 2, 3},
        {78, 5, 6},
        {93, 5, 6},
        {96, 1, 2},
        {100, 5, 5},
        // From 101 by last digit; a level ending in 1 is 3/4 in even tens, 2/3 in odd ones.
        {111, 2, 3},
        {121, 3, 4},
        {131, 2, 3},
        {481, 3, 4},
        {491, 2, 3},
        {202, 2, 3},
        {303, 5, 6},
        {404, 3, 4},
        {455, 4, 4},
        {226, 1, 2},
        {137, 3, 4},
        {498, 4, 5},
        {199, 2, 3},
        {290, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Normal(c.level).Range, c.range);
        EXPECT_EQ(Normal(c.level).Speed, c.speed);
    }
}

TEST(NormalBossTable, InstantDeathOnlyOnTheListedLevels) {
    // Levels with 0 stand next to deadly ones on purpose: 131 before 132, and 499 before 500.
    const LevelValue cases[] = {
        {131, 0}, {132, 2}, {147, 2}, {152, 2}, {174, 3}, {186, 3}, {191, 4}, {240, 4},
        {227, 5}, {256, 5}, {392, 5}, {495, 5}, {275, 6}, {322, 6}, {359, 6}, {397, 6},
        {490, 6}, {429, 7}, {491, 7}, {500, 7}, {499, 0}, {241, 0}, {301, 0},
    };
    for (const LevelValue& c : cases) EXPECT_EQ(Normal(c.level).Death, c.value) << c.level;
    int deadly = 0;
    // The listed levels alone would not notice a stray value elsewhere, so every level is counted.
    // Each comparison adds 1 or 0, and the sum must be 80.
    for (int64_t level = 1; level <= 500; ++level) deadly += Normal(level).Death > 0;
    EXPECT_EQ(deadly, 3 + 2 + 9 + 33 + 25 + 8);
}

TEST(NormalBossTable, ATKOfTheLevelsEndingInFiveFollowTheCurve) {
    // Entry i belongs to level 10 x i + 5, so the first is level 5 with 8 and the eleventh is
    // level 105 with 6e4.
    const double curve[] = {
        8,     45,     180,   430,   900,   2000,  3800,  7500,  15000,  30000, 6e4,   9e4,   1.3e5,
        1.8e5, 2.5e5,  3.5e5, 4.8e5, 6.6e5, 9.4e5, 1.3e6, 1.6e6, 2.3e6,  3.2e6, 4.8e6, 6.4e6, 9.2e6,
        1.2e7, 1.7e7,  2.2e7, 3.2e7, 4e7,   6e7,   8e7,   1.2e8, 1.6e8,  2.4e8, 3.2e8, 4.8e8, 6.4e8,
        9e8,   1.25e9, 1.7e9, 2.5e9, 3.4e9, 5e9,   6.8e9, 1e10,  1.3e10, 2e10,  2.5e10};
    // The arithmetic binds tighter than the stream operator, so a failure prints the level and not
    // the index.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Normal(10 * i + 5).ATK, curve[i]) << 10 * i + 5;
    // Level 408 dips to a tenth of its neighbours.
    EXPECT_EQ(Normal(407).ATK, 1.5e9);
    EXPECT_EQ(Normal(408).ATK, 1.5e8);
    EXPECT_EQ(Normal(409).ATK, 2e9);
}

// The authored ATK keeps the ladder's shape: from 101 on the level ending in 6 hits hardest of
// its ten at 1.6 to 2.25 times the level ending in 5.
void ExpectDecadeShape(BossTuple (*at)(int64_t), int64_t firstDecade, int64_t lastLevel) {
    // Base is the level ending in 1, so base + 4 ends in 5 and base + 5 in 6. A last ten that is
    // not complete is left out, which keeps the placeholder past the ladder from being measured.
    for (int64_t base = firstDecade; base + 9 <= lastLevel; base += 10) {
        SCOPED_TRACE(base);
        double hardest = 0;
        for (int64_t level = base; level < base + 10; ++level)
            hardest = std::max(hardest, at(level).ATK);
        const double six = at(base + 5).ATK;
        // Another level may tie with the one ending in 6 but not exceed it.
        EXPECT_EQ(six, hardest);
        // Level 106 has 1.2e5 against 6e4 at level 105, a ratio of 2, inside the allowed 1.6 to
        // 2.25.
        EXPECT_GE(six / at(base + 4).ATK, 1.6);
        EXPECT_LE(six / at(base + 4).ATK, 2.25);
    }
}

TEST(NormalBossTable, AuthoredATKHasTheDecadeShape) {
    // The shape is only asked for from 101 on. The loop after it runs up to 101 so that the step
    // from 100 into the first shaped ten may not fall either.
    ExpectDecadeShape(&Normal, 101, 500);
    // Below 101 it climbs between the given levels.
    for (int64_t level = 2; level <= 101; ++level)
        EXPECT_GE(Normal(level).ATK, Normal(level - 1).ATK) << level;
}

TEST(NormalBossTable, PicturesStayInTheNormalRange) {
    for (int64_t level = 1; level <= 500; ++level) {
        // Picture 0 belongs to the placeholder, so a lower limit of 1 also shows that no level
        // within the ladder falls back to it.
        EXPECT_GE(Normal(level).IMG, 1) << level;
        EXPECT_LE(Normal(level).IMG, 174) << level;
    }
}

TEST(NormalBossTable, PlaceholderPastTheLastLevel) {
    // Level 501 and level one million share one row, so nothing grows past the end and 1e60 HP
    // puts the boss out of reach.
    const BossTuple expected{0, 2.5e10, 1e60, 1e7, 9, 600, 5, 3, 6, 6, 1.4f, 0};
    EXPECT_EQ(Normal(501), expected);
    EXPECT_EQ(Normal(1000000), expected);
    // The rule for a last digit of 6 still applies beyond the ladder: 506 gets 9 + 20 and 600 x
    // 1.5, and nothing else in the row changes.
    BossTuple six = expected;
    six.CriticalDEF = 29;
    six.CriticalDMGDown = 900;
    EXPECT_EQ(Normal(506), six);
}

// ---- Hard ladder ---------------------------------------------------------------------------

// The MHP rule written out independently of the generated table.
double HardMHP(int64_t L) {
    // The first hundred levels repeat a pattern of 30, ten times higher each time. Level 45 is in
    // the second round, so scale is 10 and k is 15: (2.2e11 + 4 x 2e10) x 10 = 3e12.
    if (L <= 100) {
        double scale = 1;
        for (int64_t i = 0; i < (L - 1) / 30; ++i) scale *= 10;
        // Counting from L - 1 makes k run from 1 to 30, so level 30 closes the first round with k
        // 30 and level 31 opens the next with k 1.
        const int64_t k = (L - 1) % 30 + 1;
        if (k <= 10) return (1.1e11 + 1e10 * static_cast<double>(k - 1)) * scale;
        if (k <= 20) return (2.2e11 + 2e10 * static_cast<double>(k - 11)) * scale;
        return (4.6e11 + 6e10 * static_cast<double>(k - 21)) * scale;
    }
    struct Band {
        int64_t first, last;
        double base, step;
    };
    // From 101 on each band has a start and a fixed step. Level 150 is 19 steps into its band:
    // 1.05e15 + 19 x 5e13 = 2e15. The bands must join without a gap.
    const Band bands[] = {
        {101, 120, 2.2e14, 2e13},  {121, 130, 6.4e14, 4e13},  {131, 150, 1.05e15, 5e13},
        {151, 170, 2.1e15, 1e14},  {171, 180, 4.2e15, 2e14},  {181, 190, 6.4e15, 4e14},
        {191, 210, 1.05e16, 5e14}, {211, 230, 2.1e16, 1e15},  {231, 240, 4.2e16, 2e15},
        {241, 250, 6.4e16, 4e15},  {251, 270, 1.05e17, 5e15}, {271, 290, 2.1e17, 1e16},
        {291, 320, 4.2e17, 2e16},  {321, 340, 1.05e18, 5e16}, {341, 360, 2.1e18, 1e17},
        {361, 390, 4.2e18, 2e17},  {391, 410, 1.05e19, 5e17}, {411, 430, 2.1e19, 1e18},
        {431, 450, 4.2e19, 2e18},
    };
    for (const Band& b : bands)
        if (L >= b.first && L <= b.last) return b.base + b.step * static_cast<double>(L - b.first);
    // Reached only above level 450. No boss has negative HP, so a test that strays there fails.
    return -1;
}

TEST(HardBossTable, MHPAndDEFOfEveryLevelFollowTheRule) {
    for (int64_t level = 1; level <= 450; ++level) {
        SCOPED_TRACE(level);
        // The rule multiplies its way to the value while the table may hold it as a literal, so
        // the last bits can differ and a few units of rounding are allowed.
        EXPECT_DOUBLE_EQ(Hard(level).MHP, HardMHP(level));
        // Hard has no defence curve of its own: DEF is a millionth of MHP, so level 1 with 1.1e11
        // HP has 110000.
        EXPECT_DOUBLE_EQ(Hard(level).DEF, HardMHP(level) / 1000000);
    }
    // These literals guard against a mistake that the rule above and the table might share, and
    // they are compared exactly.
    const LevelValue edges[] = {{1, 1.1e11},   {10, 2e11},    {11, 2.2e11},  {21, 4.6e11},
                                {30, 1e12},    {31, 1.1e12},  {61, 1.1e13},  {91, 1.1e14},
                                {100, 2e14},   {101, 2.2e14}, {121, 6.4e14}, {150, 2e15},
                                {291, 4.2e17}, {320, 1e18},   {431, 4.2e19}, {450, 8e19}};
    for (const LevelValue& e : edges) EXPECT_EQ(Hard(e.level).MHP, e.value) << e.level;
}

TEST(HardBossTable, RangeSpeedAndTargetModeOfEveryLevel) {
    // Index 0 is for levels ending in 0. Level 106 reads index 6 and gets range 1 and speed 2, the
    // shortest and the lowest of the ten.
    const int32_t range[] = {5, 2, 2, 5, 3, 4, 1, 3, 4, 2};  // by last digit
    const float speed[] = {5, 3, 3, 6, 4, 4, 2, 4, 5, 3};
    for (int64_t level = 1; level <= 450; ++level) {
        SCOPED_TRACE(level);
        // Six levels ending in 1 take range 3 and speed 4. The others, such as 11, 61 or 111,
        // follow the table with 2 and 3.
        const bool exception =
            level == 31 || level == 41 || level == 51 || level == 81 || level == 91 || level == 101;
        EXPECT_EQ(Hard(level).Range, exception ? 3 : range[level % 10]);
        EXPECT_EQ(Hard(level).Speed, exception ? 4.0f : speed[level % 10]);
        // Level 1 is left out although it ends in 1, and 441 is the last such level on this
        // ladder. The whole chain of conditions is the test of the conditional, so any failing
        // part gives 0.
        EXPECT_EQ(Hard(level).AtkMode, level % 10 == 1 && level >= 11 && level <= 441 ? 1 : 0);
    }
}

TEST(HardBossTable, CriticalHitFearAndDeath) {
    struct Case {
        int64_t level;
        int32_t def, down;
        float hit;
        int32_t fear, death;
    };
    // On Hard the rule for levels ending in 6 holds from the start: level 6 has 27 and 600 against
    // 7 and 400 at level 1. At 386 it gives 14 + 20 and 1100 x 1.5 = 1650.
    const Case cases[] = {
        {1, 7, 400, 1.3f, 1, 0},     {6, 27, 600, 1.3f, 1, 0},    {12, 7, 400, 1.3f, 1, 6},
        {35, 7, 400, 1.3f, 1, 5},    {50, 7, 400, 1.3f, 1, 5},    {51, 9, 600, 1.3f, 1, 0},
        {62, 9, 600, 1.3f, 1, 5},    {100, 9, 600, 1.3f, 1, 6},   {101, 10, 700, 1.4f, 2, 0},
        {151, 11, 800, 1.4f, 2, 0},  {176, 31, 1200, 1.4f, 2, 7}, {200, 11, 800, 1.4f, 2, 6},
        {201, 12, 900, 1.5f, 2, 0},  {251, 13, 1000, 1.5f, 2, 0}, {300, 13, 1000, 1.5f, 2, 7},
        {301, 14, 1100, 1.6f, 2, 0}, {386, 34, 1650, 1.6f, 2, 6}, {400, 14, 1100, 1.6f, 2, 7},
        {401, 15, 1200, 1.6f, 3, 0}, {406, 35, 1800, 1.6f, 3, 7}, {446, 35, 1800, 1.6f, 3, 8},
        {450, 15, 1200, 1.6f, 3, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const BossTuple t = Hard(c.level);
        EXPECT_EQ(t.CriticalDEF, c.def);
        EXPECT_EQ(t.CriticalDMGDown, c.down);
        EXPECT_EQ(t.Hit, c.hit);
        EXPECT_EQ(t.Fear, c.fear);
        EXPECT_EQ(t.Death, c.death);
    }
    // One counter for each Death value from 0 to 8. A level moved from one value to another
    // changes two counts, even where no listed case looks at it.
    int byValue[9] = {};
    for (int64_t level = 1; level <= 450; ++level) ++byValue[Hard(level).Death];
    EXPECT_EQ(byValue[5], 5);
    EXPECT_EQ(byValue[6], 40);
    EXPECT_EQ(byValue[7], 34);
    EXPECT_EQ(byValue[8], 6);
}

TEST(HardBossTable, ATKCurveShapeAndPictures) {
    // As on Normal, entry i is level 10 x i + 5, here up to level 445.
    const double curve[] = {9.2e6,  1.8e7,  3.6e7,   8e7,    1.7e8,  3.5e8,   8e8,    1.8e9,
                            4.2e9,  9e9,    2e10,    4e10,   6e10,   8e10,    1.2e11, 1.6e11,
                            2.4e11, 3.2e11, 5e11,    6.4e11, 9e11,   1.25e12, 1.8e12, 2.5e12,
                            3.6e12, 5e12,   7.2e12,  1e13,   1.4e13, 2e13,    2.8e13, 4e13,
                            5.6e13, 8e13,   1.15e14, 1.6e14, 2.3e14, 3.2e14,  4.6e14, 6.4e14,
                            9.2e14, 1.3e15, 1.9e15,  2.6e15, 3.8e15};
    for (int i = 0; i < 45; ++i) EXPECT_EQ(Hard(10 * i + 5).ATK, curve[i]) << 10 * i + 5;
    // Level 1 hits harder than level 5, 1e7 against 9.2e6, so Hard gets no check that ATK climbs
    // from level to level.
    EXPECT_EQ(Hard(1).ATK, 1e7);
    EXPECT_EQ(Hard(450).ATK, 5.2e15);
    // Unlike Normal, Hard keeps the shape of a ten from its very first level: 45 full tens from 1
    // to 450.
    ExpectDecadeShape(&Hard, 1, 450);
    for (int64_t level = 1; level <= 450; ++level) {
        EXPECT_GE(Hard(level).IMG, 1) << level;
        EXPECT_LE(Hard(level).IMG, 203) << level;
    }
}

TEST(HardBossTable, LastRowThenThePlaceholder) {
    const BossTuple last = Hard(450);
    // The authored rows count from 0, so level 450 is at index 449. Reading it here proves that
    // the last row is used and not cut off by the placeholder.
    EXPECT_EQ(last.IMG, kHardBossAuthored[449].IMG);
    EXPECT_EQ(last.Range, 5);
    EXPECT_EQ(last.Speed, 5.0f);
    // The placeholder does not follow the ladder's rules: its DEF is 1e15 and not a millionth of
    // 1e60, and its ATK of 4e15 is below the 5.2e15 of level 450.
    const BossTuple expected{0, 4e15, 1e60, 1e15, 15, 1200, 5, 3, 8, 7, 1.6f, 0};
    EXPECT_EQ(Hard(451), expected);
    BossTuple six = expected;
    six.CriticalDEF = 35;
    six.CriticalDMGDown = 1800;
    EXPECT_EQ(Hard(456), six);
    // However far beyond: an edited save can carry any level.
    for (const int64_t level : {int64_t{2147483647}, int64_t{2147483648}, int64_t{99999999999},
                                std::numeric_limits<int64_t>::max()})
        EXPECT_EQ(Hard(level), expected) << level;
    // 2147483648 no longer fits 32 bits, and a narrowed level would turn negative and give the
    // weak default. The last digit must also come from the full number: 2147483646 ends in 6 and
    // takes the raised critical values, the others do not.
    EXPECT_EQ(Hard(2147483646), six);
    EXPECT_EQ(Normal(std::numeric_limits<int64_t>::max()), Normal(501));
}

// ---- Difficulty, run and level outside the ladders ---------------------------------------------

TEST(BossTable, OtherDifficultyValuesAndLevelsBelowOneGiveTheWeakDefault) {
    // This row has the same 300 HP as Normal's level 1 but picture 0 and no attack, so the two can
    // be told apart.
    const BossTuple weak{0, 0, 300, 0, 0, 0, 1, 3, 0, 0, 1.0f, 0};
    EXPECT_EQ(BossAbilities(10, 2, kSecondRun), weak);
    EXPECT_EQ(BossAbilities(10, -1, kSecondRun), weak);
    EXPECT_EQ(BossAbilities(0, kNormal, kSecondRun), weak);
    EXPECT_EQ(BossAbilities(-3, kHard, kSecondRun), weak);
}

TEST(BossTable, FirstRunPlaceholderFromLevel20KeepsTheLevelsOtherValues) {
    // Level 19 is the last real boss of a first run and must equal the row of later runs.
    EXPECT_EQ(BossAbilities(19, kNormal, 1), Normal(19));
    // Picture, attack, HP, defence, range and speed are replaced, and the other six values stay
    // those of the level.
    const BossTuple placeholder20{0, 10, 1e60, 99999, 0, 0, 5, 3, 0, 0, 1.0f, 0};
    EXPECT_EQ(BossAbilities(20, kNormal, 1), placeholder20);
    EXPECT_EQ(BossAbilities(20, kNormal, 0), placeholder20);  // a run count below 1 as well
    // The same level on the second run shows its real row, so the run count alone makes the
    // difference.
    const BossTuple real20 = BossAbilities(20, kNormal, kSecondRun);
    EXPECT_EQ(real20.IMG, 11);
    EXPECT_EQ(real20.ATK, 100);
    EXPECT_EQ(real20.MHP, 1000000);

    // Level 306's critical, death, fear, hit and mode stay, whatever the ladder.
    const BossTuple late = BossAbilities(306, kNormal, 1);
    // Level 306 has range 1 and speed 2 in its own row, and the placeholder turns them into 5 and
    // 3.
    EXPECT_EQ(late, (BossTuple{0, 10, 1e60, 99999, 27, 600, 5, 3, 0, 1, 1.3f, 0}));
    const BossTuple hard = BossAbilities(446, kHard, 1);
    EXPECT_EQ(hard, (BossTuple{0, 10, 1e60, 99999, 35, 1800, 5, 3, 8, 3, 1.6f, 0}));
    // Both placeholders meet here: level 600 first takes the row past the ladder's end, which
    // gives Death 6 and Fear 6, and the first run then lowers its ATK from 2.5e10 to 10.
    const BossTuple pastEnd = BossAbilities(600, kNormal, 1);
    EXPECT_EQ(pastEnd, (BossTuple{0, 10, 1e60, 99999, 9, 600, 5, 3, 6, 6, 1.4f, 0}));
}

}  // namespace
}  // namespace tq
