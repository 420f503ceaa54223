/*
 * Exercises both directions of damage: Strike returns what a hero deals to the boss, and GetDmg
 * applies a hit to a hero. Most expected values come from round inputs, an attack of 100 and 1000
 * HP, so that each modifier shows up as a simple change. Random rules are either forced to
 * certainty or sampled many times and held within wide limits. Later tests cover the effects that
 * follow a hit: falling, healing and the clearing of stacks.
 */
#include <gtest/gtest.h>

#include "battle_fixture.h"

namespace tq {
namespace {

using Damage = testing::BattleTest;

TEST_F(Damage, CriticalHitsCountWholeHundredsOnlyWithTheStarWeapon) {
    Hero& h = Fighter(1, 100);
    h.Critical = 250;
    // Without 星武天津四 a chance of 250 is exactly one critical hit.
    for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(Strike(1), 200);
    // With it: two, and a third half the time; the bonus is n x CriticalDMG.
    d.UrsaMajorLv[8] = 1;
    // Two criticals give 100 + 2 x 100 = 300 and three give 400. About 100 of the 200 strikes
    // should have the third; limits 40 away on either side leave room for chance.
    int three = 0;
    for (int i = 0; i < 200; ++i) {
        const double dealt = Strike(1);
        EXPECT_TRUE(dealt == 300 || dealt == 400) << dealt;
        three += dealt == 400;
    }
    EXPECT_GT(three, 60);
    EXPECT_LT(three, 140);
}

TEST_F(Damage, ACriticalChanceEatenByCriticalDefenceGivesNoneAndTheBonusNeverFallsBelow100) {
    Hero& h = Fighter(1, 100);
    h.Critical = 100;
    war.Boss.CriticalDEF = 100;
    // The defence is subtracted from the chance, 100 - 100 = 0, so no critical can occur.
    EXPECT_DOUBLE_EQ(Strike(1), 100);
    war.Boss.CriticalDEF = 0;
    h.CriticalDMG = 40;
    // A CriticalDMG of 40 still counts as 100, hence 200 and not 140.
    EXPECT_DOUBLE_EQ(Strike(1), 200);
}

TEST_F(Damage, CounterAndHotBloodStacksRaiseTheStrikeAndAreSpent) {
    Hero& h = Fighter(1, 100);
    h.Heat = 3;  // each stack adds the whole ATK reached so far
    // The three stacks add up, 100 + 3 x 100 = 400; they do not double the strike three times,
    // which would give 800.
    EXPECT_DOUBLE_EQ(Strike(1), 400);
    EXPECT_EQ(h.Heat, 0);
    EXPECT_FALSE(war.screen.热血图标[1]);
    h.CounterBuff = 2;
    h.CounterX = 50;
    h.Heat = 1;
    EXPECT_DOUBLE_EQ(Strike(1), 400);  // 100 + 100 x 50 % x 2 = 200, doubled by the hot-blood
    EXPECT_EQ(h.CounterBuff, 0);
}

TEST_F(Damage, BurnStacksAddToMultiplierBAndStopAtTen) {
    Fighter(1, 100);
    for (int i = 0; i < 11; ++i) war.赋予灼伤(1);
    EXPECT_EQ(d.BossBurn, 10);
    EXPECT_EQ(war.screen.灼伤图标.text, "10");
    // Each stack adds one percent, so ten turn 100 into 110; the eleventh application had no
    // effect.
    EXPECT_DOUBLE_EQ(Strike(1), 110);
    // Removing more stacks than there are stops at zero and hides the icon.
    war.恢复灼伤(20);
    EXPECT_EQ(d.BossBurn, 0);
    EXPECT_FALSE(war.screen.灼伤图标.visible);
}

TEST_F(Damage, TheBossDefenceIsCutByDEFDBButNeverBelowZero) {
    Fighter(1, 1000);
    war.Boss.DEF = 500;
    g.main.DEFDB = 200;
    // The effective defence is 500 - 200 = 300, leaving 700 of the 1000.
    EXPECT_DOUBLE_EQ(Strike(1), 700);
    g.main.DEFDB = 600;
    // A cut of 600 exceeds the defence of 500; the remainder must not become bonus damage, so the
    // strike stays at 1000 rather than 1100.
    EXPECT_DOUBLE_EQ(Strike(1), 1000);
    g.main.DEFDB = 0;
    war.Boss.DEF = 5000;
    EXPECT_DOUBLE_EQ(Strike(1), 0);
}

TEST_F(Damage, EvasionNeverTakesTheHitChanceBelowTwenty) {
    // The huge HP keeps the hero standing through 2000 attempts of 10 damage, so that a hit can be
    // recognised by the drop in HP.
    Hero& h = Fighter(1, 100, 1e9);
    h.Evasion = 100;
    // Nineteen rolls in a hundred give about 380 hits, between the limits of 300 and 460.
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        const double before = h.HP;
        war.GetDmg(10, 1);
        hits += h.HP < before;
    }
    // p = 20: rolls 1..19 of 100 hit.
    EXPECT_GT(hits, 2000 * 0.15);
    EXPECT_LT(hits, 2000 * 0.23);
}

TEST_F(Damage, APhantomTakesOneHitAndIsSpent) {
    Hero& h = Fighter(1);
    war.获得幻影(1);
    EXPECT_TRUE(war.screen.幻影图标[1]);
    war.GetDmg(100, 1);
    EXPECT_DOUBLE_EQ(h.HP, 1000);
    EXPECT_EQ(h.Illusion, 0);
    war.GetDmg(100, 1);
    EXPECT_DOUBLE_EQ(h.HP, 900);
}

TEST_F(Damage, InstantDeathSparesTheWhiteMageFamily) {
    war.Boss.Death = 100;
    Hero& mage = Fighter(1);
    // With Death at 100 a hero of another job falls at once, while BaseJob 7 takes the ordinary
    // 100 damage.
    mage.BaseJob = 7;
    war.GetDmg(100, 1);
    EXPECT_DOUBLE_EQ(mage.HP, 900);
    Hero& knight = Fighter(2);
    war.GetDmg(100, 2);
    EXPECT_DOUBLE_EQ(knight.HP, 0);
    EXPECT_EQ(d.DieTimes, 1);
}

TEST_F(Damage, HeroDefenceThenTheReductionsInOrder) {
    Hero& h = Fighter(1);
    h.DEF = 10;
    war.GetDmg(110, 1);
    EXPECT_DOUBLE_EQ(h.HP, 900);
    d.BossIce = 10;  // frost divides by 1.1
    h.HP = 1000;
    // The order matters: (120 - 10) / 1.1 = 100, whereas dividing first would give 120 / 1.1 - 10,
    // about 99.09.
    war.GetDmg(120, 1);
    EXPECT_DOUBLE_EQ(h.HP, 900);
    h.HP = 1000;
    war.GetDmg(5, 1);  // defence above the hit: nothing, never a heal
    EXPECT_DOUBLE_EQ(h.HP, 1000);
}

TEST_F(Damage, AHitOfHalfTheMaximumThatLeavesTheHeroStandingShowsTheNearDeathCounter) {
    d.SkillLv1[22] = 1;  // skill 122 起死反击
    Hero& h = Fighter(1);
    // 500 is exactly half of 1000, so the boundary itself counts.
    war.GetDmg(500, 1);
    EXPECT_DOUBLE_EQ(h.HP, 500);
    EXPECT_EQ(h.CounterBuff, 1);
}

TEST_F(Damage, AFallenHeroIsKnockedBackAndOnHardTheBossRegainsOnePercent) {
    d.Hard = 1;
    war.Boss.MHP = 1000;
    d.BossHP = 500;
    war.赋予灼伤(3);
    Hero& h = Fighter(1, 100, 50);
    war.GetDmg(100, 1);
    EXPECT_DOUBLE_EQ(h.HP, 0);
    EXPECT_TRUE(h.IsKnockback);
    // One percent of the maximum 1000 is 10, added to 500.
    EXPECT_DOUBLE_EQ(d.BossHP, 510);
    // The fall also takes one of the three burn stacks.
    EXPECT_EQ(d.BossBurn, 2);
    Frames(100);
    EXPECT_FALSE(h.IsKnockback);
    EXPECT_EQ(war.nodes.HeroObject[1]->position, war.nodes.KnockbackPoint->position);
}

TEST_F(Damage, HealsRaiseTheTargetButNeverAboveItsMaximumAndNeverAFallenOne) {
    Fighter(1, 200);
    Hero& target = Fighter(2);
    target.HP = 500;
    target.Healed = 50;
    war.HeroHeal(1, 2);
    EXPECT_DOUBLE_EQ(target.HP, 650);  // 0.5 x 200, plus half again
    target.HP = 990;
    war.HeroHeal(1, 2);
    // The heal of 150 would reach 1140, so it is cut at the maximum.
    EXPECT_DOUBLE_EQ(target.HP, 1000);
    target.HP = 0;
    war.HeroHeal(1, 2);
    EXPECT_DOUBLE_EQ(target.HP, 0);
}

TEST_F(Damage, TheFreezeWaveClearsEveryStackOfAllEightHeroes) {
    for (int area = 1; area <= 8; ++area) {
        Fighter(area);
        war.获得反击(area, 2);
        war.获得热血(area, 1);
        war.Hero[static_cast<size_t>(area)].High = 9;
    }
    // The wave must also end the running formation in slot 2 and the summon skill in slot 14, not
    // only the heroes' stacks.
    war.ActiveSkill[2] = 5;
    war.ActiveSummonSk[14] = 5;
    war.冻结波动();
    for (int area = 1; area <= 8; ++area) {
        const Hero& h = war.Hero[static_cast<size_t>(area)];
        EXPECT_EQ(h.CounterBuff + h.Heat + h.High, 0) << area;
        EXPECT_FALSE(war.screen.反击图标[static_cast<size_t>(area)]);
    }
    EXPECT_EQ(war.ActiveSkill[2] + war.ActiveSummonSk[14], 0);
}

}  // namespace
}  // namespace tq
