// The hero list: which heroes each view lists and what a row shows.
#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

class HeroListTest : public ::testing::Test {
protected:
    HeroListTest() {
        t.game->main.NewGame();
        t.game->help.CloseTeach();
    }
    GameData& d() { return t.data(); }
    HeroData& heroes() { return t.game->heroData; }
    const HeroListScreen::Row& row(int id) { return heroes().listScreen.rows[static_cast<size_t>(id)]; }
    TestGame t;
};

TEST_F(HeroListTest, ThePartyViewListsTheStandingHeroesAndTheBenchViewTheOthers) {
    d().HeroLv[9] = 1;   // unlocked, on the bench
    d().HeroLv[10] = 0;  // locked
    heroes().MenuSelect(0);
    EXPECT_TRUE(row(1).visible);
    EXPECT_TRUE(row(2).visible);
    EXPECT_TRUE(row(3).visible);
    EXPECT_FALSE(row(9).visible);
    EXPECT_FALSE(row(4).visible);  // locked although its area names it
    heroes().MenuSelect(1);
    EXPECT_EQ(heroes().listScreen.ListMode, 1);
    EXPECT_FALSE(row(1).visible);
    EXPECT_TRUE(row(9).visible);
    EXPECT_FALSE(row(10).visible);
    // The formation editor hides the list and keeps its view for the way back.
    heroes().MenuSelect(2);
    EXPECT_FALSE(heroes().HeroListOpen());
    EXPECT_EQ(heroes().listScreen.ListMode, 1);
    heroes().MenuSelect(0);
    EXPECT_TRUE(heroes().HeroListOpen());
    EXPECT_TRUE(row(1).visible);
    // Another main page: the list is not open.
    t.game->main.MainMenuSelect(1);
    EXPECT_FALSE(heroes().HeroListOpen());
}

TEST_F(HeroListTest, RowsShowTheJobPositionLevelPriceAndFighterFigures) {
    d().Exp = 95;
    d().HeroLv[1] = 9;  // price 90, affordable
    d().HeroLv[2] = 10; // price 100, too dear
    d().HeroLv[9] = 4;  // bench
    t.game->main.刷新角色能力All();
    heroes().ShowAllHeroList();
    EXPECT_EQ(row(1).职业名, "战士");
    EXPECT_EQ(row(1).Lv, "Lv9");
    EXPECT_EQ(row(1).Cost, "90");
    EXPECT_EQ(row(1).CostColor, UI::Black);
    EXPECT_EQ(row(2).Cost, "100");
    EXPECT_EQ(row(2).CostColor, UI::DeepRed);
    const Hero& fighter = t.game->war.Hero[1];
    EXPECT_EQ(row(1).ATK, "ATK " + t.game->help.ShowNum(fighter.ATK) + "\nMHP " + t.game->help.ShowNum(fighter.MHP));
    EXPECT_EQ(row(9).ATK, "");
    // Extra levels are shown after the level.
    t.game->main.额外等级 = 3;
    heroes().ShowOneHeroList(1);
    EXPECT_EQ(row(1).Lv, "Lv9+3");
}

TEST_F(HeroListTest, ThePositionLabelNamesRowClassAttackKindAndArmour) {
    const std::pair<int, const char*> cases[] = {
        {1, "前排\n物理重甲"},  {4, "中排\n物理重甲"},  {5, "后排\n魔法布甲"},
        {25, "前中排\n物理重甲"}, {26, "中后排\n物理布甲"}, {29, "中排\n魔法重甲"},
    };
    for (const auto& [id, label] : cases) {
        d().HeroLv[static_cast<size_t>(id)] = 1;
        heroes().ShowOneHeroList(id);
        EXPECT_EQ(row(id).Pos, label) << id;
    }
}

TEST_F(HeroListTest, TheAutoSwitchNeedsTheCostSkill) {
    heroes().ShowOneHeroList(3);
    EXPECT_FALSE(row(3).AutoButton);
    d().HeroSkill[3][0] = 1;
    d().HeroAuto[3] = 1;
    heroes().ShowOneHeroList(3);
    EXPECT_TRUE(row(3).AutoButton);
    EXPECT_TRUE(row(3).AutoOn);
}

}  // namespace
}  // namespace tq
