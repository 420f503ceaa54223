/*
 * Tests the lookups a UI makes in its GameData, the upper limit helper and the seeded random
 * draws. A draw joins the record's seed, a counter and an id into one text, hashes it and reduces
 * the hash to a number from 1 up to the maximum, so it keeps no state and repeats until its
 * counter changes. The fixture supplies a record alone; the seed generator also needs a clock and
 * an engine, so its test builds whole games.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/registry.h"
#include "support/test_platform.h"

namespace tq {
namespace {

class RegistryTest : public ::testing::Test {
protected:
    RegistryTest() { ui.gameData = &data; }
    GameData data;
    UI ui;
};

TEST_F(RegistryTest, SkillLvSplitsIdsOverTheThreeArrays) {
    // Each array covers 100 ids: 100 maps to SkillLv1[0] and 299 to SkillLv2[99]. Ids outside
    // 0..299 read as level 0 instead of indexing past an array.
    data.SkillLv0[99] = 7;
    data.SkillLv1[0] = 8;
    data.SkillLv2[99] = 9;
    EXPECT_EQ(ui.SkillLv(99), 7);
    EXPECT_EQ(ui.SkillLv(100), 8);
    EXPECT_EQ(ui.SkillLv(299), 9);
    EXPECT_EQ(ui.SkillLv(300), 0);
    EXPECT_EQ(ui.SkillLv(-1), 0);
}

TEST(UpperLimitTest, EqualValuesGiveTheMaximumAndNaNPassesThrough) {
    EXPECT_EQ(上限(5, 5), 5);
    EXPECT_EQ(上限(4, 5), 4);
    EXPECT_EQ(上限(6, 5), 5);
    EXPECT_FLOAT_EQ(上限(2.5f, 1.5f), 1.5f);
    // Comparisons with NaN are false, so the result depends on which way the test is written; here
    // the value has to come back, not the limit.
    EXPECT_TRUE(std::isnan(上限(std::nan(""), 3.0)));
}

TEST_F(RegistryTest, EffectiveRowFollowsTheFormationTable) {
    struct Case {
        int32_t formation, area, position, row;
    };
    // The columns are formation, area, position and expected row, where 0 means no row. Area 6 is
    // row 3 in formations 0 and 1 but row 2 in formation 2.
    const Case cases[] = {
        {0, 3, 4, 2}, {1, 3, 4, 1}, {2, 3, 4, 1},  // area 3 is middle only in kind 0
        {0, 7, 2, 2}, {1, 7, 2, 2}, {2, 7, 2, 2},  // a fixed class wins over the area
        {0, 2, 0, 1}, {0, 5, 5, 2}, {0, 6, 0, 3},  {1, 5, 0, 2}, {1, 6, 0, 3},
        {2, 6, 0, 2}, {2, 7, 0, 3}, {2, 1, 0, 1},
        {3, 1, 0, 0}, {3, 1, 4, 0}, {-1, 1, 0, 0},  // formation outside 0..2
        {0, 0, 0, 0}, {0, 9, 5, 0},                 // area outside 1..8
        // Out-of-range formations and areas give 0 before the class is looked at.
        {3, 1, 1, 0}, {-1, 4, 3, 0}, {0, 9, 1, 0}, {2, 0, 2, 0},
    };
    for (const auto& c : cases) {
        data.Formation = c.formation;
        EXPECT_EQ(ui.角色实际站位(c.area, c.position), c.row)
            << "formation " << c.formation << " area " << c.area << " position " << c.position;
    }
}

TEST(SeedTest, GeneratesEightCharactersOfTheAlphabetFromTheClockAndTheEngineSeed) {
    testing::TestGame a(5), b(5), c(6);
    const std::string seed = a.game->ui.GenerateSeed();
    ASSERT_EQ(seed.size(), 8u);
    // isalnum is undefined for negative values, hence the cast before the call.
    for (char ch : seed) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch))) << seed;
    EXPECT_EQ(b.game->ui.GenerateSeed(), seed);  // same clock, same engine seed
    EXPECT_NE(c.game->ui.GenerateSeed(), seed);
    a.env.clock.Advance(1);
    EXPECT_NE(a.game->ui.GenerateSeed(), seed);
}

// Expected values computed independently: SHA-256 of the text, first four bytes little-endian.
TEST(SeededRandomTest, KnownDraws) {
    // "AbCdEfGh-123" hashes to h = -1565867875.
    EXPECT_EQ(SeededRandomNumber("AbCdEfGh", 12, 100, 3), 76);
    // A maximum of 0 skips the remainder and gives |h| + 1. For 100 the result is 1565867875 % 100
    // + 1 = 76.
    EXPECT_EQ(SeededRandomNumber("AbCdEfGh", 12, 0, 3), 1565867876);
    // The sign of the maximum has no effect: 1565867875 % 7 = 5, plus one is 6.
    EXPECT_EQ(SeededRandomNumber("AbCdEfGh", 12, -7, 3), 6);
    // "-123" (empty seed) hashes to h = 1965342374.
    EXPECT_EQ(SeededRandomNumber("", 12, 100, 3), 75);
    // UTF-8 bytes of the seed are hashed: "種-50" gives h = -1052950786.
    EXPECT_EQ(SeededRandomNumber("種", 5, 7, 0), 7);
}

TEST(SeededRandomTest, CounterAndIdAreConcatenatedWithoutSeparator) {
    // Both calls hash "AbCdEfGh-123", since 1 followed by 23 and 12 followed by 3 give the same
    // digits. Adding a separator would change the draws of existing seeds.
    EXPECT_EQ(SeededRandomNumber("AbCdEfGh", 1, 100, 23), SeededRandomNumber("AbCdEfGh", 12, 100, 3));
}

TEST_F(RegistryTest, DrawsStayInRangeAndRepeatUntilTheCounterMoves) {
    data.Seed = "Qw3rTy12";
    for (int64_t lv = 1; lv <= 300; ++lv) {
        data.BossLv = lv;
        const int32_t a = ui.BattleRandomNumber(100, 0);
        EXPECT_GE(a, 1);
        EXPECT_LE(a, 100);
        EXPECT_EQ(a, ui.BattleRandomNumber(100, 0));
        // With a maximum of 1 or -1 the remainder is 0 for any hash, so the draw is 1.
        EXPECT_EQ(ui.BattleRandomNumber(-1, 0), 1);
        EXPECT_EQ(ui.BattleRandomNumber(1, 0), 1);
    }
}

TEST_F(RegistryTest, EachDrawReadsItsOwnCounter) {
    data.Seed = "Qw3rTy12";
    data.BossLv = 5;
    data.CardCount = 6;
    data.TreasureAll[2] = 7;
    // The counters 5, 6 and 7 differ so that a draw reading the wrong one shows up. The middle
    // argument of BoxRandomNumber selects the TreasureAll entry.
    EXPECT_EQ(ui.BattleRandomNumber(1000, 1), SeededRandomNumber("Qw3rTy12", 5, 1000, 1));
    EXPECT_EQ(ui.CardRandomNumber(1000, 1), SeededRandomNumber("Qw3rTy12", 6, 1000, 1));
    EXPECT_EQ(ui.BoxRandomNumber(1000, 2, 1), SeededRandomNumber("Qw3rTy12", 7, 1000, 1));
}

TEST(SeededRandomTest, ReductionWrapsInsteadOfOverflowing) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t h, max, result;
    };
    // The result is |h % max| + 1, so hash 0 gives the lowest draw, 1, and 99 with a maximum of
    // 100 gives the highest, 100.
    const Case cases[] = {
        {kMin, 0, kMin + 1},  // |INT32_MIN| wraps to itself, plus one
        {kMin, -1, 1},        // no INT32_MIN % -1
        {kMin, 7, 3},         // -2147483648 % 7 = -2
        {kMax, 0, kMin},      // INT32_MAX + 1 wraps
        {-5, 3, 3},           // truncating remainder keeps the sign of h: -2
        {5, -3, 3},
        {0, 100, 1},
        {99, 100, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReduceSeededHash(c.h, c.max), c.result) << c.h << " % " << c.max;
}

}  // namespace
}  // namespace tq
