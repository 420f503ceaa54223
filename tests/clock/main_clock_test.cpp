/*
 * Runs the game frame by frame and checks what Main does once per second and once per tick. Two
 * accumulators are fed by the frame time: the second step counts play time, records LeaveTime,
 * saves and compares its pace with the device clock, while the tick advances the round, cooldowns,
 * growth and the open page. An ad buff halves the tick's length but not the second's. The Frame
 * helper moves the device clock and the game together unless a test wants them to disagree.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

class ClockTest : public ::testing::Test {
protected:
    // A game starts on the title screen, where the clock stands still; with that hidden, frames
    // count from the first one.
    ClockTest() { main().screen.开始界面Visible = false; }
    Main& main() { return t.game->main; }
    GameData& d() { return t.data(); }
    // One frame of dt seconds, with the device clock moving by the same time.
    void Frame(double dt, double wallSeconds = -1) {
        // A negative value means the same time as dt. Zero is a real choice: the game steps while
        // the device clock stands still.
        const double wall = wallSeconds < 0 ? dt : wallSeconds;
        t.env.clock.Advance(static_cast<int64_t>(wall * kTicksPerSecond));
        t.game->Frame(dt);
    }
    TestGame t;
};

TEST_F(ClockTest, TitleScreenStopsTheClock) {
    main().screen.开始界面Visible = true;
    for (int i = 0; i < 10; ++i) Frame(1.0);
    EXPECT_EQ(d().PlayTime, 0);
    EXPECT_EQ(d().RoundTime, 0);
    // Time on the title screen is not stored up either, so leaving it does not set off a step at
    // once.
    EXPECT_EQ(main().TimeCheck1, 0);
}

TEST_F(ClockTest, SecondStepAndTickEachOncePerSecond) {
    for (int i = 0; i < 128; ++i) Frame(1.0 / 64);  // exact in binary: 64 frames make a second
    EXPECT_EQ(d().PlayTime, 2);
    EXPECT_EQ(d().RoundRealTime, 2);
    EXPECT_EQ(main().运行时长, 2);
    EXPECT_EQ(d().RoundTime, 2);
}

TEST_F(ClockTest, AStalledFrameDoesNotCatchUp) {
    // One long frame gives one second step and one tick, not two.
    Frame(2.5);
    EXPECT_EQ(d().PlayTime, 1);
    EXPECT_EQ(d().RoundTime, 1);
    EXPECT_EQ(main().TimeCheck1, 0);  // the excess is dropped
}

TEST_F(ClockTest, CountersOfSecondsAndTicksStopAtTheirLimit) {
    constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
    constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
    // One below the limit: the first step reaches it and the next two must leave it there, since
    // signed overflow is undefined.
    d().PlayTime = d().RoundRealTime = d().RoundTime = kMax64 - 1;
    main().运行时长 = kMax32 - 1;
    for (int i = 0; i < 3; ++i) Frame(1.0);
    EXPECT_EQ(d().PlayTime, kMax64);
    EXPECT_EQ(d().RoundRealTime, kMax64);
    EXPECT_EQ(d().RoundTime, kMax64);
    EXPECT_EQ(main().运行时长, kMax32);
}

TEST_F(ClockTest, AdBuffHalvesTheTickUntilItRunsOut) {
    d().ADBuff = 1;
    Frame(0.6);  // the buff read at the start of this frame allows a half-second tick
    EXPECT_EQ(d().RoundTime, 1);
    EXPECT_EQ(d().ADBuff, 0);
    // With the buff gone, 0.6 s is short of a tick; the 0.4 s that follow complete the second.
    Frame(0.6);
    EXPECT_EQ(d().RoundTime, 1);  // now a full second is needed
    Frame(0.4);
    EXPECT_EQ(d().RoundTime, 2);
}

TEST_F(ClockTest, SixtyFramesOfASixtiethFallJustShortOfASecond) {
    // The accumulators are single precision, as they always were: 60 x (1/60) sums to just
    // under 1, so at 60 frames per second each step comes one frame late.
    for (int i = 0; i < 60; ++i) Frame(1.0 / 60);
    EXPECT_EQ(d().PlayTime, 0);
    Frame(1.0 / 60);
    EXPECT_EQ(d().PlayTime, 1);
}

TEST_F(ClockTest, BuffedTicksRunTwicePerSecond) {
    // One second holds two half-second ticks, each using one of the buff: 100 becomes 98. PlayTime
    // still gains 1.
    d().ADBuff = 100;
    for (int i = 0; i < 64; ++i) Frame(1.0 / 64);
    EXPECT_EQ(d().RoundTime, 2);
    EXPECT_EQ(d().ADBuff, 98);
    EXPECT_EQ(d().PlayTime, 1);
}

TEST_F(ClockTest, LeaveTimeFollowsTheLocalClockButNeverMovesBack) {
    Frame(1.0);
    const int64_t first = d().LeaveTime;
    EXPECT_EQ(first, t.env.clock.LocalTicks() / kTicksPerSecond);
    // With the clock an hour back, LeaveTime keeps its highest reading while now follows the
    // clock. Were LeaveTime to follow too, setting the clock forward again would look like an
    // hour's absence.
    t.env.clock.Advance(-3600 * kTicksPerSecond);
    Frame(1.0);
    EXPECT_EQ(d().LeaveTime, first);
    EXPECT_EQ(main().now, t.env.clock.LocalTicks() / kTicksPerSecond);
}

// Boss level and stage at the start, seconds run, and whether a save file exists at the end.
struct AutoSaveCase {
    int64_t bossLv;
    int32_t gameStage;
    int seconds;
    bool saved;
};

class AutoSaveTest : public ClockTest, public ::testing::WithParamInterface<AutoSaveCase> {};

TEST_P(AutoSaveTest, SavesEveryFifthSecondOutsideTheOpening) {
    const auto c = GetParam();
    d().BossLv = c.bossLv;
    d().GameStage = c.gameStage;
    for (int i = 0; i < c.seconds; ++i) Frame(1.0);
    EXPECT_EQ(t.env.files.Exists(t.game->save.PathOf(Save::kCurrentFile)), c.saved);
}

// With the boss at level 2 and the stage at 3 or 4, twelve seconds pass without a save. Boss level
// 3 or stage 5 is enough by itself to allow it, and then the file appears at the fifth second, not
// the fourth.
INSTANTIATE_TEST_SUITE_P(Opening, AutoSaveTest,
                         ::testing::Values(AutoSaveCase{2, 3, 12, false}, AutoSaveCase{2, 4, 12, false},
                                           AutoSaveCase{3, 3, 4, false}, AutoSaveCase{3, 3, 5, true},
                                           AutoSaveCase{1, 5, 5, true}));

TEST_F(ClockTest, SpeedCheckPenalisesTwentyNineStepsInNineteenSeconds) {
    d().Exp = 5000;
    Frame(1.0);  // opens the window
    // The device clock moves for the first 19 steps and stands still for the last 10: 29 game
    // seconds in 19 real ones.
    for (int i = 0; i < 29; ++i) Frame(1.0, i < 19 ? 1.0 : 0.0);
    EXPECT_EQ(d().Exp, 0);
    EXPECT_TRUE(t.game->help.screen.popup.visible);
    EXPECT_EQ(t.game->help.screen.popup.text, "系统时间错误");
    EXPECT_EQ(main().SpeedCheck, 0);  // the next step opens a new window
}

TEST_F(ClockTest, SpeedCheckSparesTwentyNineStepsInTwentySeconds) {
    d().Exp = 5000;
    Frame(1.0);
    // One more real second for the same 29 steps is enough to escape the penalty.
    for (int i = 0; i < 29; ++i) Frame(1.0, i < 20 ? 1.0 : 0.0);
    EXPECT_EQ(d().Exp, 5000);
    EXPECT_FALSE(t.game->help.screen.popup.visible);
}

TEST_F(ClockTest, SpeedCheckIgnoresALocalClockChange) {
    d().Exp = 5000;
    Frame(1.0);
    for (int i = 0; i < 29; ++i) {
        // Just the local reading jumps, so the pace has to be measured by a clock that local time
        // changes do not touch.
        if (i == 10) t.env.clock.ShiftLocal(-3600 * kTicksPerSecond);  // daylight saving ends
        Frame(1.0);
    }
    EXPECT_EQ(d().Exp, 5000);
}

TEST_F(ClockTest, AetherIsRoundedThenCappedOnlyWhenItGrows) {
    d().Aether = 1.23456;
    Frame(1.0);
    EXPECT_EQ(d().Aether, 1.23456);  // no growth: not even rounded

    t.game->summon.AetherMax = 100;
    // Halves go to the even digit: 0.125 becomes 0.12 and 0.375 becomes 0.38. 1.0 + 0.005 lies
    // just under 1.005 in binary, so it rounds down to 1.0.
    struct Step {
        double before, grow, after;
    };
    // 0.125 and 0.375 are exact in binary, so these are true halves at two decimals.
    for (const Step& s : {Step{0, 0.125, 0.12}, Step{0, 0.375, 0.38}, Step{1.0, 0.005, 1.0}}) {
        d().Aether = s.before;
        t.game->summon.AetherGrow = s.grow;
        Frame(1.0);
        EXPECT_DOUBLE_EQ(d().Aether, s.after) << s.before << " + " << s.grow;
    }
    d().Aether = 99.999;
    t.game->summon.AetherGrow = 5;
    Frame(1.0);
    EXPECT_EQ(d().Aether, 100);
}

TEST_F(ClockTest, LeadershipGrowsUpToItsCeilingWithoutRounding) {
    // The first step keeps all four decimals. Three steps make 0.9999 and the fourth would make
    // 1.3332, so it is cut to 1.0.
    main().LeaderGrow = 0.3333;
    main().LeaderMax = 1.0;
    Frame(1.0);
    EXPECT_DOUBLE_EQ(d().Leader, 0.3333);
    for (int i = 0; i < 5; ++i) Frame(1.0);
    EXPECT_EQ(d().Leader, 1.0);
}

TEST_F(ClockTest, TickCountsDownCooldownsAndSkillIcons) {
    // Entries 0 to 5 go down by one and stop at 0; the nines in entries 6 to 9 do not move.
    d().ActiveSkillCD = {3, 2, 0, 1, 0, 4, 9, 9, 9, 9};
    War& war = t.game->war;
    war.ActiveSkill[1] = 2;
    war.ActiveSummonSk[2] = 1;
    Frame(1.0);
    EXPECT_EQ(d().ActiveSkillCD, (Int32Array{2, 1, 0, 0, 0, 3, 9, 9, 9, 9}));
    EXPECT_TRUE(war.ActiveSkillIcon[1].visible);
    EXPECT_EQ(war.ActiveSkillIcon[1].text, "1");
    EXPECT_FALSE(war.ActiveSkillIcon[2].visible);
    EXPECT_TRUE(war.ActiveSkillIcon[5].visible);  // summon active 2 shows icon 5
    // An icon still shows "0" on the tick its counter runs out and is hidden on the next one.
    EXPECT_EQ(war.ActiveSkillIcon[5].text, "0");
    Frame(1.0);
    EXPECT_FALSE(war.ActiveSkillIcon[5].visible);
    EXPECT_EQ(war.ActiveSkillIcon[1].text, "0");
}

TEST_F(ClockTest, RefreshShowsTheCountersAndOnlyTouchesTheOpenPage) {
    d().Exp = 123456;
    d().ADBuff = 5;
    d().TreasureHave[0] = 2;
    main().MainMenuSelect(3);
    // Half a second is enough for a tick because of the buff, which that tick lowers from 5 to 4.
    Frame(0.5);  // the buffed tick
    const auto& s = main().screen;
    // From ten thousand on, numbers are shown in units of 万: 123456 is 12.3456, rounded to 12.35.
    EXPECT_EQ(s.ExpTxt, "EXP 12.35万");
    EXPECT_EQ(s.ADBuffTxt, "外部资本 4");
    EXPECT_TRUE(s.boxes[0].visible);
    EXPECT_EQ(s.boxes[0].count, "x2");
    EXPECT_FALSE(s.boxes[2].visible);
    EXPECT_EQ(s.MainMenu, (std::array<bool, 6>{false, false, false, true, false, false}));
    d().ADBuff = 0;
    main().刷新显示();
    EXPECT_EQ(s.ADBuffTxt, "");
}

TEST_F(ClockTest, TheTickRedrawsTheListOfTheOpenPageOnly) {
    d().HeroLv[1] = 5;
    d().Exp = 1000;
    HeroListScreen::Row& hero = t.game->heroData.listScreen.rows[1];
    SkillScreen::Row& skill = t.game->skillData.screen.rows[5];
    // Another page open: neither list is touched.
    main().MainMenuSelect(3);
    // Blanked after the page was chosen, so anything found in these rows later was drawn by the
    // tick.
    hero = {};
    skill.offered = false;
    Frame(1.0);
    EXPECT_FALSE(hero.visible);
    EXPECT_EQ(hero.Lv, "");
    EXPECT_FALSE(skill.offered);
    // The hero page: its list is redrawn each tick.
    main().MainMenuSelect(0);
    // Changed after the page was opened, so "Lv6" cannot come from the drawing done on opening.
    d().HeroLv[1] = 6;
    Frame(1.0);
    EXPECT_TRUE(hero.visible);
    EXPECT_EQ(hero.Lv, "Lv6");
    EXPECT_EQ(hero.Cost, "60");
    EXPECT_FALSE(skill.offered);
    // The skill page: its list, and the hero list keeps what it showed.
    main().MainMenuSelect(1);
    t.game->skillData.MenuSelect(4);
    // The hero list must go on showing Lv6 while another page is open, although the level is now
    // 7.
    d().HeroLv[1] = 7;
    d().SkillLv0[5] = 2;
    Frame(1.0);
    EXPECT_EQ(hero.Lv, "Lv6");
    EXPECT_TRUE(skill.offered);
    EXPECT_EQ(skill.Lv, "Lv2");
    EXPECT_EQ(skill.Cost, "300");
}

}  // namespace
}  // namespace tq
