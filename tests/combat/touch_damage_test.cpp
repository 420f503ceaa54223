/*
 * Taps on the boss and presses of active and summon skills are checked by what they leave in the
 * shared battle state: boss HP, tap count, Aether, cooldowns and the counter of invalid presses. A
 * test first sets the levels, timers or resources its rule depends on, then calls the battle's
 * entry point and compares. ClickCheck must be large enough before a tap, or the tap is dropped
 * without being counted.
 */
#include <gtest/gtest.h>

#include "battle_fixture.h"

namespace tq {
namespace {

using Taps = testing::BattleTest;

TEST_F(Taps, ATapWithoutUpgradesDoesOneDamageAtMostFiveTimesASecond) {
    war.OnceTouchDmg = 0;
    g.main.ClickCheck = 1;
    const double hp = d.BossHP;
    war.TouchDmg(1);
    EXPECT_DOUBLE_EQ(d.BossHP, hp - 1);
    EXPECT_EQ(d.ClickTimes, 1);
    g.main.ClickCheck = 0.15f;  // too soon: ignored and not counted
    war.TouchDmg(1);
    EXPECT_DOUBLE_EQ(d.BossHP, hp - 1);
    EXPECT_EQ(d.ClickTimes, 1);
    war.Boss.DEF = 1;
    // The limit includes 0.2 itself: 0.15 was refused and 0.2 is accepted, hence 1 / 0.2 = 5 taps
    // a second.
    g.main.ClickCheck = 0.2f;
    war.TouchDmg(1);
    EXPECT_DOUBLE_EQ(d.BossHP, hp - 1);  // the defence takes all of it
    EXPECT_EQ(d.ClickTimes, 2);
}

// The limit stops the damage, not the counting: 1000 still becomes 1001.
TEST_F(Taps, TheThousandAndFirstTapOnABossDoesNoDamage) {
    d.ClickTimes = 1000;
    g.main.ClickCheck = 1;
    const double hp = d.BossHP;
    war.TouchDmg(1);
    EXPECT_EQ(d.ClickTimes, 1001);
    EXPECT_DOUBLE_EQ(d.BossHP, hp);
}

// 100 taps of 1 less a defence of 30 leave 70. Taken from each tap instead, the defence would
// leave nothing.
TEST_F(Taps, TheAssaultIsAHundredTapsAtSkillLevelOneLessTheDefenceOnce) {
    d.SkillLv0[0] = 1;  // 强袭
    war.Boss.DEF = 30;
    g.main.ClickCheck = 1;
    const double hp = d.BossHP;
    war.UseActiveSkill(0);
    EXPECT_DOUBLE_EQ(d.BossHP, hp - 70);
    EXPECT_EQ(d.ActiveSkillCD[0], 60);
    // On cooldown the press is an invalid one.
    war.UseActiveSkill(0);
    EXPECT_DOUBLE_EQ(d.BossHP, hp - 70);
    EXPECT_EQ(war.无效技能点击, 1);
}

TEST_F(Taps, TheUpgradesEnterTheTapsProduct) {
    d.SkillLv0[15] = 2;  // 点击饼干: base 2a + 1 = 5
    d.SkillLv0[34] = 5;  // 可可: cookie multiplier 1.5
    d.YabouLv[5] = 150;  // 黄金饼干: 1 + 10 + 0.2 x 50 = 21
    // The three factors multiply to 157.5.
    EXPECT_DOUBLE_EQ(g.main.OneTapDamage(), 21 * 5 * 1.5);
}

TEST_F(Taps, TwentyInvalidPressesEmptyTheAetherAndPutTheFormationsOnCooldown) {
    d.Aether = 500;
    // Nineteen presses stay below the threshold; the twentieth, below, applies the penalty and
    // sets the counter back to 0.
    for (int i = 0; i < 19; ++i) war.UseActiveSkill(1);  // not learned
    EXPECT_DOUBLE_EQ(d.Aether, 500);
    war.UseActiveSkill(1);
    EXPECT_DOUBLE_EQ(d.Aether, 0);
    EXPECT_EQ(war.无效技能点击, 0);
    EXPECT_EQ(d.ActiveSkillCD[1], 600);
    EXPECT_EQ(d.ActiveSkillCD[4], 900);
}

TEST_F(Taps, AnInvalidPressCostsThePresenceMeterFiveOnlyAfterHalfAnHour) {
    struct Case {
        int32_t runSeconds, meter, after;
    } cases[] = {{1799, 50, 50}, {1800, 50, 45}, {1800, 3, -2}, {1800, 0, 0}};
    // A meter of 3 goes to -2, so the cost is not clamped, while a meter already at 0 stays there.
    for (const Case& c : cases) {
        g.main.运行时长 = c.runSeconds;
        g.main.含人量 = c.meter;
        war.UseActiveSkill(2);  // not learned
        EXPECT_EQ(g.main.含人量, c.after) << c.runSeconds << " s, meter " << c.meter;
    }
}

TEST_F(Taps, AFormationRunsAndCoolsByTheAmbitionAndTheTreasure) {
    d.SkillLv0[3] = 1;
    d.YabouLv[7] = 5;
    // Starting at 1 HP makes the heal visible; a fighter at full health would pass the check
    // without it.
    Fighter(1).HP = 1;
    war.UseActiveSkill(3);
    EXPECT_EQ(war.ActiveSkill[3], 40);
    EXPECT_EQ(d.ActiveSkillCD[3], 910);
    EXPECT_DOUBLE_EQ(war.Hero[1].HP, war.Hero[1].MHP);  // the full heal of 回复阵
    ASSERT_NE(war.nodes.WarArea->Find("CutIn"), nullptr);
    Frames(100);
    EXPECT_EQ(war.nodes.WarArea->Find("CutIn"), nullptr);
    // The cooldown reset clears the other five.
    d.SkillLv0[5] = 1;
    war.UseActiveSkill(5);
    // The reset clears the 910 left on skill 3 but then carries its own cooldown.
    EXPECT_EQ(d.ActiveSkillCD[3], 0);
    EXPECT_EQ(d.ActiveSkillCD[5], 43200);
}

TEST_F(Taps, ASummonPressWithoutAPriceIsAnInvalidOne) {
    d.SummonLv[1] = 3;
    d.Aether = 1000;
    d.Hard = 2;  // a difficulty the price table does not know
    war.UseSummonSkill(0);
    EXPECT_EQ(war.无效技能点击, 1);
    EXPECT_DOUBLE_EQ(d.Aether, 1000);
}

TEST_F(Taps, TheGiantBirdsChargePaysItsPriceAndStrikesAMultipleOfATap) {
    d.SummonLv[1] = 3;
    d.Aether = 150;
    war.无效技能点击 = 2;
    const double hp = d.BossHP;
    war.UseSummonSkill(0);
    // The price is 100, and a paid press also lowers the invalid counter from 2 to 1.
    EXPECT_DOUBLE_EQ(d.Aether, 50);
    EXPECT_DOUBLE_EQ(d.BossHP, hp - (80 + 20 * 3));  // one tap does 1 without upgrades
    EXPECT_EQ(war.无效技能点击, 1);
    war.UseSummonSkill(0);  // 50 Aether do not cover the second
    EXPECT_DOUBLE_EQ(d.Aether, 50);
    EXPECT_EQ(war.无效技能点击, 2);
}

}  // namespace
}  // namespace tq
