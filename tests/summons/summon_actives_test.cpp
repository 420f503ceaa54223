// The actives menu and Aether: prices by difficulty, what each icon shows, the auto toggles with
// their limit, automatic use on the tick and the party's active skills beside them.
#include "combat/summon_actives.h"
#include "summon_fixture.h"

namespace tq {
namespace {

using SummonActives = testing::SummonTest;

TEST_F(SummonActives, AetherPricesDoubleOnHardForTheMiddleActives) {
    const int normal[15] = {100, 100, 150, 150, 150, 150, 150, 150, 150, 150, 200, 300, 300, 300, 300};
    const int hard[15] = {100, 100, 300, 300, 300, 300, 300, 300, 300, 300, 400, 300, 300, 300, 300};
    for (int act = 0; act < 15; ++act) {
        d.Hard = 0;
        EXPECT_EQ(summon.SummonAetherCost(act), normal[act]) << act;
        d.Hard = 1;
        EXPECT_EQ(summon.SummonAetherCost(act), hard[act]) << act;
        d.Hard = 2;
        EXPECT_EQ(summon.SummonAetherCost(act), 0) << act;
    }
    d.Hard = 0;
    EXPECT_EQ(summon.SummonAetherCost(-1), 0);
    EXPECT_EQ(summon.SummonAetherCost(15), 0);
}

TEST_F(SummonActives, AnOwnedSummonsActiveShowsItsPriceGreyedUntilTheAetherCoversIt) {
    d.SummonLv[4] = 2;  // 伊弗利特: active 2
    d.SummonLv[5] = 0;  // listed by 交涉 but not bought: no active
    d.Aether = 149;
    Open(2);
    EXPECT_FALSE(Icon(0).visible);
    EXPECT_FALSE(Icon(3).visible);
    ASSERT_TRUE(Icon(2).visible);
    EXPECT_EQ(Icon(2).名字, "地狱之火");
    EXPECT_EQ(Icon(2).Img, 38);
    EXPECT_EQ(Icon(2).text, "<sprite name=Ae>150");
    EXPECT_TRUE(Icon(2).G);
    EXPECT_FALSE(Icon(2).autoVisible);  // no star weapon 13
    d.Aether = 150;
    summon.ShowAllSummonActive();
    EXPECT_FALSE(Icon(2).G);
    // While it runs its ticks left.
    g.war.ActiveSummonSk[2] = 36;
    summon.ShowAllSummonActive();
    EXPECT_EQ(Icon(2).text, "36s");
    // On Hard the price doubles; the Aether no longer covers it.
    d.Hard = 1;
    g.war.ActiveSummonSk[2] = 0;
    summon.ShowAllSummonActive();
    EXPECT_EQ(Icon(2).text, "<sprite name=Ae>300");
    EXPECT_TRUE(Icon(2).G);
}

TEST_F(SummonActives, AutoTogglesShowWithStarWeapon13UpToTheLimit) {
    d.SummonLv[1] = d.SummonLv[4] = d.SummonLv[5] = 1;
    d.UrsaMajorLv[13] = 1;
    Open(2);
    EXPECT_FALSE(Icon(0).autoVisible);  // the instant actives have none
    EXPECT_TRUE(Icon(2).autoVisible);
    EXPECT_TRUE(Icon(3).autoVisible);
    ASSERT_TRUE(g.Apply(cmd::SummonAutoSet{2}));
    EXPECT_EQ(d.SummonAuto[2], 1);
    EXPECT_EQ(summon.SummonAutoNow, 1);
    EXPECT_TRUE(Icon(2).autoOn);
    // One switched on is the limit: the others' toggles go.
    EXPECT_FALSE(Icon(3).autoVisible);
    EXPECT_FALSE(g.Apply(cmd::SummonAutoSet{3}));
    EXPECT_FALSE(g.Apply(cmd::SummonAutoSet{0}));
    // From level 8 two may run by themselves.
    d.UrsaMajorLv[13] = 8;
    summon.ShowAllSummonActive();
    EXPECT_EQ(summon.SummonAutoMax, 2);
    ASSERT_TRUE(g.Apply(cmd::SummonAutoSet{3}));
    EXPECT_EQ(d.SummonAuto[3], 1);
    // Switching one off again.
    ASSERT_TRUE(g.Apply(cmd::SummonAutoSet{2}));
    EXPECT_EQ(d.SummonAuto[2], 0);
    EXPECT_FALSE(Icon(2).autoOn);
}

TEST_F(SummonActives, TooManyAutosSwitchAllOffWhenThePageOpens) {
    d.SummonLv[4] = d.SummonLv[5] = 1;
    d.SummonAuto[2] = d.SummonAuto[3] = 1;
    d.UrsaMajorLv[13] = 8;
    Open(2);
    EXPECT_EQ(d.SummonAuto[2] + d.SummonAuto[3], 2);
    d.UrsaMajorLv[13] = 7;
    summon.ShowAllSummonActive();
    EXPECT_EQ(d.SummonAuto[2], 0);
    EXPECT_EQ(d.SummonAuto[3], 0);
    // The toggles are offered again at once.
    EXPECT_TRUE(Icon(2).autoVisible);
    EXPECT_TRUE(Icon(3).autoVisible);
}

class SummonAutoUse : public testing::SummonTest {
protected:
    SummonAutoUse() {
        d.SummonLv[4] = 10;
        d.SummonAuto[2] = 1;
        d.UrsaMajorLv[13] = 1;
        d.Aether = 500;
        g.main.运行时长 = 4000;
        g.main.含人量 = 50;
    }
    int32_t Running() const { return g.war.ActiveSummonSk[2]; }
};

TEST_F(SummonAutoUse, FiresASwitchedOnActiveThatIsNotRunningWhenTheAetherCoversIt) {
    summon.SummonAutoUse(2);
    EXPECT_EQ(Running(), 60);
    EXPECT_DOUBLE_EQ(d.Aether, 350);
    // Running: not again.
    summon.SummonAutoUse(2);
    EXPECT_EQ(Running(), 60);
    EXPECT_DOUBLE_EQ(d.Aether, 350);
}

TEST_F(SummonAutoUse, NeverAtAnEmptyPresenceMeterBelowThePriceOrSwitchedOff) {
    for (int meter : {0, -20}) {
        g.main.含人量 = meter;
        summon.SummonAutoUse(2);
        EXPECT_EQ(Running(), 0) << meter;
    }
    // (Also before half an hour of running, when a press by hand would still fire.)
    g.main.运行时长 = 10;
    summon.SummonAutoUse(2);
    EXPECT_EQ(Running(), 0);
    g.main.含人量 = 1;
    d.Aether = 149;
    summon.SummonAutoUse(2);
    EXPECT_EQ(Running(), 0);
    d.Aether = 150;
    d.SummonAuto[2] = 0;
    summon.SummonAutoUse(2);
    EXPECT_EQ(Running(), 0);
    EXPECT_DOUBLE_EQ(d.Aether, 150);
    // Nothing was an invalid press.
    EXPECT_EQ(g.war.无效技能点击, 0);
}

TEST_F(SummonAutoUse, TheTickFiresItOnlyWithStarWeapon13) {
    g.summon.AetherMax = 1000;
    d.UrsaMajorLv[13] = 0;
    g.main.TimeShiKe();
    EXPECT_EQ(Running(), 0);
    d.UrsaMajorLv[13] = 1;
    g.main.TimeShiKe();
    EXPECT_EQ(Running(), 60);
    // It counts down, and fires again once it has run out.
    for (int i = 0; i < 59; ++i) g.main.TimeShiKe();
    EXPECT_EQ(Running(), 1);
    d.Aether = 500;  // whatever the cap did meanwhile
    g.main.TimeShiKe();
    EXPECT_EQ(Running(), 60);
}

TEST_F(SummonActives, TheCatsHelpingHandCostsNothingWithoutOfflineExp) {
    d.SummonLv[3] = 1;
    d.Aether = 100;
    const double exp = d.Exp;
    ASSERT_EQ(g.main.每秒离线经验(), 0);  // a new game has no damage on record
    g.war.UseSummonSkill(1);
    EXPECT_DOUBLE_EQ(d.Aether, 100);
    EXPECT_DOUBLE_EQ(d.Exp, exp);
    // With damage on record there is offline Exp: a minute of it, for 100 Aether.
    d.DamageRecordData[0] = 5000;
    const double rate = g.main.每秒离线经验();
    ASSERT_GT(rate, 0);
    g.war.UseSummonSkill(1);
    EXPECT_DOUBLE_EQ(d.Aether, 0);
    EXPECT_DOUBLE_EQ(d.Exp, exp + 60 * rate);
}

TEST_F(SummonActives, ThePartyActiveSkillsShowTheirStateBesideTheSummons) {
    d.SkillLv0[1] = 1;
    d.SkillLv0[2] = 1;
    d.ActiveSkillCD[2] = 300;
    g.war.ActiveSkill[1] = 12;
    d.SkillLv0[33] = 1;
    Open(2);
    const auto& icons = summon.screen.ActiveSkillIcon;
    EXPECT_EQ(icons[0].color, SummonScreen::kIconGrey);  // not learned
    EXPECT_EQ(icons[0].text, "");
    EXPECT_EQ(icons[1].color, UI::White);
    EXPECT_EQ(icons[1].text, "12");
    EXPECT_EQ(icons[1].textColor, UI::Black);
    EXPECT_EQ(icons[2].color, SummonScreen::kIconGrey);
    EXPECT_EQ(icons[2].text, "300");
    EXPECT_EQ(icons[2].textColor, UI::White);
    EXPECT_FALSE(icons[5].visible);  // the cooldown reset comes with skill 148
    EXPECT_TRUE(summon.screen.ReStartButton);
    d.SkillLv1[48] = 1;
    summon.ShowAllSummonActive();
    EXPECT_TRUE(icons[5].visible);
}

TEST_F(SummonActives, TheAetherBarShowsFractionsInShortForm) {
    d.Aether = 12.34567;
    summon.AetherMax = 150;
    summon.ShowAether();
    EXPECT_EQ(summon.screen.AetherTxt, "以太<sprite name=Ae> 12.346 / 150");
    EXPECT_NEAR(summon.screen.AetherSlider, 12.34567 / 150, 1e-6);
    summon.AetherMax = 0;
    summon.ShowAether();
    EXPECT_EQ(summon.screen.AetherSlider, 0);
}

TEST_F(SummonActives, ASummonIconFiresItsActiveFromThePage) {
    d.SummonLv[9] = 4;  // 泰坦: 大地之盾, min(3 x 4 + 30, 180) ticks
    d.Aether = 200;
    Open(2);
    ASSERT_TRUE(g.Apply(cmd::UseSummonSkill{7}));
    EXPECT_EQ(g.war.ActiveSummonSk[7], 42);
    EXPECT_DOUBLE_EQ(d.Aether, 50);
    // The next tick's refresh shows it running.
    g.main.TimeShiKe();
    EXPECT_EQ(Icon(7).text, "41s");
}

}  // namespace
}  // namespace tq
