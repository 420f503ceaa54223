#pragma once
#include <gtest/gtest.h>

#include "game/game.h"
#include "support/test_platform.h"

namespace tq::testing {

// A new game on the main screen, with helpers to set up fighters and the boss by hand. The
// battle's functions are called directly; Frames() runs the clock and the routines.
class BattleTest : public ::testing::Test {
protected:
    BattleTest() : g(*t.game), war(g.war), d(g.gameData) {
        g.main.NewGame();
        g.help.CloseTeach();
        d.Round = 2;
        // A boss that takes a while to fall, so a test sees its HP move.
        war.Boss.MHP = 1e9;
        d.BossHP = 1e9;
        war.Boss.DEF = 0;
        war.Boss.ATK = 10;
        war.Boss.Hit = 1;
        war.Boss.Death = 0;
        war.Boss.Fear = 0;
        war.Boss.IMG = 1;
    }

    // A plain fighter: no critical, evasion, pursuit, stacks or defence.
    Hero& Fighter(int area, double atk = 100, double hp = 1000) {
        Hero& h = war.Hero[static_cast<size_t>(area)];
        h.ATK = atk;
        h.HP = h.MHP = hp;
        h.Critical = 0;
        h.CriticalDMG = 100;
        h.Evasion = 0;
        h.AddAt = 0;
        h.DEF = 0;
        h.CounterBuff = h.Heat = h.Illusion = 0;
        h.High = 0;
        h.BaseJob = 1;
        h.Position = 1;
        war.ShowHP(area);
        return h;
    }

    // What one strike of the hero in `area` takes off the boss.
    double Strike(int area) {
        const double before = d.BossHP;
        war.HeroDmg(area);
        return before - d.BossHP;
    }

    // Frames of routines and tweens only: the clock stands still (as behind the title screen),
    // so no tick starts other actions meanwhile.
    void Frames(int n) {
        g.main.screen.开始界面Visible = true;
        for (int i = 0; i < n; ++i) g.Frame(1.0 / 60);
        g.main.screen.开始界面Visible = false;
    }

    TestGame t;
    Game& g;
    War& war;
    GameData& d;
};

}  // namespace tq::testing
