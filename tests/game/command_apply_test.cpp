/*
 * Drives a test game with commands, as a player's clicks and the system's events would, and checks
 * which are taken and which are refused. The three helpers build on each other to bring a game
 * from the first-start panel to a known screen. The table of refusals pairs such a state with a
 * command and the reason text expected, while the later tests walk the accepted paths. What
 * decides most cases is the surface on top: a command meant for one underneath is refused until
 * the upper one is closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/command_text.h"
#include "game/game.h"
#include "game/screen_dump.h"
#include "persistence/save_codec.h"
#include "support/refusals.h"
#include "support/test_platform.h"

namespace tq {
namespace {

using testing::ExpectRefusals;
using testing::RefusalCase;
using testing::TestGame;

// A new game past its opening tutorial, on the main screen.
void OnMainScreen(TestGame& t) {
    // The order is fixed: the first-start panel covers the title, and the new game opens a
    // tutorial that covers the main screen. A failed ASSERT here leaves only this helper, so the
    // calling code still runs on.
    ASSERT_TRUE(t.game->Apply(cmd::CloseAllowMenu{}));
    ASSERT_TRUE(t.game->Apply(cmd::NewGame{}));
    ASSERT_TRUE(t.game->Apply(cmd::CloseTeach{}));
}

void WithSettingsOpen(TestGame& t) {
    OnMainScreen(t);
    ASSERT_TRUE(t.game->Apply(cmd::ShowSetMenu{}));
}

void WithASave(TestGame& t) {
    OnMainScreen(t);
    // The save is written directly rather than through a command. After the reload the game stands
    // at the title with no first-start panel, and NewGame is refused because a save exists.
    ASSERT_TRUE(t.game->save.SaveGame());
    t.Reload();
}

TEST(CommandApply, RefusesWhatTheScreensCouldNotHaveProducedAndChangesNothing) {
    // Each row holds a label, the steps that set up the state, the command and the expected
    // reason. The steps assume a game still on its first-start panel, so an empty lambda tests
    // that panel itself. Page 6 and page -1 fail the range check, while page 3 is in range but
    // refused as not unlocked.
    const RefusalCase cases[] = {
        {"new game under the first-start panel", [](TestGame&) {}, cmd::NewGame{}, "不在标题画面"},
        {"new game with a save", WithASave, cmd::NewGame{}, "按钮未显示"},
        {"continue without a save", [](TestGame& t) { t.game->Apply(cmd::CloseAllowMenu{}); },
         cmd::ContinueGame{}, "按钮未显示"},
        {"first-start panel not shown", WithASave, cmd::CloseAllowMenu{}, "不在初次启动面板"},
        {"page tab on the title screen", WithASave, cmd::MainMenuSelect{0}, "不在主画面"},
        {"page tab above the six", OnMainScreen, cmd::MainMenuSelect{6}, "参数超出范围"},
        {"page tab below the six", OnMainScreen, cmd::MainMenuSelect{-1}, "参数超出范围"},
        {"page tab not unlocked", OnMainScreen, cmd::MainMenuSelect{3}, "按钮未显示"},
        {"page tab under the tutorial",
         [](TestGame& t) {
             // Stops short of CloseTeach, so the tutorial stays on top.
             t.game->Apply(cmd::CloseAllowMenu{});
             t.game->Apply(cmd::NewGame{});
         },
         cmd::MainMenuSelect{1}, "当前为教程面板"},
        {"settings button under the open panel", WithSettingsOpen, cmd::ShowSetMenu{}, "当前为设置面板"},
        {"setting with the panel closed", OnMainScreen, cmd::Set1{true}, "不在设置面板"},
        {"number format out of range", WithSettingsOpen, cmd::Set2{3}, "参数超出范围"},
        {"quit with the panel closed", OnMainScreen, cmd::OnCloseGame{}, "不在设置面板"},
        {"tutorial button not reached yet", WithSettingsOpen, cmd::SwitchHelpName{"Hard难度"}, "按钮未显示"},
        {"tutorial name of no button", WithSettingsOpen, cmd::SwitchHelpName{"强袭"}, "按钮未显示"},
        {"close a popup that is not open", OnMainScreen, cmd::CloseHelp{}, "不在提示面板"},
        {"related topic without its button",
         [](TestGame& t) {
             OnMainScreen(t);
             // Opens the popup with a text that brings no related-topic button, so the panel is
             // right and only the button is lacking.
             t.game->help.GetHelp("x");
         },
         cmd::PressRelationButton{}, "按钮未显示"},
        {"tutorial under a popup",
         [](TestGame& t) {
             t.game->Apply(cmd::CloseAllowMenu{});
             t.game->Apply(cmd::NewGame{});
             // The popup opens over the unclosed tutorial, and the refusal names the popup.
             t.game->help.GetHelp("x");
         },
         cmd::CloseTeach{}, "当前为提示面板"},
        {"level list that is not open", OnMainScreen, cmd::CloseHelpList{}, "不在等级列表面板"},
        {"a click while in the background",
         [](TestGame& t) {
             OnMainScreen(t);
             t.game->Apply(cmd::Pause{});
         },
         cmd::MainMenuSelect{1}, "游戏在后台"},
    };
    ExpectRefusals(cases);
}

TEST(CommandApply, ThePanelsOfAFirstSessionTakeTheirCommandsInTurn) {
    TestGame t;
    Game& g = *t.game;
    EXPECT_EQ(g.TopSurface(), InputSurface::AllowMenu);
    EXPECT_TRUE(g.Apply(cmd::CloseAllowMenu{}));
    EXPECT_EQ(g.TopSurface(), InputSurface::Title);
    EXPECT_TRUE(g.Apply(cmd::NewGame{}));
    EXPECT_EQ(g.TopSurface(), InputSurface::Teach);  // the opening tutorial
    EXPECT_TRUE(g.Apply(cmd::CloseTeach{}));
    EXPECT_TRUE(g.Apply(cmd::MainMenuSelect{2}));
    EXPECT_EQ(g.main.screen.openPage, 2);
    EXPECT_TRUE(g.Apply(cmd::ShowSetMenu{}));
    EXPECT_TRUE(g.Apply(cmd::Set2{1}));
    EXPECT_EQ(g.gameData.Set2, 1);
    EXPECT_TRUE(g.Apply(cmd::SwitchHelpName{"基本操作"}));
    EXPECT_EQ(g.TopSurface(), InputSurface::Teach);  // over the settings panel
    // The same command succeeds two lines on, once CloseTeach has uncovered the settings panel.
    EXPECT_FALSE(g.Apply(cmd::CloseSetMenu{}));
    EXPECT_TRUE(g.Apply(cmd::CloseTeach{}));
    EXPECT_TRUE(g.Apply(cmd::CloseSetMenu{}));
    EXPECT_EQ(g.TopSurface(), InputSurface::Main);
}

TEST(CommandApply, SystemEventsAreAlwaysTakenAndQuitEndsTheGame) {
    TestGame t;
    Game& g = *t.game;
    EXPECT_TRUE(g.Apply(cmd::Pause{}));
    EXPECT_TRUE(g.engine.Paused());
    // A repeated Pause is accepted too, and pauses do not add up: the single Resume below ends
    // both.
    EXPECT_TRUE(g.Apply(cmd::Pause{}));
    EXPECT_TRUE(g.Apply(cmd::Resume{}));
    EXPECT_FALSE(g.engine.Paused());
    EXPECT_TRUE(g.Apply(cmd::Clock{}));
    EXPECT_FALSE(g.QuitRequested());
    EXPECT_TRUE(g.Apply(cmd::Quit{}));
    EXPECT_TRUE(g.QuitRequested());
}

TEST(CommandApply, TheQuitButtonEndsTheGameFromTheSettingsPanel) {
    TestGame t;
    WithSettingsOpen(t);
    EXPECT_TRUE(t.game->Apply(cmd::OnCloseGame{}));
    EXPECT_TRUE(t.game->QuitRequested());
}

}  // namespace
}  // namespace tq
