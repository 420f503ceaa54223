#include <gtest/gtest.h>

#include "battle_fixture.h"

namespace tq {
namespace {

// A boss at `level` (the best level reached `maxLevel`) with `hp` left after `turns` of its
// own, struck once by a fighter that beats it.
struct BossEnd : testing::BattleTest {
    void BeatBoss(int32_t level, int32_t maxLevel, int32_t turns, double hp) {
        d.BossLv = level;
        d.BossMaxLv = maxLevel;
        war.Boss.UseTurn = turns;
        d.BossHP = hp;
        Fighter(1, 100);
        war.HeroDmg(1);
    }
};

TEST_F(BossEnd, ABossBeatenAfterTwoTurnsShakesAndTheNextComesWhenTheShakeEnds) {
    BeatBoss(10, 10, 3, 50);
    EXPECT_LE(d.BossHP, 0);
    EXPECT_EQ(d.BossLv, 10);
    Frames(110);
    EXPECT_EQ(d.BossLv, 10);  // two seconds of shaking
    Frames(15);
    EXPECT_EQ(d.BossLv, 11);
    EXPECT_GT(d.BossHP, 0);
    EXPECT_EQ(war.nodes.Boss->position, war.nodes.BossArea->position);
    EXPECT_FLOAT_EQ(war.nodes.Boss->alpha, 1);
}

TEST_F(BossEnd, ABossBeatenWithinTwoTurnsFliesOffAsTheNextComesAtOnce) {
    BeatBoss(10, 10, 2, 50);
    EXPECT_EQ(d.BossLv, 11);
    ASSERT_NE(war.nodes.WarArea->Find("BossFly"), nullptr);
    Frames(100);
    EXPECT_EQ(war.nodes.WarArea->Find("BossFly"), nullptr);
}

TEST_F(BossEnd, ABossThatChangedDuringItsDeathShakeBringsNoNextBoss) {
    BeatBoss(51, 60, 5, 10);
    ASSERT_LE(d.BossHP, 0);
    // Half a second later a reset starts the run at level 51 again: a fresh boss 51, which dies
    // too and shakes in its turn. Only its own shake may bring boss 52.
    Frames(30);
    const int32_t boxes = d.TreasureHave[0];
    d.BossHP = 10;
    war.刷新Boss能力();
    war.Boss.DEF = 0;
    war.Boss.UseTurn = 5;
    war.HeroDmg(1);
    ASSERT_LE(d.BossHP, 0);
    Frames(100);  // the first shake has ended
    EXPECT_EQ(d.BossLv, 51);
    EXPECT_EQ(d.TreasureHave[0], boxes);
    Frames(30);  // and the second
    EXPECT_EQ(d.BossLv, 52);
    EXPECT_EQ(d.TreasureHave[0], boxes + 1);
}

TEST_F(BossEnd, TheTimeBuffHalvesTheDeathShake) {
    d.ADBuff = 100;
    BeatBoss(10, 10, 3, 1);
    Frames(65);
    EXPECT_EQ(d.BossLv, 11);
}

}  // namespace
}  // namespace tq
