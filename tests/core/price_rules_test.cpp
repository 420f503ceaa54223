// The shared price rules.
#include "core/price_rules.h"

#include <gtest/gtest.h>

namespace tq::price {
namespace {

TEST(PriceRules, StackingAndStackingFromALevel) {
    EXPECT_EQ(叠加(0, 30.0), 30);
    EXPECT_EQ(叠加(9, 30.0), 300);
    EXPECT_EQ(叠加(4, int64_t{7}), int64_t{35});  // the integer copy of the artifacts and summons
    // (L - BaseLv + 1) x Base + S: 370 at level 50 rising by 20.
    EXPECT_EQ(从等级开始叠加(50, 20, 50, 350), 370);
    EXPECT_EQ(从等级开始叠加(79, 20, 50, 350), 950);
}

TEST(PriceRules, NFoldUsesASinglePrecisionFactor) {
    EXPECT_EQ(N倍(0, 100, 2), 100);
    EXPECT_EQ(N倍(10, 1e9, 2), 1024e9);
    EXPECT_EQ(N倍(3, 1000, 5), 125000);
    // N is widened from single precision: 1.1f, not 1.1.
    EXPECT_EQ(N倍(1, 1, 1.1f), static_cast<double>(1.1f));
    // The skill copy reports the level-9 price only above level 9.
    EXPECT_EQ(SkillN倍(9, 500, 2).level9, 0);
    EXPECT_EQ(SkillN倍(10, 500, 2).level9, 256000);
}

TEST(PriceRules, OrdinaryIsLinearToLevel9ThenGrowsByCreepSkillUpToTheMaximum) {
    EXPECT_EQ(普通(0, 100, 1.2f, 99), 100);
    EXPECT_EQ(普通(9, 100, 1.2f, 99), 1000);
    EXPECT_EQ(普通(10, 100, 1.2f, 99), 1200);  // floor(1000 x 1.2000000476837158)
    EXPECT_EQ(普通(11, 100, 1.2f, 99), 1440);
    EXPECT_GT(普通(99, 100, 1.2f, 99), 0);
    EXPECT_EQ(普通(100, 100, 1.2f, 99), 0);
    EXPECT_EQ(普通(12, 100, 1.5f, 99), 3375);  // another CreepSkill: 1000 x 1.5 ^ 3
    const FlooredPrice p = Skill普通(10, 100, 1.2f, 99);
    EXPECT_EQ(p.price, 1200);
    EXPECT_EQ(p.level9, 1000);
    EXPECT_EQ(Skill普通(100, 100, 1.2f, 99).level9, 0);  // no price, no floor
}

TEST(PriceRules, AReductionFactorIsHeldAtOneHalf) {
    EXPECT_EQ(Reduce(1000, 1.0), 1000);
    EXPECT_EQ(Reduce(1000, 0.75), 750);
    EXPECT_EQ(Reduce(1000, 0.5), 500);
    EXPECT_EQ(Reduce(1000, 0.2), 500);
    EXPECT_EQ(Reduce(1000, -3), 500);
}

}  // namespace
}  // namespace tq::price
