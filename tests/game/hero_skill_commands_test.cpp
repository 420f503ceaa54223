// The hero list's and the skill list's commands: what the rules refuse, and a session of them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/command_text.h"
#include "game/screen_dump.h"
#include "persistence/save_codec.h"
#include "support/refusals.h"
#include "support/test_platform.h"

namespace tq {
namespace {

using testing::ExpectRefusals;
using testing::RefusalCase;
using testing::TestGame;

// Gets a fresh game past the surfaces that take its first presses: the tutorial opened by NewGame
// holds the input until CloseTeach. A failed ASSERT_TRUE leaves only this helper, so the calling
// test runs on and fails at its own checks.
void OnHeroPage(TestGame& t) {
    ASSERT_TRUE(t.game->Apply(cmd::CloseAllowMenu{}));
    ASSERT_TRUE(t.game->Apply(cmd::NewGame{}));
    ASSERT_TRUE(t.game->Apply(cmd::CloseTeach{}));
}

void OnSkillPage(TestGame& t) {
    OnHeroPage(t);
    ASSERT_TRUE(t.game->Apply(cmd::MainMenuSelect{1}));
}

TEST(HeroSkillCommands, RefuseWhatTheListsDoNotShow) {
    // Each case gives a name, a setup, the command pressed and the refusal expected. The codes
    // differ by cause: OutOfRange is for numbers no list holds (hero 41, hero tab 3, skill 209,
    // skill tab 0), NotShown for valid ones the current view does not offer, and OtherSurface for
    // presses that another panel being open or closed rules out.
    const RefusalCase cases[] = {
        {"level-up of a locked hero", OnHeroPage, cmd::HeroLvUp{4}, RefusalCode::NotShown},
        {"level-up of a bench hero in the party view",
         [](TestGame& t) {
             OnHeroPage(t);
             // Hero 9 gets a level directly in the record, so the refusal comes from the party
             // view leaving him out and not from his being locked.
             t.data().HeroLv[9] = 1;
             t.game->heroData.ShowAllHeroList();
         },
         cmd::HeroLvUp{9}, RefusalCode::NotShown},
        {"hero id beyond the roster", OnHeroPage, cmd::HeroLvUp{41}, RefusalCode::OutOfRange},
        {"hero level-up from the skill page", OnSkillPage, cmd::HeroLvUp{1}, RefusalCode::NotShown},
        {"hero switch without the cost skill", OnHeroPage, cmd::HeroAutoSet{1}, RefusalCode::NotShown},
        {"hero tab beyond the three", OnHeroPage, cmd::HeroMenuSelect{3}, RefusalCode::OutOfRange},
        {"formation editor tab", OnHeroPage, cmd::HeroMenuSelect{2}, RefusalCode::NotShown},
        {"hero tab from another page", OnSkillPage, cmd::HeroMenuSelect{1}, RefusalCode::NotShown},
        {"job panel of a locked hero", OnHeroPage, cmd::JobInfOpen{20}, RefusalCode::NotShown},
        {"job description under the tutorial",
         [](TestGame& t) {
             // CloseTeach is left out on purpose: the tutorial must still be open when JobInf
             // arrives.
             t.game->Apply(cmd::CloseAllowMenu{});
             t.game->Apply(cmd::NewGame{});
         },
         cmd::JobInf{1}, RefusalCode::OtherSurface},
        {"closing a job panel that is not open", OnHeroPage, cmd::JobInfClose{}, RefusalCode::OtherSurface},
        {"skill level-up on the hero page", OnHeroPage, cmd::SkillLvUp{8}, RefusalCode::NotShown},
        {"skill of another tab", OnSkillPage, cmd::SkillLvUp{8}, RefusalCode::NotShown},
        {"skill not offered",
         [](TestGame& t) {
             OnSkillPage(t);
             t.game->Apply(cmd::SkillMenuSelect{3});
         },
         cmd::SkillLvUp{11}, RefusalCode::NotShown},
        {"skill beyond 208", OnSkillPage, cmd::SkillLvUp{209}, RefusalCode::OutOfRange},
        {"skill switch without automation", OnSkillPage, cmd::SkillAutoSet{0}, RefusalCode::NotShown},
        {"skill tab 0", OnSkillPage, cmd::SkillMenuSelect{0}, RefusalCode::OutOfRange},
        {"skill tab from the hero page", OnHeroPage, cmd::SkillMenuSelect{2}, RefusalCode::NotShown},
        {"skill help of a row not shown", OnSkillPage, cmd::SkillHelp{24}, RefusalCode::NotShown},
        {"skill help under the settings",
         [](TestGame& t) {
             OnSkillPage(t);
             t.game->Apply(cmd::ShowSetMenu{});
         },
         cmd::SkillHelp{0}, RefusalCode::OtherSurface},
    };
    ExpectRefusals(cases);
}

// One game runs through all the steps, and its Exp links them: 1000 pays 10 for hero 1, then it is
// set to 5, which the refused presses leave alone and skill 8 lowers to 4. Moving or adding a
// purchase changes the later numbers.
TEST(HeroSkillCommands, ASessionOfLevelUpsViewsPanelsAndHelp) {
    TestGame t;
    OnHeroPage(t);
    Game& g = *t.game;
    GameData& d = g.gameData;
    d.Exp = 1000;
    // Hero levels, also the unaffordable press that is shown and refused.
    EXPECT_TRUE(g.Apply(cmd::HeroLvUp{1}));
    EXPECT_EQ(d.HeroLv[1], 2);
    EXPECT_EQ(d.Exp, 990);
    d.Exp = 5;
    EXPECT_EQ(g.Apply(cmd::HeroLvUp{1}).code(), RefusalCode::NotAffordable);
    EXPECT_EQ(d.HeroLv[1], 2);
    // The switch once the cost skill has a level.
    d.HeroSkill[2][0] = 1;
    // The skill level was written straight into the record, so the list is shown again before its
    // switch is pressed.
    g.heroData.ShowAllHeroList();
    EXPECT_TRUE(g.Apply(cmd::HeroAutoSet{2}));
    EXPECT_EQ(d.HeroAuto[2], 1);
    // The bench view.
    d.HeroLv[9] = 1;
    EXPECT_TRUE(g.Apply(cmd::HeroMenuSelect{1}));
    EXPECT_TRUE(g.heroData.listScreen.rows[9].visible);
    // NotAffordable instead of NotShown proves that the bench view offers this row; the same press
    // in the party view is refused as NotShown.
    EXPECT_EQ(g.Apply(cmd::HeroLvUp{9}).code(), RefusalCode::NotAffordable);
    EXPECT_EQ(d.HeroLv[9], 1);  // 10 Exp, 5 held
    // The job panel over the page, closed by its button or the back key.
    EXPECT_TRUE(g.Apply(cmd::JobInfOpen{9}));
    EXPECT_EQ(g.TopSurface(), InputSurface::JobPanel);
    EXPECT_EQ(g.heroData.ShowHeroID, 9);
    EXPECT_EQ(g.Apply(cmd::HeroLvUp{9}).code(), RefusalCode::OtherSurface);  // under the panel
    ASSERT_TRUE(g.BackCommand());
    // BackCommand only names the command that the back key stands for; the panel stays open until
    // that command is applied.
    EXPECT_EQ(*g.BackCommand(), Command(cmd::JobInfClose{}));
    EXPECT_TRUE(g.Apply(cmd::JobInfClose{}));
    EXPECT_EQ(g.TopSurface(), InputSurface::Main);
    // Unlike JobInfOpen, JobInf shows its text in the help popup, so CloseHelp closes it and not
    // JobInfClose.
    EXPECT_TRUE(g.Apply(cmd::JobInf{9}));
    EXPECT_EQ(g.TopSurface(), InputSurface::Popup);
    EXPECT_TRUE(g.Apply(cmd::CloseHelp{}));

    // The skill page: tabs, a purchase, the help of a row.
    EXPECT_TRUE(g.Apply(cmd::MainMenuSelect{1}));
    // Skill 8 is not on the tab the page opens with, so its tab has to be chosen before the
    // purchase.
    EXPECT_TRUE(g.Apply(cmd::SkillMenuSelect{2}));
    EXPECT_TRUE(g.Apply(cmd::SkillLvUp{8}));
    EXPECT_EQ(d.SkillLv0[8], 1);
    EXPECT_EQ(d.Exp, 4);
    EXPECT_TRUE(g.Apply(cmd::SkillHelp{8}));
    EXPECT_TRUE(g.help.screen.popup.visible);
    // Searching backwards from position 0 can match only at the start of the text, so this checks
    // the heading and the level just bought.
    EXPECT_EQ(g.help.screen.popup.text.rfind("【伐木】 Lv1\n", 0), 0u);
    EXPECT_TRUE(g.Apply(cmd::CloseHelp{}));
    // With this level in the record and the list shown again, the skill's switch is accepted;
    // without automation such a press is NotShown.
    d.YabouLv[10] = 1;
    g.skillData.ShowAllSkillList();
    EXPECT_TRUE(g.Apply(cmd::SkillAutoSet{8}));
    EXPECT_EQ(d.SkillAuto0[8], 1);
}

TEST(HeroSkillCommands, TheFormationTabOpensTheEditorOnceTheProgressShowsIt) {
    TestGame t;
    OnHeroPage(t);
    Game& g = *t.game;
    EXPECT_FALSE(g.Apply(cmd::HeroMenuSelect{2}));
    g.gameData.GameStage = 10;
    g.gameData.HeroLv[8] = 1;
    // The progress was edited directly, so the menu is worked out again before the tab is expected
    // in it.
    g.main.ShowSysMenu();
    ASSERT_TRUE(g.main.screen.sysMenu.Menu1_0);
    EXPECT_TRUE(g.Apply(cmd::HeroMenuSelect{1}));
    EXPECT_TRUE(g.Apply(cmd::HeroMenuSelect{2}));
    EXPECT_TRUE(g.heroData.formation.visible);
    EXPECT_FALSE(g.heroData.HeroListOpen());
    EXPECT_FALSE(g.Apply(cmd::HeroLvUp{1}));  // the list is hidden under the editor
    EXPECT_TRUE(g.Apply(cmd::SetFormation{1}));
    // Back to the party view: the editor closes.
    EXPECT_TRUE(g.Apply(cmd::HeroMenuSelect{0}));
    EXPECT_FALSE(g.heroData.formation.visible);
    EXPECT_TRUE(g.heroData.listScreen.rows[1].visible);
    // The same press was accepted while the editor was visible, so the refusal here comes from its
    // having closed.
    EXPECT_FALSE(g.Apply(cmd::SetFormation{1}));
}

}  // namespace
}  // namespace tq
