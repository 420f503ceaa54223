/*
 * Drives a whole test game through starting, continuing, repairing an old run, turning the game
 * day and coming back after an absence. Tests set the saved data and the device clock by hand,
 * call the step of Main under test, then read the data and the screens' texts. Absence is measured
 * from LeaveTime in whole seconds of the local clock, so that value has to be set, or recorded by
 * a frame, before the clock is moved. Pausing and resuming the engine reaches the same crediting
 * as a direct call.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

// The helpers return references into the one TestGame, so what a test writes through them is what
// the game reads.
class GameStartTest : public ::testing::Test {
protected:
    Main& main() { return t.game->main; }
    GameData& d() { return t.data(); }
    const HelpScreen& help() { return t.game->help.screen; }
    // Sets the device clock to a local reading (UTC alike) in whole seconds since 0001-01-01.
    void SetClockSeconds(int64_t seconds) {
        // Ticks are the clock's unit; passing the same reading twice leaves no time zone offset
        // between local and UTC.
        t.env.clock.Set(seconds * kTicksPerSecond, seconds * kTicksPerSecond);
    }
    TestGame t;
};

TEST_F(GameStartTest, NewGameOwnsTheFirstThreeHeroesAndShowsTheOpeningTutorial) {
    // A value other than 0, so the 0 checked below shows that NewGame resets it.
    d().GameStage = 9;
    main().NewGame();
    EXPECT_FALSE(main().screen.开始界面Visible);
    // The index is the slot and the value the hero standing there: hero 2 is in slot 5 and hero 3
    // in slot 7. That is why slots 1, 5 and 7 are the visible ones below.
    EXPECT_EQ(d().HeroSet, (Int32Array{0, 1, 6, 8, 4, 2, 5, 3, 7, 0}));
    EXPECT_EQ(d().HeroLv[1], 1);
    EXPECT_EQ(d().HeroLv[3], 1);
    EXPECT_EQ(d().HeroLv[4], 0);
    EXPECT_EQ(d().BossLv, 1);
    EXPECT_EQ(d().BossHP, 300);
    EXPECT_EQ(d().GameStage, 0);
    EXPECT_TRUE(main().已初始化);
    EXPECT_EQ(d().DateYMD, (DateTimeValue{t.env.clock.UtcTicks(), true}));
    EXPECT_TRUE(help().teach.visible);
    EXPECT_TRUE(help().teach.text.starts_with("左侧为敌人，右侧为我方单位"));
    EXPECT_EQ(t.game->war.screen.boss.BossLvTxt, "Lv 1");
    // The settings' tutorial list opens the same text again.
    const std::string opening = help().teach.text;
    // Closed first, so the text being visible afterwards proves that SwitchHelp opened it.
    t.game->help.CloseTeach();
    t.game->help.SwitchHelp("基本操作");
    EXPECT_TRUE(help().teach.visible);
    EXPECT_EQ(help().teach.text, opening);
    // Heroes 1, 2 and 3 stand in slots 1, 5 and 7 of the default line-up, healed to full.
    const auto& war = t.game->war;
    for (int slot = 1; slot <= 8; ++slot) {
        EXPECT_EQ(war.screen.heroVisible[slot], slot == 1 || slot == 5 || slot == 7) << slot;
        EXPECT_EQ(war.nodes.HeroArea[slot]->position, UI::formationPosUP[0][slot]) << slot;
        EXPECT_EQ(war.Hero[slot].HP, war.Hero[slot].MHP) << slot;
    }
}

TEST_F(GameStartTest, ContinueRestoresTheSavedRun) {
    main().NewGame();
    d().BossLv = 40;
    d().Exp = 1234;
    d().Formation = 2;
    // A level above 0 is what makes a hero owned; hero 8 stands in slot 3, which must therefore
    // show up after loading.
    d().HeroLv[8] = 3;
    d().Set1 = 1;
    // Reload needs a save to start from, so the test stops here if writing fails.
    ASSERT_TRUE(t.game->save.SaveGame());
    t.Reload();
    main().ContinueGame();
    EXPECT_FALSE(main().screen.开始界面Visible);
    EXPECT_EQ(d().BossLv, 40);
    EXPECT_EQ(main().screen.ExpTxt, "EXP 1234");
    EXPECT_EQ(t.game->war.screen.boss.BossLvTxt, "Lv 40");
    EXPECT_TRUE(main().已初始化);
    EXPECT_TRUE(t.game->setting.screen.neverSleep);
    const auto& war = t.game->war;
    // The first index is the saved Formation, 2, and the second the slot.
    EXPECT_EQ(war.nodes.HeroArea[4]->position, UI::formationPosUP[2][4]);
    EXPECT_TRUE(war.screen.heroVisible[3]);  // hero 8, now owned
    EXPECT_FALSE(war.screen.heroVisible[2]);  // hero 6, not owned
    for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(war.Hero[slot].HP, war.Hero[slot].MHP);
}

TEST_F(GameStartTest, OldProblemsAreRepaired) {
    struct Case {
        int32_t stage;
        int64_t lv, maxLv, lvAfter, maxLvAfter;
    };
    // The cap depends on the stage: 149 at stage 15, 250 at 16, 300 at 17, and none at 18, where
    // 450 and 480 pass unchanged. Level and highest level are capped separately, so at stage 16
    // the pair 250 and 149 stays as it is, although the highest is below the current.
    const Case cases[] = {
        {15, 150, 200, 149, 149}, {15, 149, 149, 149, 149}, {16, 251, 260, 250, 250},
        {16, 250, 149, 250, 149}, {17, 301, 400, 300, 300},  {18, 450, 480, 450, 480},
    };
    for (const auto& c : cases) {
        d().GameStage = c.stage;
        d().BossLv = c.lv;
        d().BossMaxLv = c.maxLv;
        main().处理旧问题();
        EXPECT_EQ(d().BossLv, c.lvAfter) << "stage " << c.stage << " level " << c.lv;
        EXPECT_EQ(d().BossMaxLv, c.maxLvAfter) << "stage " << c.stage << " level " << c.maxLv;
    }
}

TEST_F(GameStartTest, ALaterRunWithoutAmbitionGetsItsStartingAmbition) {
    d().GameStage = 40;
    d().Round = 2;
    main().处理旧问题();
    EXPECT_EQ(d().Yabou, 15);
    // Ambition already partly spent must not be topped up to 15 by a second repair.
    d().Yabou = 3;
    main().处理旧问题();
    EXPECT_EQ(d().Yabou, 3);
}

TEST_F(GameStartTest, SummonPrerequisitesReadTheLevelsBeforeTheRepair) {
    d().GameStage = 31;
    d().SummonLv[26] = 2;  // 25 and 24 missing: only 25 is given, 24 was not needed before
    d().SummonLv[23] = 1;  // 19 missing
    main().处理旧问题();
    EXPECT_EQ(d().SummonLv[25], 1);
    EXPECT_EQ(d().SummonLv[24], 0);
    EXPECT_EQ(d().SummonLv[19], 1);
    // One stage later the same gap, 23 without 19, is left alone: this repair depends on the
    // stage.
    d().GameStage = 32;
    d().SummonLv[19] = 0;
    main().处理旧问题();
    EXPECT_EQ(d().SummonLv[19], 0);
}

TEST_F(GameStartTest, TheGameDayTurnsAtMidnightInUtcPlusEight) {
    // 2026-06-01 15:59 UTC is 23:59 at UTC+8; 16:01 UTC is 00:01 the next game day.
    const int64_t at2359 = DaysFromCivil({2026, 6, 1}) * 86400 + 15 * 3600 + 59 * 60;
    SetClockSeconds(at2359 - 60);
    main().DateCheck();  // the empty date resets
    EXPECT_EQ(d().DateYMD.ticks, (at2359 - 60) * kTicksPerSecond);
    // A marker: the daily reset puts it to 0, so it tells whether the day has turned.
    d().ADTimes = 3;
    SetClockSeconds(at2359);
    main().DateCheck();
    EXPECT_EQ(d().ADTimes, 3);
    // Two minutes on is 00:01 at UTC+8, though the UTC date is still the same; the reset also
    // stores the new moment as the date.
    SetClockSeconds(at2359 + 120);
    main().DateCheck();
    EXPECT_EQ(d().ADTimes, 0);
    EXPECT_EQ(d().DateYMD.ticks, (at2359 + 120) * kTicksPerSecond);
}

// One absence: seconds away, buff held on leaving, seconds credited, and buff left afterwards.
struct OfflineCase {
    int64_t away;
    int32_t adBuff;
    int64_t gain;
    int32_t adBuffAfter;
};

class OfflineTest : public GameStartTest, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineTest, CreditsTheAbsenceWithTheAdBuffDoublingIt) {
    const auto c = GetParam();
    const int64_t start = t.env.clock.LocalTicks() / kTicksPerSecond;
    d().LeaveTime = start;
    d().ADBuff = c.adBuff;
    // With a single non-zero average among the first three, that average is used as it is.
    d().DamageRecordData = {0, 400, 0, 0, 0};
    main().Exp倍率 = 100;  // 400 x 100 / 200 = 200 Exp per second
    d().ActiveSkillCD[2] = 100'000;
    d().ActiveSkillCD[5] = 50;
    t.game->war.ActiveSummonSk[3] = 50;
    SetClockSeconds(start + c.away);
    main().计算离线();
    EXPECT_EQ(d().Exp, 200.0 * static_cast<double>(c.gain));
    EXPECT_EQ(d().ADBuff, c.adBuffAfter);
    // A gain of 0 means the absence was too short to count, and then the cooldowns are left
    // untouched as well.
    if (c.gain > 0) {
        EXPECT_EQ(help().popup.text, "你离开了" + std::to_string(c.away) + "秒，获得了" +
                                         std::to_string(c.gain) + "秒的离线收益（上限12小时）\n获得了" +
                                         t.game->help.ShowNum(200.0 * static_cast<double>(c.gain)) + "Exp");
        // Cooldowns run down by the real absence: after 72000 s, 28000 remain, although just 43200
        // s of Exp were credited.
        EXPECT_EQ(d().ActiveSkillCD[2], std::max<int64_t>(0, 100'000 - c.away));  // uncapped
        EXPECT_EQ(d().ActiveSkillCD[5], 50 - c.away);  // the one counter not held at 0
        EXPECT_EQ(t.game->war.ActiveSummonSk[3], std::max<int64_t>(0, 50 - c.away));
    } else {
        EXPECT_FALSE(help().popup.visible);
        EXPECT_EQ(d().ActiveSkillCD[2], 100'000);
        EXPECT_EQ(d().ActiveSkillCD[5], 50);
    }
}

// Five seconds give nothing and six give six. 72000 s are cut to 12 x 3600 = 43200. The buff is
// used up at two per second and each buffed second counts double: 1000 covers all 100 s, giving
// 200 and leaving 800, while 50 covers 25 s, giving 100 + 25 = 125 and leaving 0.
INSTANTIATE_TEST_SUITE_P(Absences, OfflineTest,
                         ::testing::Values(OfflineCase{5, 0, 0, 0}, OfflineCase{6, 0, 6, 0},
                                           OfflineCase{72'000, 0, 43'200, 0},
                                           OfflineCase{100, 1000, 200, 800},
                                           OfflineCase{100, 50, 125, 0}));

TEST_F(GameStartTest, OfflineRefusesABadClock) {
    // Growth that would show in Leader if one of the refused absences were credited after all.
    main().LeaderGrow = 1;
    const int64_t start = t.env.clock.LocalTicks() / kTicksPerSecond;
    d().LeaveTime = start;
    SetClockSeconds(start - 600);  // set back ten minutes
    main().计算离线();
    // 600 s short of LeaveTime is shown as 10 minutes.
    EXPECT_EQ(help().popup.text, "系统时间错误，直到10分钟后，无法获得离线收益");
    // The digit groups are uneven; the value is 63913982483 seconds.
    SetClockSeconds(639'139'824'83);  // a second below the floor
    main().计算离线();
    EXPECT_EQ(help().popup.text, "系统时间与实际时间相差过大，无法获得离线收益");
    EXPECT_EQ(d().Leader, 0);
    // LeaveTime 0 means no departure is on record, so nothing is credited or reported, even with
    // the clock still below the floor.
    d().LeaveTime = 0;
    t.game->help.CloseHelp();
    main().计算离线();
    EXPECT_FALSE(help().popup.visible);
}

TEST_F(GameStartTest, AnAbsenceBeyondThirtyTwoBitsIsClampedWithoutOverflow) {
    // A damaged record may carry any LeaveTime; the subtraction must neither overflow nor wrap.
    for (const int64_t leaveTime : {std::numeric_limits<int64_t>::min(), int64_t{-1}}) {
        // Subtracting the smallest 64-bit value would overflow, and -1 gives an absence far beyond
        // 32 bits; both must end at 2147483647 s.
        d().LeaveTime = leaveTime;
        d().ActiveSkillCD[1] = 5;
        d().ActiveSkillCD[5] = 5;
        t.game->help.CloseHelp();
        main().计算离线();
        EXPECT_EQ(help().popup.text,
                  "你离开了2147483647秒，获得了43200秒的离线收益（上限12小时）\n获得了0Exp")
            << leaveTime;
        EXPECT_EQ(d().ActiveSkillCD[1], 0);
        // The counter not held at 0 gets the clamped absence too: 5 - 2147483647 = -2147483642,
        // which still fits in 32 bits.
        EXPECT_EQ(d().ActiveSkillCD[5], 5 - 2147483647);
    }
}

TEST_F(GameStartTest, OfflineAdvancesAetherAndLeadershipEvenWithoutDamage) {
    const int64_t start = t.env.clock.LocalTicks() / kTicksPerSecond;
    d().LeaveTime = start;
    // 40 s at 0.5 give 20, below the maximum of 30, and leadership gets 40 x 2 = 80, so neither
    // ceiling is met.
    t.game->summon.AetherGrow = 0.5;
    t.game->summon.AetherMax = 30;
    main().LeaderGrow = 2;
    main().LeaderMax = 1e9;
    SetClockSeconds(start + 40);
    main().计算离线();
    EXPECT_EQ(d().Exp, 0);
    EXPECT_EQ(d().Aether, 20);
    EXPECT_EQ(d().Leader, 80);
}

TEST_F(GameStartTest, OfflineExpPerSecondTakesTheMedianOfTheBestAverages) {
    struct Case {
        double a, b, c;
        int64_t bossLv;
        int32_t hard;
        double perSecond;  // with Exp倍率 200, so base x 1
    };
    // Averages of 0 are left out. One left is taken as it is, of two the lower, of three the
    // middle one. The boss level then cuts the 200: times 0.9 at level 61, 0.8 at 121 and 0.75 at
    // 251. On Hard at level 10 the factor is 0.7, giving 140.
    const Case cases[] = {
        {0, 0, 0, 1, 0, 0},        {0, 300, 0, 1, 0, 300},     {100, 300, 0, 1, 0, 100},
        {100, 300, 200, 60, 0, 200}, {100, 300, 200, 61, 0, 180}, {100, 300, 200, 121, 0, 160},
        {100, 300, 200, 251, 0, 150}, {100, 300, 200, 10, 1, 140},
    };
    main().Exp倍率 = 200;
    for (const auto& c : cases) {
        d().DamageRecordData = {c.a, c.b, c.c, 0, 0};
        d().BossLv = c.bossLv;
        d().Hard = c.hard;
        EXPECT_DOUBLE_EQ(main().每秒离线经验(), c.perSecond) << c.a << "," << c.b << "," << c.c;
    }
}

TEST_F(GameStartTest, ComingBackFromTheBackgroundCreditsTheTimeAway) {
    main().NewGame();
    d().DamageRecordData = {0, 400, 0, 0, 0};
    for (int i = 0; i < 2; ++i) {
        t.env.clock.Advance(kTicksPerSecond);
        t.game->Frame(1.0);  // records LeaveTime
    }
    t.game->engine.Pause();
    t.env.clock.Advance(100 * kTicksPerSecond);
    // The device clock has moved on, yet a paused engine runs no step: PlayTime stays at 2 and
    // LeaveTime keeps the moment of leaving.
    t.game->Frame(1.0);  // no frames while in the background
    EXPECT_EQ(d().PlayTime, 2);
    t.game->engine.Resume();
    // 400 x multiplier / 200 is the Exp per second, times the 100 s away; Resume alone has
    // credited it.
    EXPECT_EQ(d().Exp, 400 * main().Exp倍率 / 200 * 100);
    EXPECT_TRUE(help().popup.text.starts_with("你离开了100秒"));
}

TEST_F(GameStartTest, ASecondAbsenceWithinTheSameSecondIsNotCreditedAgain) {
    main().NewGame();
    d().DamageRecordData = {0, 400, 0, 0, 0};
    t.env.clock.Advance(kTicksPerSecond);
    t.game->Frame(1.0);  // records LeaveTime
    const double perSecond = 400 * main().Exp倍率 / 200;
    // Away, back for a tenth of a second (no one-second step runs), away again.
    struct Away {
        int seconds;
        const char* shown;
    };
    double credited = 0;
    for (const Away& a : {Away{100, "你离开了100秒"}, Away{30, "你离开了30秒"}}) {
        t.game->engine.Pause();
        t.env.clock.Advance(a.seconds * kTicksPerSecond);
        t.game->engine.Resume();
        credited += a.seconds;
        EXPECT_EQ(d().Exp, perSecond * credited) << a.shown;
        EXPECT_TRUE(help().popup.text.starts_with(a.shown)) << help().popup.text;
        // Resume itself must move LeaveTime up to now. Otherwise the second absence would be
        // counted from before the first, and the 100 s would be paid twice.
        EXPECT_EQ(d().LeaveTime, t.env.clock.LocalTicks() / kTicksPerSecond);
        // Too short for a one-second step, so this frame cannot be what updates LeaveTime.
        t.env.clock.Advance(kTicksPerSecond / 10);
        t.game->Frame(0.1);
    }
    // Coming back at once gives nothing more.
    t.game->help.CloseHelp();
    t.game->engine.Pause();
    t.game->engine.Resume();
    EXPECT_EQ(d().Exp, perSecond * credited);
    EXPECT_FALSE(help().popup.visible);
}

}  // namespace
}  // namespace tq
