// The refresh pass: what the rules below the clock mark is redrawn once, at the end of the frame
// or the command that marked it, and nothing that was not marked is touched in between ticks.
#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

class ScreenRefreshTest : public ::testing::Test {
protected:
    ScreenRefreshTest() {
        g.main.NewGame();
        g.help.CloseTeach();
    }
    TestGame t;
    Game& g = *t.game;
};

TEST_F(ScreenRefreshTest, AMarkedScreenIsRedrawnWhenTheFrameEndsAndAnUnmarkedOneIsLeftAlone) {
    g.gameData.Exp = 123456;
    const std::string before = g.main.screen.ExpTxt;
    g.Frame(1.0 / 60);  // no tick is due yet
    EXPECT_EQ(g.main.screen.ExpTxt, before);
    g.ui.screenRefresh->Mark(ScreenRefresh::Display);
    g.Frame(1.0 / 60);
    EXPECT_EQ(g.main.screen.ExpTxt, "EXP " + g.help.ShowNum(123456));
    EXPECT_FALSE(g.main.screenRefresh.Any());
}

TEST_F(ScreenRefreshTest, ACommandsMarksAreRedrawnBeforeTheNextCommandReadsTheScreens) {
    // The tactics page's tabs: the treasure list and the ad page, which other managers show,
    // follow the page as soon as the press is taken, so that the next press finds them.
    g.main.MainMenuSelect(2);
    g.main.screen.sysMenu.Menu2_4 = true;
    ASSERT_TRUE(g.Apply(cmd::ShowAllTreasureList{}));
    EXPECT_TRUE(g.treasure.list.visible);
    EXPECT_FALSE(g.adBuff.screen.adPageOpen);
    ASSERT_TRUE(g.Apply(cmd::ADPageSelect{true}));
    EXPECT_FALSE(g.treasure.list.visible);
    EXPECT_TRUE(g.adBuff.screen.adPageOpen);
    // A press that only the ad page takes is taken at once.
    EXPECT_TRUE(g.Apply(cmd::外部资本介入{}));
}

}  // namespace
}  // namespace tq
