/*
 * Walks the boss ladder and checks the two ways a boss is set up. NewBoss follows a kill: it
 * raises the level, resets the fight, moves the tutorial on, may send a freeze wave, or ends the
 * ladder. 刷新Boss能力 rebuilds the boss from saved data and must keep the fight as it stood. Tests
 * write the game data first, run one of the two and then read the data, the War object and the
 * screen fields. The HP display is tested at the end through ShowHP and ShowAllHP.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/boss_table.h"
#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

// Each test gets a fresh game, but the cases looped over inside one test share it. A loop
// therefore has to write back each field that an earlier case may have changed and its own checks
// depend on.
class BossLadderTest : public ::testing::Test {
  protected:
    BossLadderTest() {
        t.game->heroData.RegisterHelpTopics();
        // The first run's ladder ends after level 19, which would cut off most of the levels used
        // here.
        d().Round = 2;
    }
    GameData& d() { return t.data(); }
    War& war() { return t.game->war; }
    Help& help() { return t.game->help; }
    // The boss of `level` has just been beaten.
    void Beat(int64_t level) {
        // This is the level of the fallen boss; NewBoss adds the one, so Beat(105) leaves the game
        // at 106.
        d().BossLv = level;
        d().BossHP = 0;
        war().NewBoss();
        t.game->main.RefreshScreens();  // as the frame that beat it ends
    }
    // The tutorial panel's text, emptied for the next step.
    std::string TakeTeach() {
        // A hidden panel counts as no text. Clearing it afterwards means the next call can only
        // return what a later step has shown.
        std::string text = help().screen.teach.visible ? help().screen.teach.text : "";
        help().screen.teach = {};
        return text;
    }
    TestGame t;
};

// The fight is left in a used state first, with stacks, turns taken and deaths counted, so that a
// reset NewBoss skipped would show up as an old value.
TEST_F(BossLadderTest, NextBossTakesItsLevelsStatisticsAndResetsTheFight) {
    d().BossMaxLv = 10;
    d().DieTimes = 5;
    d().BossBurn = 4;
    d().BossIce = 3;
    war().screen.灼伤图标 = {true, "4"};
    war().screen.冻伤图标 = {true, "3"};
    war().Boss.UseTurn = 9;
    war().BossTurn = 2;
    war().BossFirstATK = false;
    Beat(105);

    // The arguments equal the level, Hard and Round in force after the kill, so the table row is
    // the one NewBoss has to pick.
    const BossTuple t106 = BossAbilities(106, 0, 2);
    EXPECT_EQ(d().BossLv, 106);
    EXPECT_EQ(d().BossMaxLv, 106);
    EXPECT_EQ(d().BossHP, t106.MHP);
    EXPECT_EQ(d().DieTimes, 0);
    EXPECT_EQ(d().BossBurn, 0);
    EXPECT_EQ(d().BossIce, 0);
    EXPECT_FALSE(war().screen.灼伤图标.visible);
    EXPECT_FALSE(war().screen.冻伤图标.visible);
    const Boss& b = war().Boss;
    EXPECT_EQ(b.Lv, 106);
    EXPECT_EQ(b.UseTurn, 0);
    EXPECT_EQ(war().BossTurn, 0);
    EXPECT_TRUE(war().BossFirstATK);
    // Gathers the twelve copied fields for a single comparison. The values must stand in the order
    // of BossTuple's members, since the braces fill them by position.
    const BossTuple copied{b.IMG,   b.ATK,   b.MHP,   b.DEF,  b.CriticalDEF, b.CriticalDMGDown,
                           b.Range, b.Speed, b.Death, b.Fear, b.Hit,         b.AtkMode};
    EXPECT_EQ(copied, t106);
    EXPECT_EQ(war().screen.boss.IMG, 57);
    EXPECT_TRUE(war().screen.boss.visible);
    EXPECT_FALSE(war().screen.通关文字);
    EXPECT_EQ(war().screen.boss.BossLvTxt, "Lv 106");
    EXPECT_EQ(war().screen.boss.BossHPTxt, "2.6亿 / 2.6亿");
    EXPECT_EQ(war().screen.boss.BossHPSlider, 1.0f);
}

// Reaching 101 leaves a record of 300 alone, while 61 beats the Hard record of 40. The two
// difficulties keep separate records, so the Hard kill must not touch the Normal one.
TEST_F(BossLadderTest, HighestLevelOnlyRises) {
    d().BossMaxLv = 300;
    Beat(100);
    EXPECT_EQ(d().BossMaxLv, 300);
    d().Hard = 1;
    d().BossMaxLvHard = 40;
    Beat(60);
    EXPECT_EQ(d().BossMaxLvHard, 61);
    EXPECT_EQ(d().BossMaxLv, 300);
    EXPECT_EQ(war().screen.boss.BossLvTxt, "Hard Lv 61");
}

// The level and the record still rise by one when the ladder ends, so a first run stops at 20 and
// a later one at 501. Only the setup of a new boss is left out.
TEST_F(BossLadderTest, NormalLadderEndsAfter500AndAfter19OnTheFirstRun) {
    struct Case {
        int32_t round;
        int64_t beaten;
        bool ended;
    };
    const Case cases[] = {{1, 18, false},  {1, 19, true},  {2, 19, false},
                          {2, 499, false}, {2, 500, true}, {5, 500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beaten);
        d().Round = c.round;
        // Lowered for each case, because the record only rises and 501 from one case would hide a
        // missing update in the next.
        d().BossMaxLv = 1;
        d().DieTimes = 3;
        war().screen.通关文字 = false;
        war().screen.boss.visible = true;
        // Zero serves as a marker: it survives only if no boss was set up. DieTimes at 3 does the
        // same job.
        war().Boss.Lv = 0;
        Beat(c.beaten);
        EXPECT_EQ(d().BossLv, c.beaten + 1);
        EXPECT_EQ(d().BossMaxLv, c.beaten + 1);
        EXPECT_EQ(war().screen.通关文字, c.ended);
        EXPECT_EQ(war().screen.boss.visible, !c.ended);
        // An ended ladder sets up nothing: the fallen boss stays dead.
        EXPECT_EQ(d().BossHP > 0, !c.ended);
        EXPECT_EQ(d().DieTimes, c.ended ? 3 : 0);
        EXPECT_EQ(war().Boss.Lv, c.ended ? 0 : c.beaten + 1);
    }
}

// Past the levels it has bosses for, Hard goes on with image 0 and 1e60 HP and shows no ending
// text.
TEST_F(BossLadderTest, HardHasNoEndThePlaceholderTakesOver) {
    d().Hard = 1;
    Beat(450);
    EXPECT_EQ(d().BossLv, 451);
    EXPECT_FALSE(war().screen.通关文字);
    EXPECT_TRUE(war().screen.boss.visible);
    EXPECT_EQ(war().Boss.IMG, 0);
    EXPECT_EQ(d().BossHP, 1e60);
    EXPECT_EQ(war().screen.boss.BossLvTxt, "Hard Lv 451");
}

// From 1500 taps on, 1000 are taken off and the rest is kept: 2600 leaves 1600. Below that nothing
// carries over, so 1499 becomes 0, not 499.
TEST_F(BossLadderTest, TapsCarryOverOnlyFrom1500) {
    const int32_t cases[][2] = {{0, 0}, {999, 0}, {1499, 0}, {1500, 500}, {2600, 1600}};
    for (const auto& c : cases) {
        d().ClickTimes = c[0];
        Beat(30);
        EXPECT_EQ(d().ClickTimes, c[1]) << c[0];
    }
}

// One row of the tutorial table. newLevel is the level just reached, not the one beaten, so the
// test beats the boss one level below it.
struct TutorialCase {
    int32_t hard;
    int32_t round;
    int32_t stage;
    int64_t newLevel;
    const char* shown;  // the panel's title, "" for none
    int32_t stageAfter;
};

class BossTutorialTest : public BossLadderTest,
                         public ::testing::WithParamInterface<TutorialCase> {};

// Checks both the panel and the stage, since a step that shows its text without raising the stage
// would show it again, and a row that shows nothing must leave the stage alone.
TEST_P(BossTutorialTest, StepOfTheTable) {
    const TutorialCase& c = GetParam();
    d().Hard = c.hard;
    d().Round = c.round;
    d().GameStage = c.stage;
    Beat(c.newLevel - 1);
    const std::string text = TakeTeach();
    // A zero first character means an empty title, so the row expects no panel.
    if (*c.shown == 0) {
        EXPECT_EQ(text, "");
    } else {
        // rfind with position 0 can only match at the very start, which makes this a prefix test.
        // The text after the title is left free.
        EXPECT_EQ(text.rfind(std::string("【") + c.shown + "】", 0), 0u) << text;
    }
    EXPECT_EQ(d().GameStage, c.stageAfter);
}

// A matching step sets the stage to its own number and does not add one: stage 0 at level 15
// passes over the steps for levels 2, 3, 5 and 11, matches the fifth and lands on 5. In the same
// way stage 9 at level 251 jumps to 17.
INSTANTIATE_TEST_SUITE_P(
    Table, BossTutorialTest,
    ::testing::Values(
        TutorialCase{0, 1, 0, 2, "技能", 1}, TutorialCase{0, 1, 1, 3, "敌人", 2},
        TutorialCase{0, 1, 2, 5, "攻击范围", 3}, TutorialCase{0, 1, 3, 11, "防御力", 4},
        TutorialCase{0, 1, 4, 15, "时之沙重置", 5},
        // The early steps hand on until one matches.
        TutorialCase{0, 1, 0, 3, "敌人", 2}, TutorialCase{0, 1, 0, 15, "时之沙重置", 5},
        TutorialCase{0, 1, 2, 3, "", 2},
        // Level 7 of the first run is not the stage-5 step.
        TutorialCase{0, 1, 3, 7, "", 3}, TutorialCase{0, 2, 5, 7, "哲学神典石", 6},
        // From stage 5 on only the stage's own step is tried.
        TutorialCase{0, 2, 5, 25, "", 5}, TutorialCase{0, 2, 6, 25, "职业强化", 7},
        TutorialCase{0, 2, 6, 7, "", 6}, TutorialCase{0, 2, 7, 30, "治疗职业", 8},
        TutorialCase{0, 2, 8, 41, "神话神典石", 9}, TutorialCase{0, 2, 9, 45, "队伍编辑", 10},
        TutorialCase{0, 2, 10, 51, "随机攻击", 11}, TutorialCase{0, 2, 11, 60, "召唤兽", 12},
        TutorialCase{0, 2, 12, 71, "会心防御", 13}, TutorialCase{0, 2, 13, 101, "战纪神典石", 14},
        TutorialCase{0, 2, 14, 132, "即死", 15}, TutorialCase{0, 2, 13, 132, "", 13},
        // The late steps hold for every stage up to their own.
        TutorialCase{0, 2, 15, 150, "特殊神器", 16}, TutorialCase{0, 2, 3, 150, "特殊神器", 16},
        TutorialCase{0, 2, 16, 150, "", 16}, TutorialCase{0, 2, 16, 251, "诗学神典石", 17},
        TutorialCase{0, 2, 9, 251, "诗学神典石", 17}, TutorialCase{0, 2, 17, 301, "恐惧", 18},
        TutorialCase{0, 2, 18, 301, "", 18}, TutorialCase{0, 2, 18, 400, "冻结波动", 19},
        TutorialCase{0, 2, 19, 400, "", 19},
        // Hard has its own two steps and none of Normal's.
        TutorialCase{1, 2, 20, 151, "禁书神典石", 21}, TutorialCase{1, 2, 21, 151, "", 21},
        TutorialCase{1, 2, 21, 351, "传承神典石", 22}, TutorialCase{1, 2, 5, 351, "传承神典石", 22},
        TutorialCase{1, 2, 22, 351, "", 22}, TutorialCase{1, 2, 0, 2, "", 0},
        TutorialCase{1, 2, 15, 150, "", 15},
        // Any other difficulty shows nothing.
        TutorialCase{2, 2, 0, 2, "", 0}, TutorialCase{2, 2, 20, 151, "", 20}));

// Puts stacks and running actives in place so a freeze wave shows.
void ArmBattle(War& war) {
    // Everything that Frozen looks at is given a value other than zero, so that a zero found later
    // proves the wave cleared it. Slots that Frozen skips, such as ActiveSummonSk[1], are not
    // armed here.
    war.ActiveSkill = {0, 5, 5, 5, 5};
    for (size_t i = 2; i <= 14; ++i) war.ActiveSummonSk[i] = 7;
    for (size_t area = 1; area <= 8; ++area) {
        war.Hero[area].High = 12;
        war.Hero[area].Heat = 2;
        war.Hero[area].CounterBuff = 3;
        war.Hero[area].Illusion = 1;
        war.screen.热血图标[area] = war.screen.反击图标[area] = war.screen.幻影图标[area] = true;
    }
}

// True only when all actives, stacks and icons are gone, so false merely says that something
// survived. It also needs a keep rate of 0 on the heroes, because a phantom kept by chance would
// make it false.
bool Frozen(const War& war) {
    bool all = true;
    for (size_t i = 1; i <= 4; ++i) all = all && war.ActiveSkill[i] == 0;
    for (size_t i = 2; i <= 14; ++i) all = all && war.ActiveSummonSk[i] == 0;
    for (size_t area = 1; area <= 8; ++area) {
        const Hero& h = war.Hero[area];
        all = all && h.High == 0 && h.Heat == 0 && h.CounterBuff == 0 && h.Illusion == 0 &&
              !war.screen.热血图标[area] && !war.screen.反击图标[area] &&
              !war.screen.幻影图标[area];
    }
    return all;
}

// The wave comes on arriving at a level: 400 and 500 on Normal, and the tested hundreds from 100
// to 400 on Hard. Hard 150 and 450 show that fifties do not count, and difficulty 2 has no wave at
// all.
TEST_F(BossLadderTest, FreezeWaveLevels) {
    struct Case {
        int32_t hard;
        int64_t newLevel;
        bool wave;
    };
    const Case cases[] = {{0, 100, false}, {0, 300, false}, {0, 399, false}, {0, 400, true},
                          {0, 401, false}, {0, 500, true},  {1, 100, true},  {1, 150, false},
                          {1, 200, true},  {1, 300, true},  {1, 400, true},  {1, 450, false},
                          {2, 400, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hard << " " << c.newLevel);
        d().Hard = c.hard;
        // Higher than the last stage in the tutorial table, so no tutorial step takes part in
        // these cases.
        d().GameStage = 30;
        ArmBattle(war());
        Beat(c.newLevel - 1);
        EXPECT_EQ(Frozen(war()), c.wave);
        if (!c.wave) {
            // Frozen would also be false after a partial wave, so one stack of the last area is
            // checked by its value.
            EXPECT_EQ(war().Hero[8].Heat, 2);  // untouched
        }
    }
}

TEST_F(BossLadderTest, FreezeWaveKeepsAPhantomOnlyByTheCappedKeepRate) {
    struct Case {
        int32_t keepRate;
        int lowest, highest;  // phantoms kept out of 400 waves
    };
    // A rate above 50 counts as 50.
    const Case cases[] = {{0, 0, 0}, {10, 20, 60}, {50, 160, 240}, {100, 160, 240}};
    // The bounds leave room for chance. At 50 percent about 200 of 400 phantoms are kept with a
    // standard deviation of 10, so 160 to 240 is four deviations each way. An uncapped rate of 100
    // would keep all 400 and fail.
    for (const Case& c : cases) {
        int kept = 0;
        for (int i = 0; i < 400; ++i) {
            // Given back before each wave, since the last one may have taken it. Kept phantoms
            // then add exactly 1 to the count.
            war().Hero[4].Illusion = 1;
            war().Hero[4].不消耗幻影率 = c.keepRate;
            war().冻结波动();
            kept += war().Hero[4].Illusion;
        }
        EXPECT_GE(kept, c.lowest) << c.keepRate;
        EXPECT_LE(kept, c.highest) << c.keepRate;
    }
}

// The wave must not hang on the tutorial step of the same level: with the lesson already given at
// stage 19, the stacks are still cleared. TakeTeach empties the panel in between, so the second
// check cannot see the first lesson.
TEST_F(BossLadderTest, Beating399AtStage18TeachesAndFreezesAtStage19OnlyFreezes) {
    d().GameStage = 18;
    ArmBattle(war());
    Beat(399);
    EXPECT_TRUE(Frozen(war()));
    EXPECT_EQ(TakeTeach().rfind("【冻结波动】", 0), 0u);
    d().GameStage = 19;
    ArmBattle(war());
    Beat(399);
    EXPECT_TRUE(Frozen(war()));
    EXPECT_EQ(TakeTeach(), "");
}

// The menus have to be judged by the stage as it stands after the tutorial step, within the same
// Beat.
TEST_F(BossLadderTest, NewBossUnlocksMenusByTheStageItReached) {
    d().GameStage = 4;
    Beat(14);  // stage 4 -> 5 at level 15
    EXPECT_TRUE(t.game->main.screen.sysMenu.Menu5);
}

// ---- Refresh after loading -----------------------------------------------------------------

TEST_F(BossLadderTest, RefreshKeepsTheFightAndLowersHPToTheMaximum) {
    struct Case {
        double savedHP;
        double afterHP;
    };
    // Level 5 has 5000 HP at most: a larger saved value is cut to that, an equal or smaller one is
    // kept.
    const Case cases[] = {{1e9, 5000}, {5000, 5000}, {1234, 1234}};
    for (const Case& c : cases) {
        d().BossLv = 5;
        d().BossHP = c.savedHP;
        // These three are what NewBoss would reset, so their survival shows that a refresh does
        // not restart the fight.
        war().Boss.UseTurn = 7;
        war().BossTurn = 2;
        war().BossFirstATK = false;
        war().刷新Boss能力();
        EXPECT_EQ(d().BossHP, c.afterHP);
        EXPECT_EQ(d().BossLv, 5);
        EXPECT_EQ(war().Boss.MHP, 5000);
        EXPECT_EQ(war().Boss.Range, 2);
        EXPECT_EQ(war().Boss.Lv, 5);
        EXPECT_EQ(war().Boss.UseTurn, 7);
        EXPECT_EQ(war().BossTurn, 2);
        EXPECT_FALSE(war().BossFirstATK);
        EXPECT_EQ(war().screen.boss.BossLvTxt, "Lv 5");
        EXPECT_EQ(war().screen.boss.IMG, 5);
    }
}

// The icons are rebuilt from the saved counts alone: a count above zero shows its number, and zero
// hides the icon.
TEST_F(BossLadderTest, RefreshShowsTheSavedStacks) {
    d().BossLv = 120;
    d().BossHP = 1e8;
    d().BossBurn = 3;
    d().BossIce = 0;
    war().刷新Boss能力();
    EXPECT_TRUE(war().screen.灼伤图标.visible);
    EXPECT_EQ(war().screen.灼伤图标.text, "3");
    EXPECT_FALSE(war().screen.冻伤图标.visible);
    d().Hard = 1;
    d().BossIce = 10;
    war().刷新Boss能力();
    EXPECT_TRUE(war().screen.冻伤图标.visible);
    EXPECT_EQ(war().screen.冻伤图标.text, "10");
    EXPECT_EQ(war().screen.boss.BossLvTxt, "Hard Lv 120");
}

// A save can hold a boss that is down but not yet replaced. The refresh finishes that step, so the
// next boss stands at full HP.
TEST_F(BossLadderTest, RefreshOfADyingBossBringsTheNextOne) {
    d().BossLv = 41;
    d().BossHP = 0;
    war().刷新Boss能力();
    EXPECT_EQ(d().BossLv, 42);
    EXPECT_EQ(d().BossHP, BossAbilities(42, 0, 2).MHP);
}

// An ended ladder also has a boss at 0 HP, just like a dying one. The refresh must tell them
// apart, or three loads would climb from level 20 to 23.
TEST_F(BossLadderTest, RefreshOfAnEndedLadderKeepsItsEnd) {
    d().Round = 1;
    Beat(19);
    ASSERT_TRUE(war().screen.通关文字);
    // Loaded again, and again: the end stays; nothing is paid twice, no level is skipped.
    for (int load = 0; load < 3; ++load) {
        // A cleared screen stands for a new start, so the ending has to be found from the game
        // data and not from the old flag.
        war().screen = {};
        war().刷新Boss能力();
        EXPECT_EQ(d().BossLv, 20);
        EXPECT_EQ(d().BossMaxLv, 20);
        EXPECT_TRUE(war().screen.通关文字);
        EXPECT_FALSE(war().screen.boss.visible);
    }
}

// The end has hidden the boss, and this path does not go through NewBoss, so the refresh itself
// has to make it visible again.
TEST_F(BossLadderTest, RefreshAfterAResetFromTheEndShowsTheBossAgain) {
    d().Round = 1;
    Beat(19);
    // What the reset writes before it refreshes the boss.
    d().Round = 2;
    d().BossLv = 1;
    d().BossHP = 300;
    war().screen.通关文字 = false;
    war().刷新Boss能力();
    EXPECT_TRUE(war().screen.boss.visible);
    EXPECT_EQ(war().screen.boss.BossHPTxt, "300 / 300");
}

// ---- HP display ----------------------------------------------------------------------------

TEST_F(BossLadderTest, BossHPTextInEachNumberFormat) {
    struct Case {
        int32_t format;
        int64_t level;
        double hp;
        const char* text;
        float fill;
    };
    // Format 0 uses 亿 (1e8) and 兆 (1e12), format 1 letters and format 2 powers of ten. In the last
    // row half a point reads as 0 while the bar still takes the exact fraction.
    const Case cases[] = {
        {0, 10, 37500, "37500 / 75000", 0.5f},     {0, 500, 4e14, "400兆 / 400兆", 1.0f},
        {1, 500, 1e14, "100T / 400T", 0.25f},      {2, 500, 4e14, "4e14 / 4e14", 1.0f},
        {0, 101, 0.5, "0 / 2.1亿", 0.5f / 2.1e8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        d().Set2 = c.format;
        d().BossLv = c.level;
        // Any HP above zero will do here; at 0 the refresh would move on to the next level. The
        // case's own HP is written after it.
        d().BossHP = 1;
        war().刷新Boss能力();
        d().BossHP = c.hp;
        // Area 0 stands for the boss, and 1 to 8 for the heroes.
        war().ShowHP(0);
        EXPECT_EQ(war().screen.boss.BossHPTxt, c.text);
        EXPECT_FLOAT_EQ(war().screen.boss.BossHPSlider, c.fill);
    }
}

TEST_F(BossLadderTest, HeroBarsFollowTheirHeroAndStayInRange) {
    struct Case {
        double hp, mhp;
        float fill;
    };
    // The fill is HP / MHP held between 0 and 1: 150 of 100 gives 1, and a maximum of 0 gives an
    // empty bar instead of a division by zero.
    const Case cases[] = {{25, 100, 0.25f}, {0, 100, 0}, {100, 100, 1}, {150, 100, 1}, {5, 0, 0}};
    for (const Case& c : cases) {
        war().Hero[3].HP = c.hp;
        war().Hero[3].MHP = c.mhp;
        war().ShowHP(3);
        EXPECT_EQ(war().screen.HeroHPSlider[3], c.fill) << c.hp << "/" << c.mhp;
    }
    war().ShowHP(9);  // no such area: nothing to draw
    war().ShowHP(-1);
}

// Each area gets its own share, 10 x area of 80, so area 3 must show 30 / 80 = 0.375. A bar drawn
// from another hero's HP would not match.
TEST_F(BossLadderTest, ShowAllHPRedrawsTheBossAndAllEightAreas) {
    for (size_t area = 1; area <= 8; ++area) {
        war().Hero[area].MHP = 80;
        war().Hero[area].HP = 10.0 * static_cast<double>(area);
    }
    d().BossHP = 150;
    war().Boss.MHP = 300;
    war().ShowAllHP();
    EXPECT_EQ(war().screen.boss.BossHPSlider, 0.5f);
    for (size_t area = 1; area <= 8; ++area)
        EXPECT_FLOAT_EQ(war().screen.HeroHPSlider[area], static_cast<float>(area) / 8) << area;
}

}  // namespace
}  // namespace tq
