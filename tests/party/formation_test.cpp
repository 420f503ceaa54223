#include <gtest/gtest.h>

#include "party/hero_data.h"
#include "support/test_platform.h"

namespace tq {
namespace {

// Heroes by position class: 1 战士 (class 1), 6 骑士 (1), 2 盗贼 (2), 3 弓箭手 (3), 25 战斗大师 (4),
// 26 忍者 (5).
class Formation : public ::testing::Test {
protected:
    Formation() : hd(t.game->heroData), d(t.data()) {
        t.game->main.NewGame();
        t.game->help.CloseTeach();
        for (int id : {1, 2, 3, 6, 25, 26}) d.HeroLv[static_cast<size_t>(id)] = 1;
        hd.OpenFormationEditor();
    }
    void Place(int area, int hero) {
        hd.ShowHeroFormationMenu(area);
        hd.SetFormationHero(hero);
    }
    testing::TestGame t;
    HeroData& hd;
    GameData& d;
};

TEST_F(Formation, RowsAndPositionClasses) {
    EXPECT_EQ(HeroData::RowOf(1, 3), 1);
    EXPECT_EQ(HeroData::RowOf(0, 3), 2);
    EXPECT_TRUE(HeroData::Fits(4, HeroData::RowOf(0, 4)));
    EXPECT_FALSE(HeroData::Fits(4, HeroData::RowOf(0, 6)));
    EXPECT_TRUE(HeroData::Fits(5, HeroData::RowOf(0, 6)));
    EXPECT_FALSE(HeroData::Fits(5, HeroData::RowOf(0, 1)));
}

TEST_F(Formation, ThePickerShowsTheUnlockedHeroesThatFitTheSlotsRow) {
    hd.ShowHeroFormationMenu(1);  // kind 0: the front row
    const auto& shown = hd.formation.picker.entryVisible;
    EXPECT_TRUE(shown[1]);
    EXPECT_TRUE(shown[6]);
    EXPECT_TRUE(shown[25]);
    EXPECT_FALSE(shown[2]);
    EXPECT_FALSE(shown[26]);
    EXPECT_FALSE(shown[9]);  // locked
    EXPECT_EQ(hd.formation.picker.entryLvTxt[1], "Lv1");
}

TEST_F(Formation, TheApplyButtonWantsAValidChangedTeamOfThree) {
    EXPECT_FALSE(hd.formation.FormationChangeButton);  // the party as it is
    hd.SetFormation(1);  // another kind starts empty
    EXPECT_FALSE(hd.formation.FormationChangeButton);
    Place(1, 1);
    Place(4, 2);
    EXPECT_FALSE(hd.formation.FormationChangeButton);  // two heroes
    Place(7, 3);
    EXPECT_TRUE(hd.formation.FormationChangeButton);
    hd.SetFormation(0);  // back to the current kind: the current party, nothing to apply
    EXPECT_FALSE(hd.formation.FormationChangeButton);
}

TEST_F(Formation, MovingAHeroSwapsWithAHeroOfItsClassOrLeavesTheSlotNotSet) {
    hd.SetFormation(1);
    Place(1, 1);
    Place(2, 6);
    Place(2, 1);  // 战士 moves to 2; 骑士 (same class) takes 1
    EXPECT_EQ(hd.HeroEdit[1], 6);
    EXPECT_EQ(hd.HeroEdit[2], 1);
    Place(1, 25);  // class 4 into slot 1
    Place(1, 1);   // 战士 back to 1: 战斗大师's class differs, so slot 2 is left not set
    EXPECT_EQ(hd.HeroEdit[1], 1);
    EXPECT_EQ(hd.HeroEdit[2], 0);
    EXPECT_TRUE(hd.formation.slots[2].notSet);
}

TEST_F(Formation, ApplyingMovesTheAreasAndEveryFighterWalksBackIn) {
    hd.SetFormation(2);
    Place(1, 1);
    Place(4, 2);
    Place(7, 3);
    ASSERT_TRUE(hd.formation.FormationChangeButton);
    War& war = t.game->war;
    war.damageHistory.emplace_back(1, 5.0, 1, false);
    hd.DoFormationSet();
    EXPECT_EQ(d.Formation, 2);
    EXPECT_EQ(d.HeroSet[4], 2);
    EXPECT_EQ(d.HeroSet[5], 0);
    EXPECT_EQ(war.nodes.HeroArea[4]->position, UI::formationPosUP[2][4]);
    EXPECT_TRUE(war.Hero[4].isReviving);
    EXPECT_FALSE(war.screen.heroVisible[5]);
    EXPECT_EQ(war.Hero[5].ID, 0);
    EXPECT_TRUE(war.damageHistory.empty());
    EXPECT_FALSE(hd.formation.FormationChangeButton);
}

TEST_F(Formation, LoadingATeamWithALockedHeroClearsItWithOnePopup) {
    d.YabouLv[0] = 9;
    hd.OpenFormationEditor();
    d.Team[1] = {0, 1, 9, 0, 2, 3, 0, 0, 0, 0};  // hero 9 is locked
    d.YabouLv[0] = 19;
    hd.TeamMenuOpen(2);
    ASSERT_TRUE(hd.formation.teamMenu.rowVisible[1]);
    EXPECT_FALSE(hd.formation.teamMenu.rowVisible[2]);
    hd.TeamOnClick(1);
    EXPECT_EQ(hd.HeroEdit[2], 0);
    EXPECT_EQ(hd.HeroEdit[4], 2);
    EXPECT_EQ(t.game->help.screen.popup.text, "预设编队中存在未解锁角色");
    EXPECT_FALSE(hd.formation.teamMenu.visible);
    EXPECT_EQ(d.HeroSet[4], 4);  // the party changes only when applied
}

TEST_F(Formation, ADirectApplicationNeedsThreeUnlockedHeroesButNoFittingClasses) {
    d.Team[0] = {1, 3, 26, 0, 0, 0, 0, 0, 0, 0};  // kind 1, two heroes
    hd.DoFormationSetAuto(0);
    EXPECT_EQ(d.Formation, 0);
    d.Team[0][3] = 2;  // three heroes; 弓箭手 stands in the front row
    hd.DoFormationSetAuto(0);
    EXPECT_EQ(d.Formation, 1);
    EXPECT_EQ(d.HeroSet[1], 3);
    d.Team[0][4] = 9;  // a locked hero: skipped without a word
    hd.DoFormationSetAuto(0);
    EXPECT_EQ(d.HeroSet[4], 0);
    EXPECT_FALSE(t.game->help.screen.popup.visible);
}

}  // namespace
}  // namespace tq
