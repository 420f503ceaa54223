// Hero levels: the price of the next level, buying it by hand and automatically, unlocking.
#include <gtest/gtest.h>

#include <cmath>

#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

struct PriceCase {
    int64_t level;
    int32_t costSkill;  // HeroSkill[ID, 0] "升级费用"
    int32_t training, tactics, road;  // YabouLv[14], LeaderLv[6], RoadLv[9]
    int32_t hard;
    double price;
};

TEST(HeroLvUpCost, FollowsTheLevelTheHeroSkillAndTheThreeReductions) {
    const PriceCase cases[] = {
        {0, 0, 0, 0, 0, 0, 0},            // locked
        {1, 0, 0, 0, 0, 0, 10},
        {9, 5, 50, 50, 50, 1, 90},        // below 10: 10 x L, no reduction
        {10, 0, 0, 0, 0, 0, 100},         // level 10 always costs 100
        {10, 20, 60, 60, 60, 1, 100},
        {11, 0, 0, 0, 0, 0, 120},         // floor(120.00000476837158)
        {12, 0, 0, 0, 0, 0, 144},
        {20, 0, 0, 0, 0, 0, 619},         // 100 x 1.2000000476837158 ^ 10
        {20, 5, 0, 0, 0, 0, 404},         // base 1.2 - 0.05
        {20, 15, 0, 0, 0, 0, 233},        // base 1.1000000476837157, factor II 0.9
        {40, 11, 0, 0, 0, 0, 1710},
        {20, 15, 0, 50, 0, 0, 129},       // factor II 1 - 0.1 - 0.5 held at 0.5
        {20, 0, 30, 0, 0, 0, 433},        // factor I 0.7
        {20, 0, 60, 0, 0, 0, 309},        // factor I held at 0.5
        {30, 0, 0, 0, 60, 0, 3833},       // Road "训练II" does nothing on Normal
        {30, 0, 0, 0, 60, 1, 1916},       // and halves on Hard
        {30, 0, 30, 30, 30, 1, 1314},     // 0.7 x 0.7 x 0.7
        {30, 0, 60, 60, 60, 1, 479},      // every factor at its floor: one eighth
        {11, 0, 60, 60, 60, 1, 100},      // never below 100
        {100, 20, 0, 0, 0, 0, 425043},
        {1000, 0, 0, 0, 0, 0, 0},         // the maximum level
        {1200, 0, 0, 0, 0, 0, 0},
    };
    TestGame t;
    GameData& d = t.data();
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " skill " << c.costSkill << " "
                                        << c.training << "/" << c.tactics << "/" << c.road
                                        << " hard " << c.hard);
        d.HeroLv[7] = c.level;
        d.HeroSkill[7][0] = c.costSkill;
        d.YabouLv[14] = c.training;
        d.LeaderLv[6] = c.tactics;
        d.RoadLv[9] = c.road;
        d.Hard = c.hard;
        EXPECT_EQ(t.game->heroData.HeroLvUpCost(7), c.price);
    }
    // The last level still has a price.
    d.HeroLv[7] = 999;
    EXPECT_GT(t.game->heroData.HeroLvUpCost(7), 1e70);
    EXPECT_TRUE(std::isfinite(t.game->heroData.HeroLvUpCost(7)));
    EXPECT_EQ(t.game->heroData.HeroLvUpCost(0), 0);
    EXPECT_EQ(t.game->heroData.HeroLvUpCost(41), 0);
}

class HeroLevelTest : public ::testing::Test {
protected:
    HeroLevelTest() {
        t.game->main.NewGame();
        t.game->help.CloseTeach();
    }
    GameData& d() { return t.data(); }
    HeroData& heroes() { return t.game->heroData; }
    Main& main() { return t.game->main; }
    TestGame t;
};

TEST_F(HeroLevelTest, ByHandPaysThePriceRefreshesTheFighterTheRowAndTheExpLabel) {
    // Hero 1 stands in area 1 of the starting formation.
    d().HeroLv[1] = 10;
    d().Exp = 100;
    const double atkBefore = t.game->war.Hero[1].ATK;
    heroes().HeroLvUp(1);
    EXPECT_EQ(d().HeroLv[1], 11);
    EXPECT_EQ(d().Exp, 0);
    EXPECT_GT(t.game->war.Hero[1].ATK, atkBefore);
    EXPECT_EQ(heroes().listScreen.rows[1].Lv, "Lv11");
    EXPECT_EQ(heroes().listScreen.rows[1].Cost, "120");
    EXPECT_EQ(heroes().listScreen.rows[1].CostColor, UI::DeepRed);  // 120 > 0 Exp left
    EXPECT_EQ(main().screen.ExpTxt, "EXP 0");
    // Short of the price, or at the maximum level: nothing happens.
    d().Exp = 119;
    heroes().HeroLvUp(1);
    EXPECT_EQ(d().HeroLv[1], 11);
    EXPECT_EQ(d().Exp, 119);
    d().HeroLv[1] = 1000;
    d().Exp = 1e300;
    heroes().HeroLvUp(1);
    heroes().HeroLvUpAuto(1);
    EXPECT_EQ(d().HeroLv[1], 1000);
    heroes().ShowOneHeroList(1);
    EXPECT_EQ(heroes().listScreen.rows[1].Cost, "Max");
    EXPECT_EQ(heroes().listScreen.rows[1].CostColor, UI::DeepGreen);
}

TEST_F(HeroLevelTest, ByHandIgnoresTheReserveAndLeavesBenchFightersAlone) {
    d().HeroLv[9] = 3;  // 狂战士 stands on the bench
    d().Exp = 30;
    d().ExpAutoKeep = 1000;
    const Hero before = t.game->war.Hero[1];
    heroes().HeroLvUp(9);
    EXPECT_EQ(d().HeroLv[9], 4);
    EXPECT_EQ(d().Exp, 0);
    EXPECT_EQ(t.game->war.Hero[1].ATK, before.ATK);
}

TEST_F(HeroLevelTest, TheFirstHalfHourAndAFullMeterLeaveThePresenceMeterAlone) {
    d().Exp = 1e9;
    EXPECT_EQ(main().含人量, 50);
    main().运行时长 = 1799;
    heroes().HeroLvUp(1);
    EXPECT_EQ(main().含人量, 50);
    main().运行时长 = 1800;
    heroes().HeroLvUp(1);
    EXPECT_EQ(main().含人量, 51);
    main().含人量 = 99;
    heroes().HeroLvUp(1);
    heroes().HeroLvUp(1);
    EXPECT_EQ(main().含人量, 100);
    // Automatic level-ups never move it.
    main().含人量 = 60;
    d().HeroSkill[1][0] = 1;
    d().HeroAuto[1] = 1;
    heroes().HeroLvUpAutoAll();
    EXPECT_EQ(main().含人量, 60);
}

TEST_F(HeroLevelTest, AutomaticKeepsTheReserveAndTheCostLimit) {
    d().HeroLv[1] = 10;  // the price is 100
    struct Case {
        double exp, keep, maxCost;
        bool buys;
    };
    const Case cases[] = {
        {150, 50, -1, true},       // exactly price + reserve
        {150, 50.01, -1, false},
        {99, 0, -1, false},
        {1e9, 0, 0, false},        // 0: never
        {1e9, 0, 99, false},
        {1e9, 0, 100, true},
        {1e9, 0, -1, true},        // -1: any price
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.exp << " " << c.keep << " " << c.maxCost);
        d().HeroLv[1] = 10;
        d().Exp = c.exp;
        d().ExpAutoKeep = c.keep;
        d().HeroAutoMaxCost = c.maxCost;
        heroes().HeroLvUpAuto(1);
        EXPECT_EQ(d().HeroLv[1], c.buys ? 11 : 10);
        EXPECT_EQ(d().Exp, c.buys ? c.exp - 100 : c.exp);
    }
}

TEST_F(HeroLevelTest, EachTickLevelsTheSwitchedOnPartyHeroesWithTheirCostSkillOnce) {
    d().Exp = 1e12;
    for (int h : {1, 2, 3, 9}) {
        d().HeroLv[static_cast<size_t>(h)] = 20;
        d().HeroAuto[static_cast<size_t>(h)] = 1;
        d().HeroSkill[static_cast<size_t>(h)][0] = 1;
    }
    d().HeroSkill[3][0] = 0;  // no "升级费用" level: no automation
    d().HeroAuto[2] = 0;      // switched off
    main().Grow();
    EXPECT_EQ(d().HeroLv[1], 21);
    EXPECT_EQ(d().HeroLv[2], 20);
    EXPECT_EQ(d().HeroLv[3], 20);
    EXPECT_EQ(d().HeroLv[9], 20);  // on the bench
    // Once placed in the party it levels too.
    d().HeroSet[4] = 9;
    main().Grow();
    EXPECT_EQ(d().HeroLv[1], 22);
    EXPECT_EQ(d().HeroLv[9], 21);
}

TEST_F(HeroLevelTest, TheSwitchTogglesTheRecordAndThePicture) {
    d().HeroSkill[2][0] = 1;
    heroes().ShowOneHeroList(2);
    EXPECT_TRUE(heroes().listScreen.rows[2].AutoButton);
    EXPECT_FALSE(heroes().listScreen.rows[2].AutoOn);
    heroes().HeroAutoSet(2);
    EXPECT_EQ(d().HeroAuto[2], 1);
    EXPECT_TRUE(heroes().listScreen.rows[2].AutoOn);
    heroes().HeroAutoSet(2);
    EXPECT_EQ(d().HeroAuto[2], 0);
    EXPECT_FALSE(heroes().listScreen.rows[2].AutoOn);
}

TEST_F(HeroLevelTest, UnlockingStartsAtTheAheadAtTheStartLevelAndLeavesUnlockedHeroesAlone) {
    d().YabouLv[18] = 4;
    EXPECT_TRUE(heroes().UnlockHero(12));
    EXPECT_EQ(d().HeroLv[12], 5);
    d().HeroLv[12] = 30;
    EXPECT_FALSE(heroes().UnlockHero(12));
    EXPECT_EQ(d().HeroLv[12], 30);
    d().YabouLv[18] = 0;
    EXPECT_TRUE(heroes().UnlockHero(40));
    EXPECT_EQ(d().HeroLv[40], 1);
    EXPECT_FALSE(heroes().UnlockHero(41));
}

}  // namespace
}  // namespace tq
