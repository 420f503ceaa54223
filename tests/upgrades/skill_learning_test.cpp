// What learning a skill brings with it: heroes, their fighters, menus and milestone teams.
#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

class SkillLearningTest : public ::testing::Test {
protected:
    SkillLearningTest() {
        t.game->main.NewGame();
        t.game->help.CloseTeach();
    }
    GameData& d() { return t.data(); }
    void Learn(int id) {
        if (id < 100) ++d().SkillLv0[static_cast<size_t>(id)];
        else ++d().SkillLv1[static_cast<size_t>(id - 100)];
        t.game->skillData.技能习得后处理(id);
        t.game->main.RefreshScreens();  // as the command or frame that bought it ends
    }
    TestGame t;
};

TEST_F(SkillLearningTest, HeroSkillsUnlockTheirHeroAtTheStartLevelWithTheFighterOfItsArea) {
    struct Case {
        int skill, hero, area;
    };
    // An area of 0 marks a hero for whom no fighter is checked; the others must appear in that
    // area at once.
    const Case cases[] = {{18, 4, 4}, {24, 5, 6}, {39, 6, 2}, {46, 7, 8}, {50, 8, 3}, {56, 9, 0},
                          {60, 10, 0}, {63, 11, 0}, {68, 12, 0}, {72, 13, 0}, {78, 14, 0}, {84, 15, 0},
                          {89, 16, 0}};
    // Six levels here make the start level 7, one plus six. The tests that leave it alone expect a
    // hero to start at level 1.
    d().YabouLv[18] = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // The hero must still be locked, or the level found after learning would prove nothing.
        ASSERT_EQ(d().HeroLv[static_cast<size_t>(c.hero)], 0);
        Learn(c.skill);
        EXPECT_EQ(d().HeroLv[static_cast<size_t>(c.hero)], 7);
        if (c.area > 0) {
            EXPECT_TRUE(t.game->war.screen.heroVisible[static_cast<size_t>(c.area)]);
            EXPECT_EQ(t.game->war.Hero[static_cast<size_t>(c.area)].ID, c.hero);
            EXPECT_GT(t.game->war.Hero[static_cast<size_t>(c.area)].HP, 10);  // refreshed, at full HP
        }
    }
    // A hero already unlocked keeps its level.
    d().HeroLv[4] = 50;
    // The effect runs a second time for skill 18 and must not put the hero back to level 7.
    Learn(18);
    EXPECT_EQ(d().HeroLv[4], 50);
    // Skills without an effect change nothing of the heroes.
    const Int64Array before = d().HeroLv;
    Learn(5);
    Learn(100);  // 治愈之风
    EXPECT_EQ(d().HeroLv, before);
}

TEST_F(SkillLearningTest, AnAreaRearrangedSinceKeepsItsOwnFighter) {
    d().HeroSet[4] = 1;  // hero 1 moved into hero 4's home area
    d().HeroSet[1] = 0;
    // Refreshes area 4 for hero 1 after the swap, so the fighter standing there matches HeroSet
    // before the skill is learned.
    t.game->main.能力初始化(4, 1);
    Learn(18);
    EXPECT_EQ(d().HeroLv[4], 1);
    EXPECT_EQ(t.game->war.Hero[4].ID, 1);
}

TEST_F(SkillLearningTest, MartialArtistAndBerserkerReevaluateTheMenus) {
    d().GameStage = 10;
    Learn(50);
    EXPECT_TRUE(t.game->main.screen.sysMenu.Menu1_0);  // GameStage 10 with hero 8
    // Even when hero 8 was unlocked already.
    t.game->main.screen.sysMenu.Menu1_0 = false;
    // Takes the level back to 0 so that learning brings it to 1 again. The menu flag was cleared
    // by hand, so only a new evaluation can set it.
    --d().SkillLv0[50];
    Learn(50);
    EXPECT_TRUE(t.game->main.screen.sysMenu.Menu1_0);
    d().GameStage = 12;
    Learn(56);
    EXPECT_TRUE(t.game->main.screen.sysMenu.Menu4);
}

TEST_F(SkillLearningTest, TheSetSkillsUnlockTheHeroesOfTheArtifactsHeld) {
    d().UrsaMajorLv[0] = 1;
    d().UrsaMajorLv[7] = 3;
    d().ZodiacLv[2] = 1;
    d().PtolemyLv[5] = 1;
    d().PtolemyLv[8] = 1;  // not one of the eight
    Learn(107);
    Learn(148);
    ++d().SkillLv1[90];
    t.game->skillData.技能习得后处理(190);
    // Heroes 17 to 40 are three runs of eight, one for each set. Index 7 of the first gives 17 + 7
    // = 24, index 2 of the second 25 + 2 = 27, and index 5 of the third 33 + 5 = 38.
    for (int h = 17; h <= 40; ++h) {
        const bool unlocked = h == 17 || h == 24 || h == 27 || h == 38;
        EXPECT_EQ(d().HeroLv[static_cast<size_t>(h)] > 0, unlocked) << h;
    }
}

TEST_F(SkillLearningTest, TheEliteMilestoneAppliesItsSavedTeam) {
    d().UrsaMajorLv[0] = 1;  // hero 17
    // Entry 0 of a team is its formation and the entries after it are the heroes by area. Hero 17
    // is unlocked by the same Learn call, so the unlocking has to come before the team is checked,
    // because a team with a locked hero is refused.
    d().Team[1] = {1, 17, 2, 3, 0, 0, 0, 0, 0, 0};  // formation 1, three heroes
    d().AutoTeam[0] = 1;
    Learn(107);
    EXPECT_EQ(d().Formation, 1);
    EXPECT_EQ(d().HeroSet, (Int32Array{0, 17, 2, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.game->war.Hero[1].ID, 17);
    // Area 5 is empty in the saved team, so its fighter must go from the screen.
    EXPECT_FALSE(t.game->war.screen.heroVisible[5]);
}

TEST_F(SkillLearningTest, WithoutASavedTeamOrWithAnUnusableOneThePartyStays) {
    const Int32Array party = d().HeroSet;
    // An index of -1 means that no team is chosen for this milestone.
    d().AutoTeam[0] = -1;
    Learn(107);
    EXPECT_EQ(d().HeroSet, party);
    // A team naming a locked hero, or of two heroes, is passed over.
    --d().SkillLv1[7];
    d().AutoTeam[0] = 0;
    d().Team[0] = {0, 1, 2, 9, 0, 0, 0, 0, 0, 0};  // hero 9 locked
    Learn(107);
    EXPECT_EQ(d().HeroSet, party);
    --d().SkillLv1[7];
    d().Team[0] = {0, 1, 2, 0, 0, 0, 0, 0, 0, 0};
    Learn(107);
    EXPECT_EQ(d().HeroSet, party);
}

TEST_F(SkillLearningTest, TheValourMilestoneAlsoNeedsAmbition35) {
    d().Team[2] = {2, 3, 2, 1, 0, 0, 0, 0, 0, 0};
    d().AutoTeam[1] = 2;
    d().YabouLv[0] = 34;
    Learn(148);
    EXPECT_EQ(d().Formation, 0);
    // The first attempt used up the learning without applying the team, so the level goes back to
    // 0 for a second one at ambition 35.
    --d().SkillLv1[48];
    d().YabouLv[0] = 35;
    Learn(148);
    EXPECT_EQ(d().Formation, 2);
    EXPECT_EQ(d().HeroSet[1], 3);
}

TEST_F(SkillLearningTest, ByHandAndAutomaticallyTheEffectsFollowEveryLevelGained) {
    d().BossLv = 5;
    d().Exp = 400;
    t.game->main.MainMenuSelect(1);
    t.game->skillData.MenuSelect(1);
    t.game->skillData.SkillLvUp(18);
    EXPECT_EQ(d().HeroLv[4], 1);
    // Automatic: 黑魔法师 once offered.
    d().BossLv = 10;
    d().YabouLv[10] = 2;  // ids up to 40
    d().SkillAuto0[24] = 1;
    t.game->skillData.ShowAllSkillList();
    t.game->main.Grow();
    EXPECT_EQ(d().SkillLv0[24], 0);  // 200 Exp left, 500 needed
    d().Exp = 500;
    t.game->main.Grow();
    EXPECT_EQ(d().SkillLv0[24], 1);
    EXPECT_EQ(d().HeroLv[5], 1);
    t.game->main.RefreshScreens();  // as the end of the frame does
    EXPECT_TRUE(t.game->war.screen.heroVisible[6]);
}

}  // namespace
}  // namespace tq
