// The price of every kind of skill rule, with its caps, limits and the reductions.
#include "upgrades/skill_prices.h"

#include <gtest/gtest.h>

#include <functional>

namespace tq {
namespace {

// Writes a level into the bank that holds the id, so 208 goes to SkillLv2[8]. The id must not be
// negative, because the cast would turn it into a huge index.
void SetLevel(GameData& d, int32_t id, int32_t level) {
    if (id < 100) d.SkillLv0[static_cast<size_t>(id)] = level;
    else if (id < 200) d.SkillLv1[static_cast<size_t>(id - 100)] = level;
    else d.SkillLv2[static_cast<size_t>(id - 200)] = level;
}

// Every skill reduction at its floor (each factor held at one half), on Hard.
void AllReductions(GameData& d) {
    // Each level takes one percent off, so 30 levels turn 7430 into 5201 and 50 levels reach the
    // floor of one half. The three factors multiply to 0.125, and the Road one counts only on
    // Hard.
    d.YabouLv[19] = 50;
    d.LeaderLv[7] = 50;
    d.RoadLv[10] = 50;
    d.Hard = 1;
}

// One row of the price table. An expected price of 0 means there is nothing to buy: the cap is
// reached, a condition is unmet or the id has no skill.
struct Case {
    const char* what;
    int32_t id, level;
    double price;
    // Does nothing by default, so rows without conditions can leave it out.
    std::function<void(GameData&)> setup = [](GameData&) {};
};

TEST(SkillPrice, EveryRuleKindWithItsCapsAndLimits) {
    // Ordinary prices rise by the base up to level 9 and then by the growth factor, rounded down:
    // base 100 gives 1000 at level 9 and floor(1000 x 1.2^11) = 7430 at level 20. A reduced price
    // never drops below the level-9 price. Skill 0 at level 10 would cost 102400 / 8 = 12800 and
    // is held at 51200, while level 13 gives 102400 and stands. Skill 26 from level 10 counts as
    // 1e9 x 2^L, so its floor is 512e9.
    const Case cases[] = {
        // Doubling 100, cap 100.
        {"强袭 0", 0, 0, 100},
        {"强袭 9", 0, 9, 51200},
        {"强袭 10", 0, 10, 102400},
        {"强袭 99", 0, 99, 100 * 0x1p99},
        {"强袭 cap", 0, 100, 0},
        {"强袭 10 reduced, held at the level-9 price", 0, 10, 51200, AllReductions},
        {"强袭 13 reduced", 0, 13, 819200 * 0.125, AllReductions},
        // Five-fold, cap 10.
        {"进攻阵 0", 1, 0, 1000},
        {"防御阵 9", 2, 9, 1953125000},
        {"进攻阵 cap", 1, 10, 0},
        {"回复阵 0", 3, 0, 1e5},
        {"突击阵 0", 4, 0, 1e7},
        // Ordinary 100.
        {"先锋斩 0", 5, 0, 100},
        {"先锋斩 9", 5, 9, 1000},
        {"先锋斩 10", 5, 10, 1200},
        {"先锋斩 20", 5, 20, 7430},
        {"先锋斩 99", 5, 99, 13375613083},
        {"先锋斩 max", 5, 100, 0},
        {"先锋斩 10 at the floors", 5, 10, 1000, AllReductions},
        {"先锋斩 20, 熟练技能 30", 5, 20, 5201, [](GameData& d) { d.YabouLv[19] = 30; }},
        {"先锋斩 20, 熟练技能II on Normal", 5, 20, 7430, [](GameData& d) { d.RoadLv[10] = 50; }},
        {"先锋斩 20, 熟练技能II on Hard", 5, 20, 3715, [](GameData& d) { d.RoadLv[10] = 50; d.Hard = 1; }},
        {"先锋斩 9 is never reduced", 5, 9, 1000, AllReductions},
        // Doubling with a low cap; ordinary that stops early.
        {"格挡 19", 6, 19, 1000 * 0x1p19},
        {"格挡 cap", 6, 20, 0},
        {"奇袭 19", 7, 19, 6191},
        {"奇袭 stops at 20", 7, 20, 0},
        {"盗贼烟玉 9", 109, 9, 1e10},
        {"盗贼烟玉 stops at 10", 109, 10, 0},
        {"疾风突 stops at 20", 53, 20, 0},
        // Level 0 costs 1, then ordinary.
        {"伐木 0", 8, 0, 1},
        {"伐木 1", 8, 1, 200},
        {"伐木 9", 8, 9, 1000},
        // At most the level of another skill.
        {"木棍 at the level of 伐木", 11, 3, 0, [](GameData& d) { SetLevel(d, 8, 3); }},
        {"木棍 below 伐木", 11, 2, 300, [](GameData& d) { SetLevel(d, 8, 3); }},
        {"木棍 with neither", 11, 0, 0},
        {"皮革 below 狩猎", 17, 0, 200, [](GameData& d) { SetLevel(d, 16, 1); }},
        {"玄钢 at most 绿金", 133, 0, 0},
        {"气合 at most 高昂, cap 10", 54, 10, 0, [](GameData& d) { SetLevel(d, 36, 10); }},
        {"气合 9 below 高昂", 54, 9, 250000 * 0x1p9, [](GameData& d) { SetLevel(d, 36, 10); }},
        // Once, with its conditions.
        {"枪兵 before boss 5", 18, 0, 0, [](GameData& d) { d.BossLv = 4; }},
        {"枪兵 at boss 5", 18, 0, 200, [](GameData& d) { d.BossLv = 5; }},
        {"枪兵 bought", 18, 1, 0, [](GameData& d) { d.BossLv = 5; }},
        {"黑魔法师 without 枪兵", 24, 0, 0, [](GameData& d) { d.BossLv = 10; }},
        {"黑魔法师", 24, 0, 500, [](GameData& d) { d.BossLv = 10; SetLevel(d, 18, 1); }},
        {"时之沙 at boss 15", 33, 0, 10000, [](GameData& d) { d.BossLv = 15; }},
        {"精锐", 107, 0, 1e8},
        {"果敢", 190, 0, 1e18},
        // Skill 26 "分析".
        {"分析 9", 26, 9, 256000},
        {"分析 10 without star weapon 8", 26, 10, 0, [](GameData& d) { d.UrsaMajorLv[8] = 2; }},
        {"分析 10", 26, 10, 1024e9, [](GameData& d) { d.UrsaMajorLv[8] = 3; }},
        {"分析 10 at the floors", 26, 10, 512e9, [](GameData& d) { d.UrsaMajorLv[8] = 3; AllReductions(d); }},
        {"分析 19", 26, 19, 1e9 * 0x1p19, [](GameData& d) { d.UrsaMajorLv[8] = 3; }},
        {"分析 stops at 20", 26, 20, 0, [](GameData& d) { d.UrsaMajorLv[8] = 9; }},
        // Skill 49 "惨雾": cap 20, 40 or 60.
        {"惨雾 19", 49, 19, 131072000000},
        {"惨雾 cap 20", 49, 20, 0},
        {"惨雾 cap 40", 49, 20, 250000 * 0x1p20, [](GameData& d) { d.ZodiacLv[12] = 5; }},
        {"惨雾 at 40", 49, 40, 0, [](GameData& d) { d.ZodiacLv[12] = 5; }},
        {"惨雾 cap 40 the other way", 49, 39, 250000 * 0x1p39, [](GameData& d) { d.UrsaMajorLv[17] = 4; }},
        {"惨雾 cap 60", 49, 59, 250000 * 0x1p59, [](GameData& d) { d.ZodiacLv[12] = 5; d.UrsaMajorLv[17] = 4; }},
        {"惨雾 at 60", 49, 60, 0, [](GameData& d) { d.ZodiacLv[12] = 5; d.UrsaMajorLv[17] = 4; }},
        // The last skills, and none beyond.
        {"骨制战棋 49", 192, 49, 1e18 * 0x1p49},
        {"骨制战棋 cap", 192, 50, 0},
        {"虹布 0", 208, 0, 1e22},
        {"beyond 208", 209, 0, 0},
        {"below 0", -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a fresh record, so no condition carries over to the next.
        GameData d;
        c.setup(d);
        // The tested skill's level is set after the setup, which may set the levels of other
        // skills. The range check keeps the row with id -1 from writing outside the banks.
        if (c.id >= 0 && c.id < 300) SetLevel(d, c.id, c.level);
        // Exact comparison of doubles works here because the ordinary prices are whole numbers
        // after rounding down and doubling only changes the exponent.
        EXPECT_EQ(SkillPrice(d, c.id, 1.2f), c.price);
    }
}

TEST(SkillPrice, TheOrdinaryGrowthFactorIsTheClocksSetting) {
    GameData d;
    // Level 10 is the first at which the factor counts: 1000 x 1.2 against 1000 x 1.5.
    SetLevel(d, 5, 10);
    EXPECT_EQ(SkillPrice(d, 5, 1.2f), 1200);
    EXPECT_EQ(SkillPrice(d, 5, 1.5f), 1500);
}

}  // namespace
}  // namespace tq
