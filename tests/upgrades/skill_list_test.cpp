// The skill list: when skills are offered, what a row shows, the tabs, and buying by hand and
// automatically.
#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

class SkillListTest : public ::testing::Test {
protected:
    SkillListTest() {
        t.game->main.NewGame();
        t.game->help.CloseTeach();
    }
    GameData& d() { return t.data(); }
    SkillData& skills() { return t.game->skillData; }
    const SkillScreen::Row& row(int id) { return skills().screen.rows[static_cast<size_t>(id)]; }
    void Set(int id, int32_t level) {
        if (id < 100) d().SkillLv0[static_cast<size_t>(id)] = level;
        else if (id < 200) d().SkillLv1[static_cast<size_t>(id - 100)] = level;
        else d().SkillLv2[static_cast<size_t>(id - 200)] = level;
    }
    // The skill page open on `tab`.
    void Open(int tab) {
        t.game->main.MainMenuSelect(1);
        skills().MenuSelect(tab);
    }
    bool Offered(int id) { return row(id).offered; }
    TestGame t;
};

TEST_F(SkillListTest, NormalOffersByLearnedSkillAndBossLevel) {
    d().BossLv = 1;
    skills().ShowAllSkillList();
    EXPECT_TRUE(Offered(0));
    EXPECT_TRUE(Offered(10));
    EXPECT_TRUE(Offered(18));
    EXPECT_FALSE(Offered(11));  // after 伐木
    EXPECT_FALSE(Offered(19));  // boss 5
    Set(8, 1);
    d().BossLv = 5;
    skills().ShowAllSkillList();
    EXPECT_TRUE(Offered(11));
    EXPECT_TRUE(Offered(12));
    EXPECT_TRUE(Offered(19));
    EXPECT_TRUE(Offered(24));
    EXPECT_FALSE(Offered(13));
    // A flag once set stays although its condition no longer holds.
    d().BossLv = 1;
    skills().ShowAllSkillList();
    EXPECT_TRUE(Offered(19));
    // The boss level ladders of 108..116 and 119..176; 177.. never on Normal.
    d().BossLv = 204;
    skills().ShowAllSkillList();
    EXPECT_TRUE(Offered(116));
    EXPECT_TRUE(Offered(118));
    EXPECT_FALSE(Offered(119));
    d().BossLv = 490;
    skills().ShowAllSkillList();
    EXPECT_TRUE(Offered(148));
    EXPECT_TRUE(Offered(176));
    EXPECT_FALSE(Offered(177));
}

TEST_F(SkillListTest, HardOffersTheFirstSkillsAtOnceAndTheRestByBossLevel) {
    d().Hard = 1;
    d().BossLv = 1;
    skills().ShowAllSkillList();
    EXPECT_TRUE(Offered(126));
    EXPECT_TRUE(Offered(93));  // no learned skill needed on Hard
    EXPECT_FALSE(Offered(127));
    d().BossLv = 110;
    skills().ShowAllSkillList();
    EXPECT_TRUE(Offered(176));
    EXPECT_TRUE(Offered(177));
    EXPECT_FALSE(Offered(178));
    d().BossLv = 420;
    skills().ShowAllSkillList();
    EXPECT_TRUE(Offered(208));
    // Another difficulty value offers nothing new.
    TestGame other;
    other.data().Hard = 2;
    other.game->skillData.ShowAllSkillList();
    EXPECT_FALSE(other.game->skillData.screen.rows[0].offered);
}

TEST_F(SkillListTest, LearnedOneTimeSkillsLeaveTheList) {
    d().BossLv = 5;
    Open(1);
    EXPECT_TRUE(Offered(18));
    EXPECT_EQ(row(18).Cost, "200");
    Set(18, 1);
    skills().ShowAllSkillList();
    EXPECT_FALSE(Offered(18));
    // 果敢 is not one of them: it stays, at "Max".
    Set(190, 1);
    d().Hard = 1;
    d().BossLv = 420;
    skills().ShowAllSkillList();
    EXPECT_TRUE(Offered(190));
    EXPECT_EQ(row(190).Cost, "Max");
}

TEST_F(SkillListTest, RowsShowLevelPriceColourLockAndMax) {
    d().Exp = 150;
    Set(8, 2);
    Set(11, 2);
    Open(3);  // production: 木棍 (at most 伐木), 刀剑 (at most 挖矿)
    EXPECT_EQ(row(11).Lv, "Lv2");
    EXPECT_EQ(row(11).Cost, "Max");
    EXPECT_EQ(row(11).CostColor, UI::Green);
    EXPECT_EQ(row(12).Cost, "100");  // 箭矢 level 0 below 伐木 2
    EXPECT_EQ(row(12).CostColor, UI::White);
    Set(12, 1);
    skills().ShowOneSkillList(12);
    EXPECT_EQ(row(12).Cost, "200");
    EXPECT_EQ(row(12).CostColor, UI::Red);  // above the 150 Exp held
    // Locked: level 0 and nothing to buy.
    Set(9, 1);
    skills().ShowAllSkillList();
    EXPECT_FALSE(Offered(15));
    Set(10, 1);
    skills().ShowAllSkillList();
    Set(10, 0);
    skills().ShowOneSkillList(15);
    EXPECT_EQ(row(15).Cost, "Lock");
    EXPECT_EQ(row(15).CostColor, UI::White);
    // Tab 2 rows keep their old texts while tab 3 is on screen.
    EXPECT_EQ(row(8).Lv, "");
}

TEST_F(SkillListTest, HidingMaximalRowsSparesTheActiveSkills) {
    d().HideMaxSkill = 1;
    Set(3, 10);   // 回复阵 at its cap
    Set(29, 1);
    Set(28, 1);
    Set(24, 1);
    Set(31, 10);  // 见切 at its cap
    d().BossLv = 20;
    Open(1);
    EXPECT_TRUE(Offered(3));
    EXPECT_EQ(row(3).Cost, "Max");
    Open(4);
    EXPECT_FALSE(Offered(31));
    d().HideMaxSkill = 0;
    skills().ShowAllSkillList();
    EXPECT_TRUE(Offered(31));
    EXPECT_EQ(row(31).Cost, "Max");
}

TEST_F(SkillListTest, TheAutoLimitFollowsAutomation) {
    const std::pair<int32_t, int32_t> limits[] = {{1, 20}, {2, 40}, {6, 120}, {7, 130}, {14, 200}, {15, 210}};
    for (const auto& [a, limit] : limits) {
        d().YabouLv[10] = a;
        EXPECT_EQ(skills().AutoLimit(), limit) << a;
    }
    d().YabouLv[10] = 1;
    d().BossLv = 5;
    Open(2);
    EXPECT_TRUE(row(19).AutoButton);   // 炼铜, id 19
    EXPECT_FALSE(row(22).AutoButton);  // 仓库, id 22: beyond 20
    d().YabouLv[10] = 0;
    skills().ShowAllSkillList();
    EXPECT_FALSE(row(19).AutoButton);
}

TEST_F(SkillListTest, ByHandPaysMarksTheStatisticsStaleAndRefreshesTheRowAndLabel) {
    Open(2);
    d().Exp = 1;
    t.game->main.HeroNeedRefresh = false;
    skills().SkillLvUp(8);
    EXPECT_EQ(d().SkillLv0[8], 1);
    EXPECT_EQ(d().Exp, 0);
    EXPECT_TRUE(t.game->main.HeroNeedRefresh);
    EXPECT_EQ(row(8).Lv, "Lv1");
    EXPECT_EQ(row(8).Cost, "200");
    EXPECT_EQ(t.game->main.screen.ExpTxt, "EXP 0");
    // Not enough Exp: nothing.
    skills().SkillLvUp(8);
    EXPECT_EQ(d().SkillLv0[8], 1);
    // The presence meter after half an hour.
    d().Exp = 1e6;
    t.game->main.运行时长 = 1800;
    t.game->main.含人量 = 70;
    skills().SkillLvUp(8);
    EXPECT_EQ(t.game->main.含人量, 71);
}

TEST_F(SkillListTest, AutomaticBuysOfferedSwitchedOnSkillsLowerIdsFirstOncePerTick) {
    // A skill whose condition came true is not bought until a list refresh has offered it.
    d().YabouLv[10] = 2;  // ids 0..40
    Set(19, 1);           // 仓库 (22) is offered after 炼铜
    d().SkillAuto0[22] = 1;
    d().Exp = 250;
    t.game->main.Grow();
    EXPECT_EQ(d().SkillLv0[22], 0);
    EXPECT_EQ(d().Exp, 250);
    skills().ShowAllSkillList();
    t.game->main.Grow();
    EXPECT_EQ(d().SkillLv0[22], 1);
    EXPECT_EQ(d().Exp, 50);
    // Beyond the auto limit a switched-on skill is left alone.
    d().YabouLv[10] = 1;  // ids 0..20
    Set(18, 1);
    skills().ShowAllSkillList();
    d().SkillAuto0[21] = 1;
    d().Exp = 1000;
    t.game->main.Grow();
    EXPECT_EQ(d().SkillLv0[21], 0);
    EXPECT_EQ(d().SkillLv0[22], 1);
    EXPECT_EQ(d().Exp, 1000);

    // Three offered skills at 200 each.
    for (int id : {5, 8, 16}) {
        d().SkillAuto0[static_cast<size_t>(id)] = 1;
        Set(id, 1);
    }
    Set(10, 1);
    skills().ShowAllSkillList();  // 狩猎 offered, at 200 like the others
    d().Exp = 1000;
    d().ExpAutoKeep = 801;  // the reserve is never spent
    t.game->main.Grow();
    EXPECT_EQ(d().Exp, 1000);
    d().ExpAutoKeep = 0;
    d().SkillAutoMaxCost = 199;
    t.game->main.Grow();
    EXPECT_EQ(d().Exp, 1000);
    d().SkillAutoMaxCost = 0;  // off, whatever the switches
    t.game->main.Grow();
    EXPECT_EQ(d().Exp, 1000);
    // Lower ids get the Exp first.
    d().SkillAutoMaxCost = 200;
    d().Exp = 500;
    t.game->main.Grow();
    EXPECT_EQ(d().SkillLv0[5], 2);
    EXPECT_EQ(d().SkillLv0[8], 2);
    EXPECT_EQ(d().SkillLv0[16], 1);
    EXPECT_EQ(d().Exp, 100);
    // Without automation the tick buys no skills at all.
    d().YabouLv[10] = 0;
    d().SkillAutoMaxCost = -1;
    d().Exp = 1e6;
    t.game->main.Grow();
    EXPECT_EQ(d().Exp, 1e6);
}

TEST_F(SkillListTest, TheSwitchTogglesTheBankAndThePicture) {
    skills().SkillAutoSet(150);
    EXPECT_EQ(d().SkillAuto1[50], 1);
    EXPECT_TRUE(row(150).AutoOn);
    skills().SkillAutoSet(150);
    EXPECT_EQ(d().SkillAuto1[50], 0);
    skills().SkillAutoSet(205);
    EXPECT_EQ(d().SkillAuto2[5], 1);
}

TEST_F(SkillListTest, TabOnesHeaderShowsTheTimeSandButtonAndTheActiveIcons) {
    Set(1, 1);
    Set(2, 1);
    Set(3, 1);
    t.game->war.ActiveSkill[1] = 12;  // running
    d().ActiveSkillCD[1] = 500;
    d().ActiveSkillCD[2] = 40;         // cooling down
    Open(1);
    const auto& icons = skills().screen.activeIcons;
    EXPECT_EQ(icons[0].color, SkillScreen::kIconGrey);  // not learned
    EXPECT_EQ(icons[0].text, "");
    EXPECT_EQ(icons[1].color, UI::White);
    EXPECT_EQ(icons[1].text, "12");
    EXPECT_EQ(icons[1].textColor, UI::Black);
    EXPECT_EQ(icons[2].color, SkillScreen::kIconGrey);
    EXPECT_EQ(icons[2].text, "40");
    EXPECT_EQ(icons[2].textColor, UI::White);
    EXPECT_EQ(icons[3].color, UI::White);  // ready
    EXPECT_EQ(icons[3].text, "");
    EXPECT_FALSE(skills().screen.timeSandButton);
    Set(33, 1);
    skills().ShowAllSkillList();
    EXPECT_TRUE(skills().screen.timeSandButton);
}

TEST_F(SkillListTest, TheStatisticsRefreshRedrawsTheListUnlessTheSkillPageIsOpen) {
    d().BossLv = 5;
    t.game->main.MainMenuSelect(0);
    t.game->main.刷新角色能力All();
    EXPECT_TRUE(Offered(19));
    d().BossLv = 10;
    t.game->main.MainMenuSelect(1);  // redrawn by the page itself from now on
    skills().screen.rows[33].offered = false;
    t.game->main.刷新角色能力All();
    EXPECT_FALSE(Offered(33));
}

}  // namespace
}  // namespace tq
