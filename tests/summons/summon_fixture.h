#pragma once
#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace tq::testing {

// A new game with the summon page open on one of its menus; levels and currencies are set by
// hand and the page redrawn as the clock's refresh does.
class SummonTest : public ::testing::Test {
protected:
    SummonTest() : g(*t.game), summon(g.summon), d(g.gameData) {
        g.main.NewGame();
        g.help.CloseTeach();
        g.main.screen.sysMenu.Menu4 = true;
    }
    // The summon page on screen with menu `menu` (1 list, 2 actives, 3 blue magic).
    void Open(int menu) {
        g.main.MainMenuSelect(4);
        summon.MenuSelect(menu);
    }
    const SummonScreen::Entry& Entry(int id) const { return summon.screen.SummonGrid[static_cast<size_t>(id)]; }
    const SummonScreen::SummonIcon& Icon(int act) const { return summon.screen.ActiveSummon[static_cast<size_t>(act)]; }
    const SummonScreen::BlueMagicRow& Row(int id) const { return summon.screen.BlueMagicGrid[static_cast<size_t>(id)]; }

    TestGame t;
    Game& g;
    Summon& summon;
    GameData& d;
};

}  // namespace tq::testing
