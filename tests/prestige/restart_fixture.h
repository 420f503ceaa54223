#pragma once
#include <gtest/gtest.h>

#include "game/game.h"
#include "support/test_platform.h"

namespace tq::testing {

// A game on its main screen for the time-sand reset: a second run at boss level 100, its
// time-sand skill learned.
inline void PrepareSecondRun(Game& g) {
    GameData& d = g.gameData;
    g.main.NewGame();
    g.help.CloseTeach();
    d.Round = 2;
    d.BossLv = 100;
    d.BossMaxLv = 100;
    d.GameStage = 15;
    d.SkillLv0[33] = 1;
    d.Yabou = 1000;
}

// Runs the engine with the clock standing (no ticks).
inline void FramesWithoutTicks(Game& g, int n) {
    const bool title = g.main.screen.开始界面Visible;
    g.main.screen.开始界面Visible = true;
    for (int i = 0; i < n; ++i) g.Frame(1.0 / 60);
    g.main.screen.开始界面Visible = title;
}

// Opens the screen, confirms and lets the reset run to its end.
inline void ResetRun(Game& g) {
    g.reStart.ShowReStartMenu();
    g.reStart.DoReStart();
    FramesWithoutTicks(g, 3);
}

// The second run of PrepareSecondRun as a fixture.
class ReStartTest : public ::testing::Test {
protected:
    ReStartTest() : g(*t.game), d(g.gameData), r(g.reStart) { PrepareSecondRun(g); }

    void Frames(int n) { FramesWithoutTicks(g, n); }
    void Reset() { ResetRun(g); }

    TestGame t;
    Game& g;
    GameData& d;
    ReStart& r;
};

}  // namespace tq::testing
