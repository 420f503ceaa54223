// Blue magic: its prices, the rows, buying with Exp, the auto switches within the automation
// limit, automatic levelling under the price cap and the Exp reserve, and its effect through the
// total summon level.
#include <cmath>

#include "summon_fixture.h"

namespace tq {
namespace {

using BlueMagic = testing::SummonTest;

TEST_F(BlueMagic, PricesDoubleForTheFirstAndLastEntriesAndFollowTheOrdinaryRuleBetween) {
    struct Case {
        int id, level;
        double price;
    };
    const double creep = static_cast<double>(1.2f);
    const Case cases[] = {
        {0, 0, 1e18},
        {0, 49, std::pow(2.0, 49) * 1e18},
        {0, 50, 0},
        {1, 0, 1e18},
        {1, 9, 1e19},
        {1, 10, std::floor(10 * 1e18 * creep)},
        {4, 99, std::floor(10 * 1e18 * std::pow(creep, 90))},
        {4, 100, 0},
        {6, 0, 1e20},
        {6, 5, 6e20},
        {7, 0, 1e23},
        {7, 9, 512 * 1e23},
        {7, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "entry " << c.id << " level " << c.level);
        d.BlueMagicLv[static_cast<size_t>(c.id)] = c.level;
        EXPECT_DOUBLE_EQ(summon.BlueMagicLvUpCost(c.id), c.price);
    }
    EXPECT_EQ(summon.BlueMagicLvUpCost(8), 0);
    EXPECT_EQ(summon.BlueMagicLvUpCost(-1), 0);
}

TEST_F(BlueMagic, RowsSixAndSevenComeAtAmbitionForty) {
    g.main.screen.sysMenu.Menu4_3 = true;
    d.YabouLv[0] = 39;
    Open(3);
    for (int id = 0; id <= 5; ++id) EXPECT_TRUE(Row(id).visible) << id;
    EXPECT_FALSE(Row(6).visible);
    EXPECT_FALSE(Row(7).visible);
    EXPECT_FALSE(g.Apply(cmd::BlueMagicLvUp{6}));
    d.YabouLv[0] = 40;
    summon.ShowAllBlueMagicList();
    EXPECT_TRUE(Row(7).visible);
    EXPECT_EQ(Row(7).名字, "散弹");
}

TEST_F(BlueMagic, ARowShowsItsLevelAndPriceAndBuysWithExp) {
    g.main.screen.sysMenu.Menu4_3 = true;
    d.Exp = 1.5e18;
    Open(3);
    EXPECT_EQ(Row(2).Lv, "Lv0");
    EXPECT_EQ(Row(2).Cost, "EXP " + g.help.ShowNum(1e18));
    EXPECT_EQ(Row(2).CostColor, UI::White);
    ASSERT_TRUE(g.Apply(cmd::BlueMagicLvUp{2}));
    EXPECT_EQ(d.BlueMagicLv[2], 1);
    EXPECT_DOUBLE_EQ(d.Exp, 0.5e18);
    EXPECT_TRUE(g.main.HeroNeedRefresh);
    EXPECT_EQ(Row(2).Lv, "Lv1");
    EXPECT_EQ(Row(2).CostColor, UI::Red);
    EXPECT_EQ(g.main.screen.ExpTxt, "EXP " + g.help.ShowNum(0.5e18));
    // Not enough Exp: nothing.
    g.Apply(cmd::BlueMagicLvUp{2});
    EXPECT_EQ(d.BlueMagicLv[2], 1);
    // Max in green.
    d.BlueMagicLv[0] = 50;
    summon.ShowAllBlueMagicList();
    EXPECT_EQ(Row(0).Cost, "Max");
    EXPECT_EQ(Row(0).CostColor, UI::Green);
}

TEST_F(BlueMagic, TheMenuNeedsItsTab) {
    d.Exp = 1e30;
    g.main.MainMenuSelect(4);
    EXPECT_FALSE(g.Apply(cmd::SummonMenuSelect{3}));
    g.main.screen.sysMenu.Menu4_3 = true;
    ASSERT_TRUE(g.Apply(cmd::SummonMenuSelect{3}));
    EXPECT_TRUE(g.Apply(cmd::BlueMagicLvUp{0}));
    EXPECT_TRUE(g.Apply(cmd::BlueMagicHelp{1}));
    EXPECT_EQ(g.help.screen.popup.text,
              "点击伤害提升10%X，这个效果视为召唤兽乘区，并且根据召唤兽总等级，每级提升0.1%本技能总效果，");
}

TEST_F(BlueMagic, AutoButtonsFollowTheAutomationLevel) {
    g.main.screen.sysMenu.Menu4_3 = true;
    struct Case {
        int automation, max;
    };
    for (const Case c : {Case{12, -1}, Case{13, 1}, Case{14, 3}, Case{20, 3}}) {
        SCOPED_TRACE(c.automation);
        d.YabouLv[10] = c.automation;
        EXPECT_EQ(summon.BlueMagicAutoMax(), c.max);
    }
    d.YabouLv[10] = 13;
    Open(3);
    EXPECT_TRUE(Row(0).AutoButton);
    EXPECT_TRUE(Row(1).AutoButton);
    EXPECT_FALSE(Row(2).AutoButton);
    EXPECT_FALSE(g.Apply(cmd::BlueMagicAutoSet{2}));
    summon.BlueMagicAutoSet(2);  // ignored beyond the limit
    EXPECT_EQ(d.BlueMagicAuto[2], 0);
    ASSERT_TRUE(g.Apply(cmd::BlueMagicAutoSet{1}));
    EXPECT_EQ(d.BlueMagicAuto[1], 1);
    EXPECT_TRUE(Row(1).AutoOn);
    ASSERT_TRUE(g.Apply(cmd::BlueMagicAutoSet{1}));
    EXPECT_EQ(d.BlueMagicAuto[1], 0);
}

class BlueMagicAuto : public testing::SummonTest {
protected:
    BlueMagicAuto() {
        d.YabouLv[10] = 14;
        d.BlueMagicAuto[0] = d.BlueMagicAuto[1] = d.BlueMagicAuto[3] = 1;
        d.BlueMagicAuto[4] = 1;  // beyond the limit: never levelled
        d.Exp = 1e19;
        d.SkillAutoMaxCost = -1;
        d.ExpAutoKeep = 0;
    }
    int Lv(int id) const { return d.BlueMagicLv[static_cast<size_t>(id)]; }
};

TEST_F(BlueMagicAuto, OneLevelPerSwitchedOnEntryPerTick) {
    summon.BlueMagicLvUpAutoAll();
    EXPECT_EQ(Lv(0), 1);
    EXPECT_EQ(Lv(1), 1);
    EXPECT_EQ(Lv(2), 0);
    EXPECT_EQ(Lv(3), 1);
    EXPECT_EQ(Lv(4), 0);
    EXPECT_DOUBLE_EQ(d.Exp, 1e19 - 3e18);
    EXPECT_TRUE(g.main.HeroNeedRefresh);
}

TEST_F(BlueMagicAuto, ThePriceCapAndTheReserveHoldItBack) {
    d.SkillAutoMaxCost = 0;  // automation off
    summon.BlueMagicLvUpAutoAll();
    EXPECT_EQ(Lv(0) + Lv(1) + Lv(3), 0);
    d.SkillAutoMaxCost = 1.5e18;
    d.BlueMagicLv[0] = 1;  // its next level costs 2e18, above the cap
    summon.BlueMagicLvUpAutoAll();
    EXPECT_EQ(Lv(0), 1);
    EXPECT_EQ(Lv(1), 1);
    EXPECT_EQ(Lv(3), 1);
    // The reserve: the price plus ExpAutoKeep must be held.
    d.SkillAutoMaxCost = -1;
    d.Exp = 3e18;
    d.ExpAutoKeep = 1e18;
    summon.BlueMagicLvUpAutoAll();  // 0 takes 2e18 and leaves the reserve; 1 and 3 would dip into it
    EXPECT_EQ(Lv(0), 2);
    EXPECT_EQ(Lv(1), 1);
    EXPECT_EQ(Lv(3), 1);
    EXPECT_DOUBLE_EQ(d.Exp, 1e18);
}

TEST_F(BlueMagicAuto, TheGrowthStepLevelsOnlyAboveAutomationTwelve) {
    d.YabouLv[10] = 12;
    g.main.Grow();
    EXPECT_EQ(Lv(0), 0);
    d.YabouLv[10] = 13;  // entries 0 and 1
    g.main.Grow();
    EXPECT_EQ(Lv(0), 1);
    EXPECT_EQ(Lv(1), 1);
    EXPECT_EQ(Lv(3), 0);
}

TEST_F(BlueMagic, ItsEffectGrowsWithTheTotalSummonLevel) {
    // 锐利菜刀 level 10: ATK +50% in the summon zone, and 0.1% more of that per summon level.
    d.HeroSet = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    d.HeroLv[1] = 1000;  // large figures, so rounding does not blur the ratios
    auto atk = [&] {
        // The total is summed after the heroes' figures, so the second refresh reads the new one.
        g.main.刷新角色能力All();
        g.main.刷新角色能力All();
        return g.war.Hero[1].ATK;
    };
    const double plain = atk();
    d.BlueMagicLv[2] = 10;
    const double sharp = atk();
    EXPECT_NEAR(sharp / plain, 1.5, 0.02);
    d.SummonLv[27] = 50;  // a summon whose levels do nothing else: only the total counts
    d.SummonLv[31] = 50;
    const double total = atk();
    EXPECT_EQ(g.main.召唤总等级, 100);
    EXPECT_NEAR(total / plain, 1 + 0.5 * 1.1, 0.02);
    g.main.screen.sysMenu.Menu4_3 = true;
    Open(3);
    EXPECT_EQ(summon.screen.召唤总等级Txt, "100");
}

}  // namespace
}  // namespace tq
