/*
 * Drives a whole Game through Apply and checks which commands each screen accepts and with which
 * code the others are refused. The helpers build on one another, applying real commands to a fresh
 * TestGame until a known screen is reached, so a table row can name its starting state as a
 * function. The table pairs such a set-up with one command and its expected RefusalCode; the later
 * tests walk accepted sequences and read the game's state between steps.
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
    // The order is fixed: the first-start panel covers the title, and NewGame opens the tutorial
    // that CloseTeach ends. A failed ASSERT leaves only this helper, so the calling test still
    // goes on.
    ASSERT_TRUE(t.game->Apply(cmd::CloseAllowMenu{}));
    ASSERT_TRUE(t.game->Apply(cmd::NewGame{}));
    ASSERT_TRUE(t.game->Apply(cmd::CloseTeach{}));
}

void WithSettingsOpen(TestGame& t) {
    OnMainScreen(t);
    ASSERT_TRUE(t.game->Apply(cmd::ShowSetMenu{}));
}

// After the reload the game stands at the title without the first-start panel, so CloseAllowMenu
// is refused in this state.
void WithASave(TestGame& t) {
    OnMainScreen(t);
    ASSERT_TRUE(t.game->save.SaveGame());
    t.Reload();
}

TEST(CommandApply, RefusesWhatTheScreensCouldNotHaveProducedAndChangesNothing) {
    // The code tells which rule refused: tab 6 is OutOfRange because tabs run from 0 to 5, while
    // tab 3 is in range but locked in a new game, hence NotShown.
    const RefusalCase cases[] = {
        {"new game under the first-start panel", [](TestGame&) {}, cmd::NewGame{}, RefusalCode::OtherSurface},
        {"new game with a save", WithASave, cmd::NewGame{}, RefusalCode::NotShown},
        {"continue without a save", [](TestGame& t) { t.game->Apply(cmd::CloseAllowMenu{}); },
         cmd::ContinueGame{}, RefusalCode::NotShown},
        {"first-start panel not shown", WithASave, cmd::CloseAllowMenu{}, RefusalCode::OtherSurface},
        {"page tab on the title screen", WithASave, cmd::MainMenuSelect{0}, RefusalCode::OtherSurface},
        {"page tab above the six", OnMainScreen, cmd::MainMenuSelect{6}, RefusalCode::OutOfRange},
        {"page tab below the six", OnMainScreen, cmd::MainMenuSelect{-1}, RefusalCode::OutOfRange},
        {"page tab not unlocked", OnMainScreen, cmd::MainMenuSelect{3}, RefusalCode::NotShown},
        {"page tab under the tutorial",
         [](TestGame& t) {
             // Stops one step short of OnMainScreen, leaving the opening tutorial on top.
             t.game->Apply(cmd::CloseAllowMenu{});
             t.game->Apply(cmd::NewGame{});
         },
         cmd::MainMenuSelect{1}, RefusalCode::OtherSurface},
        {"settings button under the open panel", WithSettingsOpen, cmd::ShowSetMenu{}, RefusalCode::OtherSurface},
        {"setting with the panel closed", OnMainScreen, cmd::Set1{true}, RefusalCode::OtherSurface},
        {"number format out of range", WithSettingsOpen, cmd::Set2{3}, RefusalCode::OutOfRange},
        {"quit with the panel closed", OnMainScreen, cmd::OnCloseGame{}, RefusalCode::OtherSurface},
        {"tutorial button not reached yet", WithSettingsOpen, cmd::SwitchHelpName{"Hard难度"}, RefusalCode::NotShown},
        {"tutorial name of no button", WithSettingsOpen, cmd::SwitchHelpName{"强袭"}, RefusalCode::NotShown},
        {"close a popup that is not open", OnMainScreen, cmd::CloseHelp{}, RefusalCode::OtherSurface},
        {"related topic without its button",
         [](TestGame& t) {
             OnMainScreen(t);
             // Opened directly on the manager, this popup has no related topic, so the command
             // reaches its own surface and fails only for want of the button.
             t.game->help.GetHelp("x");
         },
         cmd::PressRelationButton{}, RefusalCode::NotShown},
        {"tutorial under a popup",
         [](TestGame& t) {
             t.game->Apply(cmd::CloseAllowMenu{});
             t.game->Apply(cmd::NewGame{});
             t.game->help.GetHelp("x");
         },
         cmd::CloseTeach{}, RefusalCode::OtherSurface},
        {"level list that is not open", OnMainScreen, cmd::CloseHelpList{}, RefusalCode::OtherSurface},
        {"a click while in the background",
         [](TestGame& t) {
             OnMainScreen(t);
             // The main screen is still on top here; being paused is what refuses the click.
             t.game->Apply(cmd::Pause{});
         },
         cmd::MainMenuSelect{1}, RefusalCode::Background},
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
    // Page 2 is open to a new game, unlike page 3 in the table above.
    EXPECT_TRUE(g.Apply(cmd::MainMenuSelect{2}));
    EXPECT_EQ(g.main.screen.openPage, 2);
    EXPECT_TRUE(g.Apply(cmd::ShowSetMenu{}));
    EXPECT_TRUE(g.Apply(cmd::Set2{1}));
    EXPECT_EQ(g.gameData.Set2, 1);
    EXPECT_TRUE(g.Apply(cmd::SwitchHelpName{"基本操作"}));
    EXPECT_EQ(g.TopSurface(), InputSurface::Teach);  // over the settings panel
    // Surfaces close from the top down: the same command is taken two lines later, once the
    // tutorial is gone.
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
    // A second Pause is accepted too, and pauses do not add up: the single Resume below undoes
    // both.
    EXPECT_TRUE(g.Apply(cmd::Pause{}));
    EXPECT_TRUE(g.Apply(cmd::Resume{}));
    EXPECT_FALSE(g.engine.Paused());
    EXPECT_TRUE(g.Apply(cmd::Clock{}));
    EXPECT_FALSE(g.QuitRequested());
    EXPECT_TRUE(g.Apply(cmd::Quit{}));
    EXPECT_TRUE(g.QuitRequested());
}

// The table refuses this same command when the settings panel is closed.
TEST(CommandApply, TheQuitButtonEndsTheGameFromTheSettingsPanel) {
    TestGame t;
    WithSettingsOpen(t);
    EXPECT_TRUE(t.game->Apply(cmd::OnCloseGame{}));
    EXPECT_TRUE(t.game->QuitRequested());
}

}  // namespace
}  // namespace tq
