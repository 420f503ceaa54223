// The Ambition a reset pays: the formula's brackets, the multiplier, the 30-level rule.
#include <gtest/gtest.h>

#include "prestige/ambition_brackets.h"
#include "restart_fixture.h"

namespace tq {
namespace {

using testing::ReStartTest;

struct FormulaCase {
    int32_t hard;
    int64_t bossLv;
    int64_t lv;
    int32_t zodiac9;
    int64_t expected;
};

class AmbitionFormula : public ReStartTest, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(AmbitionFormula, BracketOfTheCurrentBossLevel) {
    const FormulaCase& c = GetParam();
    d.Hard = c.hard;
    d.BossLv = c.bossLv;
    d.ZodiacLv[9] = c.zodiac9;
    EXPECT_EQ(r.野望公式(c.lv), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AmbitionFormula,
    ::testing::Values(
        // Normal: nothing below 15, x - 5 from there, the bracket read from BossLv, not Lv.
        FormulaCase{0, 14, 14, 0, 0}, FormulaCase{0, 15, 15, 0, 10}, FormulaCase{0, 20, 20, 0, 15},
        FormulaCase{0, 21, 20, 0, 15}, FormulaCase{0, 100, 1, 0, -160}, FormulaCase{0, 100, 100, 0, 335},
        FormulaCase{0, 451, 451, 0, 4708}, FormulaCase{0, 999, 999, 0, 17312}, FormulaCase{0, 1000, 1000, 0, 0},
        // Hard: nothing up to 30.
        FormulaCase{1, 30, 30, 0, 0}, FormulaCase{1, 31, 31, 0, 1240}, FormulaCase{1, 351, 400, 0, 32050},
        // The zodiac bonus adds to the level; a negative one counts as none.
        FormulaCase{0, 100, 100, 3, 350}, FormulaCase{0, 100, 100, -4, 335}, FormulaCase{1, 31, 31, 2, 1320},
        // Any other difficulty pays nothing.
        FormulaCase{2, 100, 100, 0, 0}, FormulaCase{-1, 100, 100, 0, 0}));

// Where two brackets meet, both give the same Ambition at the bound. (On Hard the given
// offsets of 151..250 and 251..350 are 50 apart at 250; no gain can show it, since a gain takes
// both of its terms from the one bracket of the current level.)
TEST_F(ReStartTest, TheBracketsJoinAtTheirBounds) {
    const auto check = [&](int32_t hard, const auto& brackets) {
        for (size_t i = 0; i + 1 < brackets.size(); ++i) {
            const AmbitionBracket& a = brackets[i];
            const AmbitionBracket& b = brackets[i + 1];
            if (a.slope == 0 || b.slope == 0 || (hard == 1 && a.upTo == 250)) continue;
            d.Hard = hard;
            d.BossLv = a.upTo;
            const int64_t below = r.野望公式(a.upTo);
            d.BossLv = a.upTo + 1;
            EXPECT_EQ(below, r.野望公式(a.upTo)) << "Hard " << hard << " at " << a.upTo;
        }
    };
    check(0, kNormalAmbition);
    check(1, kHardAmbition);
}

struct GainCase {
    const char* name;
    int32_t hard;
    int64_t bossLv;
    int64_t startLv;
    int32_t yabou0;  // each level raises the multiplier by 10 percent
    int64_t expected;
};

class AmbitionGain : public ReStartTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(AmbitionGain, SlopeTimesLevelsClimbedTimesTheMultiplier) {
    const GainCase& c = GetParam();
    d.Hard = c.hard;
    d.BossLv = c.bossLv;
    d.BossStartLv = c.startLv;
    d.YabouLv[0] = c.yabou0;
    EXPECT_EQ(r.YabouGetVal(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AmbitionGain,
    ::testing::Values(GainCase{"level 100 from 1", 0, 100, 1, 0, 495},
                      GainCase{"no start level recorded", 0, 100, 0, 0, 335},
                      GainCase{"multiplier 100 leaves it", 0, 100, 1, 0, 495},
                      GainCase{"multiplier 150 truncates", 0, 100, 1, 5, 742},
                      GainCase{"80 from 51: fewer than 30 levels", 0, 80, 51, 0, 0},
                      GainCase{"81 from 51", 0, 81, 51, 0, 150},
                      GainCase{"a start below 50 has no 30-level rule", 0, 60, 49, 0, 44},
                      GainCase{"Hard 30", 1, 30, 1, 0, 0},
                      GainCase{"Hard 60 from 1", 1, 60, 1, 0, 2950}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace tq
