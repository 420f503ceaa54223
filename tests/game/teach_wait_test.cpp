// A tutorial that comes due while a panel stands over the main screen waits for the main screen
// instead of opening over the panel and taking its presses; the record moves exactly as if it
// had shown at once.
#include <gtest/gtest.h>

#include <string>

#include "persistence/save_codec.h"
#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

// A new game one strike away from boss level 3, whose arrival teaches 【敌人】.
struct DueTutorial {
    DueTutorial() {
        EXPECT_TRUE(game.Apply(cmd::CloseAllowMenu{}));
        EXPECT_TRUE(game.Apply(cmd::NewGame{}));
        EXPECT_TRUE(game.Apply(cmd::CloseTeach{}));
        game.gameData.GameStage = 1;
        game.gameData.BossLv = 2;
        game.war.刷新Boss能力();
        game.gameData.BossHP = 1;
    }
    // Frames until the tutorial comes due (its panel open, shown or waiting); how many ran.
    int RunUntilDue() {
        const int start = frames_;
        while (!game.help.screen.teach.visible && frames_ - start < 1200) Frame(1);
        return frames_;
    }
    void Frame(int n) {
        for (int i = 0; i < n; ++i, ++frames_) game.Frame(1.0 / 60);
    }
    std::string Record() const { return SerializeBody(game.gameData); }
    const HelpScreen::Teach& Teach() const { return game.help.screen.teach; }

    TestGame t;
    Game& game = *t.game;
    int frames_ = 0;
};

TEST(TeachWait, ATutorialDueOverTheImportPanelWaitsForTheMainScreenAndMovesTheRecordAsShown) {
    DueTutorial over, plain;
    ASSERT_TRUE(over.game.Apply(cmd::ShowSetMenu{}));
    ASSERT_TRUE(over.game.Apply(cmd::ShowSaveTextMenu{}));
    const int due = plain.RunUntilDue();
    ASSERT_EQ(over.RunUntilDue(), due) << "due at the same moment";
    EXPECT_EQ(over.game.gameData.GameStage, 2);
    EXPECT_EQ(over.Record(), plain.Record());

    // Over the import panel it waits; the panel keeps its presses, the battle stands as under a
    // shown tutorial.
    EXPECT_TRUE(over.Teach().waiting);
    EXPECT_EQ(over.Teach().text.rfind("【敌人】", 0), 0u) << over.Teach().text;
    EXPECT_EQ(over.game.TopSurface(), InputSurface::SaveText);
    EXPECT_FALSE(plain.Teach().waiting);
    EXPECT_EQ(plain.game.TopSurface(), InputSurface::Teach);
    const int32_t turns = over.game.war.AllTurn;
    over.Frame(180);
    plain.Frame(180);
    EXPECT_EQ(over.game.war.AllTurn, turns);
    EXPECT_EQ(over.Record(), plain.Record());
    EXPECT_TRUE(over.game.Apply(cmd::InPortSave{"not a save text"}));  // answered with its message
    EXPECT_TRUE(over.game.help.screen.popup.visible);
    EXPECT_TRUE(over.game.Apply(cmd::CloseHelp{}));
    EXPECT_TRUE(over.game.Apply(cmd::CloseSaveTextMenu{}));
    EXPECT_TRUE(over.Teach().waiting) << "the settings panel is still open";
    EXPECT_FALSE(over.game.Apply(cmd::CloseTeach{}));

    // Back on the main screen it shows, and closing it lets the battle go on as in the game
    // where it showed at once.
    EXPECT_TRUE(over.game.Apply(cmd::CloseSetMenu{}));
    EXPECT_FALSE(over.Teach().waiting);
    EXPECT_EQ(over.game.TopSurface(), InputSurface::Teach);
    EXPECT_TRUE(over.game.Apply(cmd::CloseTeach{}));
    EXPECT_TRUE(plain.game.Apply(cmd::CloseTeach{}));
    over.Frame(600);
    plain.Frame(600);
    EXPECT_GT(over.game.war.AllTurn, turns);
    EXPECT_EQ(over.Record(), plain.Record());
}

TEST(TeachWait, TutorialsDueWhileOneWaitsAreReadInTheOrderTheyCame) {
    DueTutorial d;
    ASSERT_TRUE(d.game.Apply(cmd::ShowSetMenu{}));
    d.RunUntilDue();
    ASSERT_TRUE(d.Teach().waiting);
    // The next one comes due by itself meanwhile: boss level 5 reached in a frame (the battle
    // stands still under a tutorial, so another way than a strike).
    bool next = true;
    d.game.engine.AddUpdate([&d, &next](double) {
        if (!next) return;
        next = false;
        d.game.gameData.BossLv = 4;
        d.game.gameData.BossHP = 0;
        d.game.war.NewBoss();
    });
    d.Frame(1);
    ASSERT_TRUE(d.Teach().waiting);
    EXPECT_TRUE(d.game.Apply(cmd::CloseSetMenu{}));
    ASSERT_FALSE(d.Teach().waiting);
    const std::string& text = d.Teach().text;
    const size_t enemy = text.find("【敌人】"), range = text.find("【攻击范围】");
    ASSERT_NE(enemy, std::string::npos) << text;
    ASSERT_NE(range, std::string::npos) << text;
    EXPECT_LT(enemy, range);
    EXPECT_EQ(d.game.gameData.GameStage, 3);
}

TEST(TeachWait, ATutorialAPressAsksForShowsAtOnceOverItsPanel) {
    DueTutorial d;
    ASSERT_TRUE(d.game.Apply(cmd::ShowSetMenu{}));
    ASSERT_TRUE(d.game.Apply(cmd::SwitchHelpName{"基本操作"}));  // the settings' tutorial list
    EXPECT_TRUE(d.Teach().visible);
    EXPECT_FALSE(d.Teach().waiting);
    EXPECT_EQ(d.game.TopSurface(), InputSurface::Teach);
}

}  // namespace
}  // namespace tq
