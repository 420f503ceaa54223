#pragma once
#include <gtest/gtest.h>

#include "game/game.h"
#include "support/test_platform.h"

namespace tq::testing {

// A game on its main screen for the time-sand reset: a second run at boss level 100, its
// time-sand skill learned. Frames() runs the engine with the clock standing (no ticks).
class ReStartTest : public ::testing::Test {
protected:
    ReStartTest() : g(*t.game), d(g.gameData), r(g.reStart) {
        g.main.NewGame();
        g.help.CloseTeach();
        d.Round = 2;
        d.BossLv = 100;
        d.BossMaxLv = 100;
        d.GameStage = 15;
        d.SkillLv0[33] = 1;
        d.Yabou = 1000;
    }

    void Frames(int n) {
        const bool title = g.main.screen.开始界面Visible;
        g.main.screen.开始界面Visible = true;
        for (int i = 0; i < n; ++i) g.Frame(1.0 / 60);
        g.main.screen.开始界面Visible = title;
    }
    // Opens the screen, confirms and lets the reset run to its end.
    void Reset() {
        r.ShowReStartMenu();
        r.DoReStart();
        Frames(3);
    }

    TestGame t;
    Game& g;
    GameData& d;
    ReStart& r;
};

}  // namespace tq::testing
