// Hero skills: the price of each level in its currency, the caps and gates, buying through the
// panel over the job panel (with skill 0 lowering the hero's level-up price and bringing its
// auto switch), the offered rows, the row texts, the help topics and the panel's rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/command_text.h"
#include "game/screen_dump.h"
#include "persistence/save_codec.h"
#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

// These numbers are the currency ids that CurrencyPrice carries. For 哲学 the id is also the index
// of its holding: the tests below set TomeStone[1] and expect a price of 5 哲学 to be measured
// against it.
constexpr int32_t 哲学 = 1, 神话 = 2, 战纪 = 3, 诗学 = 4, 法典 = 5, 传承 = 7;
constexpr int32_t 奥利哈康 = currency::k奥利哈康, 小徽章 = currency::k小徽章, 野望 = currency::kYabou;

TEST(HeroSkillPrices, EachLevelInItsCurrencyWithItsGatesAndCaps) {
    // L is the skill level already held, so want is the price of going from L to L + 1. Y goes
    // into YabouLv[0] and zodiac8 into ZodiacLv[8], the two gates. An empty want means that no
    // price exists, either because a gate is closed or because the cap is reached.
    struct Case {
        int32_t hero, skill, L, Y, zodiac8;
        CurrencyPrice want;
    };
    // Rows come in pairs around a gate: skill 0 at level 10 has no price with Y 12 and costs 50
    // with Y 13. Rows that probe a cap use Y 44 instead, so that the empty price at level 20 comes
    // from the cap and not from a gate that is still closed.
    const Case cases[] = {
        // 0 升级费用: ten steps, a gated band, double for heroes 17..40.
        {1, 0, 0, 0, 0, {1, 野望}},   {1, 0, 4, 0, 0, {10, 野望}},   {1, 0, 9, 0, 0, {50, 野望}},
        {20, 0, 0, 0, 0, {2, 野望}},  {20, 0, 9, 0, 0, {100, 野望}}, {16, 0, 3, 0, 0, {7, 野望}},
        {1, 0, 10, 12, 0, {}},        {1, 0, 10, 13, 0, {50, 野望}}, {1, 0, 19, 13, 0, {500, 野望}},
        {40, 0, 19, 13, 0, {1000, 野望}}, {1, 0, 20, 44, 0, {}},
        // 1 ATK成长率 (2 alike): fourteen bands.
        {1, 1, 0, 0, 0, {5, 哲学}},   {1, 1, 10, 0, 0, {20, 神话}},  {1, 1, 29, 0, 0, {75, 战纪}},
        {1, 1, 30, 12, 0, {}},        {1, 1, 30, 13, 0, {100, 战纪}}, {1, 1, 40, 0, 0, {30, 诗学}},
        {1, 1, 69, 21, 0, {480, 诗学}}, {30, 2, 89, 31, 0, {235, 法典}}, {1, 2, 139, 44, 0, {65, 传承}},
        {1, 1, 140, 44, 0, {}},
        // 3 会心率: double of levels 0..9 for heroes 9..16, double again for 17..40.
        {8, 3, 0, 0, 0, {2, 野望}},   {9, 3, 0, 0, 0, {4, 野望}},    {17, 3, 0, 0, 0, {8, 野望}},
        {9, 3, 10, 13, 0, {50, 野望}}, {17, 3, 10, 13, 0, {100, 野望}}, {17, 3, 19, 13, 0, {460, 野望}},
        {1, 3, 20, 44, 0, {}},
        // 4 高昂上限: five levels, double from hero 9.
        {8, 4, 4, 0, 0, {75, 哲学}},  {9, 4, 0, 0, 0, {30, 哲学}},   {1, 4, 5, 44, 0, {}},
        // 5 被回复效果, 6 职业特性, 8 额外强化.
        {1, 5, 5, 0, 0, {50, 神话}},  {1, 5, 10, 19, 0, {}},         {1, 5, 10, 20, 0, {50, 诗学}},
        {1, 6, 9, 0, 0, {350, 野望}}, {1, 6, 10, 31, 0, {2000, 野望}}, {1, 8, 19, 0, 0, {1500, 野望}},
        {1, 8, 20, 31, 0, {250, 法典}}, {1, 8, 40, 44, 0, {}},
        // 7 职业反击: L + 1 orichalcum, then L - 19 small badges while 黄道巨蟹 is at 10.
        {1, 7, 0, 0, 0, {1, 奥利哈康}}, {1, 7, 19, 0, 0, {20, 奥利哈康}}, {1, 7, 20, 44, 9, {}},
        {1, 7, 20, 0, 10, {1, 小徽章}}, {1, 7, 39, 0, 10, {20, 小徽章}}, {1, 7, 40, 44, 10, {}},
        // Outside the skills and the roster.
        {1, 9, 0, 44, 0, {}},         {0, 1, 0, 44, 0, {}},          {41, 1, 0, 44, 0, {}},
    };
    TestGame t;
    GameData& d = t.data();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hero " << c.hero << " skill " << c.skill << " level " << c.L);
        // Heroes 0 and 41 and skill 9 have no level to write, so those cases skip the store and
        // only check that the price query itself answers with an empty price.
        if (c.hero >= 1 && c.hero <= 40 && c.skill <= 8)
            d.HeroSkill[static_cast<size_t>(c.hero)][static_cast<size_t>(c.skill)] = c.L;
        d.YabouLv[0] = c.Y;
        d.ZodiacLv[8] = c.zodiac8;
        EXPECT_EQ(t.game->heroData.HeroSkillLvUpCost(c.hero, c.skill), c.want);
    }
}

// A game whose job panel of hero 1 is open with its hero-skill panel over it.
class HeroSkillPanelTest : public ::testing::Test {
protected:
    // The stage and the hero's level are set after the new game, which starts the record afresh,
    // and before the job panel opens. Stage 7 is needed because the skill panel is refused at
    // stage 6. Level 20 puts hero 1 where the level-up price grows by a power, so a lower base is
    // visible in it.
    HeroSkillPanelTest() {
        Do(cmd::CloseAllowMenu{});
        Do(cmd::NewGame{});
        Do(cmd::CloseTeach{});
        d().GameStage = 7;
        d().HeroLv[1] = 20;
        EXPECT_TRUE(Do(cmd::JobInfOpen{1}));
        EXPECT_TRUE(Do(cmd::ShowAllHeroSkillList{}));
    }
    GameData& d() { return t.data(); }
    HeroData& heroes() { return t.game->heroData; }
    const HeroSkillScreen& panel() { return t.game->heroData.skillScreen; }
    bool Do(const Command& c) { return t.game->Apply(c).accepted(); }
    // Joins the serialised record and the dump of the screens into one string, so a single
    // comparison notices a change in either.
    std::string Snapshot() { return SerializeBody(d()) + DumpScreens(*t.game).dump(); }
    TestGame t;
};

TEST_F(HeroSkillPanelTest, BuyingTheCostSkillLowersTheLevelPriceAndBringsTheAutoSwitch) {
    // Exactly enough for two purchases: the first level costs 1 and the second 3, which leaves 3
    // and then 0.
    d().Yabou = 4;
    Main& main = t.game->main;
    // The flag is cleared so that finding it true later proves the purchase raised it. The meter
    // starts at 99, the last value below 100, so the first purchase still adds to it and the
    // second does not.
    main.HeroNeedRefresh = false;
    main.运行时长 = 1800;
    main.含人量 = 99;
    const double before = heroes().HeroLvUpCost(1);
    // The exponent is level 20 minus 10, which gives 619. The base is the float 1.2 widened to
    // double, 1.2000000476837158, and the expected value must be built the same way for an exact
    // comparison.
    EXPECT_EQ(before, std::floor(std::pow(static_cast<double>(1.2f), 10) * 100));
    EXPECT_FALSE(heroes().listScreen.rows[1].AutoButton);

    ASSERT_TRUE(Do(cmd::HeroSkillLvUp{0}));
    EXPECT_EQ(d().HeroSkill[1][0], 1);
    EXPECT_EQ(d().Yabou, 3);
    EXPECT_TRUE(main.HeroNeedRefresh);
    EXPECT_EQ(main.含人量, 198);  // +99 below 100
    // One skill level takes 0.01 off the base, so the price falls from 619 to 569.
    EXPECT_EQ(heroes().HeroLvUpCost(1), std::floor(std::pow(static_cast<double>(1.2f) - 0.01, 10) * 100));
    EXPECT_LT(heroes().HeroLvUpCost(1), before);
    EXPECT_TRUE(heroes().listScreen.rows[1].AutoButton);
    // The row and the job panel under it show the new level.
    EXPECT_EQ(panel().rows[0].Lv, "Lv1");
    EXPECT_EQ(panel().rows[0].Cost, "<sprite index=0>3");
    EXPECT_NE(t.game->main.jobPanel.text.find("升级费用倍率 1.19"), std::string::npos);

    ASSERT_TRUE(Do(cmd::HeroSkillLvUp{0}));
    EXPECT_EQ(d().Yabou, 0);
    EXPECT_EQ(main.含人量, 198);  // no longer below 100
}

TEST_F(HeroSkillPanelTest, APurchaseWithACurrencyNotHeldChangesNothing) {
    struct Case {
        const char* what;
        int32_t skill;
        std::function<void(GameData&)> setup;
        RefusalCode code;
    };
    const Case cases[] = {
        {"Ambition", 3, [](GameData& g) { g.Yabou = 1.5; }, RefusalCode::NotAffordable},
        {"tome stones", 1, [](GameData& g) { g.TomeStone[1] = 4; g.Yabou = 1e9; }, RefusalCode::NotAffordable},
        {"orichalcum", 7, [](GameData& g) { g.YabouLv[0] = 17; g.RareItem[1] = 0; g.TomeStone[1] = 1000; },
         RefusalCode::NotAffordable},
        {"a locked band", 0, [](GameData& g) { g.HeroSkill[1][0] = 10; g.YabouLv[0] = 12; g.Yabou = 1e9; },
         RefusalCode::AtMaximum},
    };
    // The cases share one game, so what one setup writes stays for the next; each setup therefore
    // sets the holdings and levels its own refusal depends on. The tome stone case also holds 1e9
    // Ambition, which shows that one currency does not stand in for another. The locked band is
    // reported as AtMaximum despite ample Ambition, because without a price there is nothing to
    // afford.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setup(d());
        // The setup writes to the record behind the panel's back. Redrawing before the snapshot
        // keeps that from showing up as a difference made by the refused command.
        heroes().ShowAllHeroSkillList();
        t.game->main.运行时长 = 1800;
        const std::string before = Snapshot();
        EXPECT_EQ(t.game->Apply(cmd::HeroSkillLvUp{c.skill}).code(), c.code);
        EXPECT_TRUE(Snapshot() == before) << "the record or the screens changed";
    }
}

TEST_F(HeroSkillPanelTest, RowsAreOfferedByAmbitionAndShowTheirPriceState) {
    // One character for each row in skill order, so "111111000" means that skills 0 to 5 are
    // offered. The checks below show skill 5 joining by Ambition level 4, skill 6 by 8, and skills
    // 7 and 8 by 17.
    const auto offered = [&] {
        std::string s;
        for (const auto& row : panel().rows) s += row.offered ? '1' : '0';
        return s;
    };
    EXPECT_EQ(offered(), "111110000");
    d().YabouLv[0] = 4;
    heroes().ShowAllHeroSkillList();
    EXPECT_EQ(offered(), "111111000");
    d().YabouLv[0] = 8;
    heroes().ShowAllHeroSkillList();
    EXPECT_EQ(offered(), "111111100");
    d().YabouLv[0] = 17;
    heroes().ShowAllHeroSkillList();
    EXPECT_EQ(offered(), "111111111");

    // Holding exactly the price of 5 counts as affordable and is drawn white. Row 7 asks for one
    // 奥利哈康 that the new game does not hold, so it is red, and row 4 has no further price, so it
    // reads Max in green.
    d().TomeStone[1] = 5;
    d().HeroSkill[1][4] = 5;  // the last level of 高昂上限
    heroes().ShowAllHeroSkillList();
    EXPECT_EQ(panel().rows[1].Cost, "<sprite index=1>5");
    EXPECT_EQ(panel().rows[1].CostColor, UI::White);
    EXPECT_EQ(panel().rows[7].Cost, "<sprite name=Sp1>1");
    EXPECT_EQ(panel().rows[7].CostColor, UI::Red);
    EXPECT_EQ(panel().rows[4].Cost, "Max");
    EXPECT_EQ(panel().rows[4].CostColor, UI::Green);
    EXPECT_EQ(panel().rows[4].Lv, "Lv5");
    EXPECT_EQ(panel().jobName, "战士");
    EXPECT_NE(panel().holdings.find("哲学<sprite index=1> 5"), std::string::npos) << panel().holdings;
}

TEST_F(HeroSkillPanelTest, EveryRowOpensItsHelpAndTheJobTraitIsTheHerosOwn) {
    // Only rows 0 to 4 are offered at the start, and help for a row that is not offered is
    // refused. Row 6 has to wait until the Ambition level is raised to 8 below.
    for (int32_t id = 0; id <= 4; ++id) {
        ASSERT_TRUE(Do(cmd::HeroSkillHelp{id}));
        const std::string& text = t.game->help.screen.popup.text;
        EXPECT_NE(text.find("【" + std::string(HeroData::HeroSkillName(id)) + "】"), std::string::npos) << text;
        EXPECT_NE(text.find("最高Lv"), std::string::npos) << text;
        ASSERT_TRUE(Do(cmd::CloseHelp{}));
    }
    d().YabouLv[0] = 8;
    heroes().ShowAllHeroSkillList();
    ASSERT_TRUE(Do(cmd::HeroSkillHelp{6}));
    EXPECT_NE(t.game->help.screen.popup.text.find("战士：队伍中有战士时，每级强袭的伤害倍率+10%"), std::string::npos);
    ASSERT_TRUE(Do(cmd::CloseHelp{}));
    // The skill panel must close before the job panel under it, since JobInfClose is refused while
    // the skill panel is on top. Opening hero 2 afterwards shows that the trait text follows the
    // hero whose job panel is open.
    ASSERT_TRUE(Do(cmd::CloseHeroSkillList{}));
    ASSERT_TRUE(Do(cmd::JobInfClose{}));
    ASSERT_TRUE(Do(cmd::JobInfOpen{2}));
    ASSERT_TRUE(Do(cmd::ShowAllHeroSkillList{}));
    ASSERT_TRUE(Do(cmd::HeroSkillHelp{6}));
    EXPECT_NE(t.game->help.screen.popup.text.find("盗贼：每级：获得2个宝箱的几率+1%"), std::string::npos);
}

// Each case builds its own game, sends one command and expects three things: the given refusal
// code, an unchanged record and screens, and a log line that carries the refusal's text.
TEST(HeroSkillRules, RefuseWhatThePanelDoesNotShow) {
    struct Case {
        const char* what;
        std::function<void(TestGame&)> setup;
        Command command;
        RefusalCode code;
    };
    const auto jobPanel = [](TestGame& t) {
        t.game->Apply(cmd::CloseAllowMenu{});
        t.game->Apply(cmd::NewGame{});
        t.game->Apply(cmd::CloseTeach{});
        t.data().GameStage = 7;
        t.game->Apply(cmd::JobInfOpen{1});
    };
    const auto panel = [=](TestGame& t) {
        jobPanel(t);
        t.game->Apply(cmd::ShowAllHeroSkillList{});
    };
    const Case cases[] = {
        {"the panel before its stage",
         [=](TestGame& t) {
             // The job panel is first opened at stage 7 like in the other cases. The stage is then
             // lowered and the panel opened again straight through Main, so the command meets an
             // open job panel at stage 6.
             jobPanel(t);
             t.data().GameStage = 6;
             t.game->main.JobInfOpen(1);
         },
         cmd::ShowAllHeroSkillList{}, RefusalCode::NotShown},
        {"the panel without a job panel", [=](TestGame& t) { jobPanel(t); t.game->Apply(cmd::JobInfClose{}); },
         cmd::ShowAllHeroSkillList{}, RefusalCode::OtherSurface},
        {"a level-up with the panel closed", jobPanel, cmd::HeroSkillLvUp{0}, RefusalCode::OtherSurface},
        {"a row not offered", panel, cmd::HeroSkillLvUp{5}, RefusalCode::NotShown},
        {"a skill beyond the nine", panel, cmd::HeroSkillLvUp{9}, RefusalCode::OutOfRange},
        {"help of a row not offered", panel, cmd::HeroSkillHelp{8}, RefusalCode::NotShown},
        {"the job panel's close under the skill panel", panel, cmd::JobInfClose{}, RefusalCode::OtherSurface},
        {"closing a panel that is not open", jobPanel, cmd::CloseHeroSkillList{}, RefusalCode::OtherSurface},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        c.setup(t);
        // Ample Ambition rules out a refusal for want of money, so the code must come from the
        // panel's state. It is set before the snapshot, so it does not count as a change.
        t.data().Yabou = 1e9;
        const std::string before = SerializeBody(t.data()) + DumpScreens(*t.game).dump();
        const Outcome outcome = t.game->Apply(c.command);
        EXPECT_EQ(outcome.code(), c.code);
        EXPECT_TRUE(SerializeBody(t.data()) + DumpScreens(*t.game).dump() == before) << "the record or the screens changed";
        // The log must name the command in its text form, followed by the same reason that the
        // caller receives in the outcome.
        EXPECT_EQ(t.env.log.lines.back().message, "拒绝命令 " + FormatCommand(c.command) + "：" + outcome.refusal.text);
    }
    // The back key closes the skill panel first, then the job panel.
    TestGame t;
    panel(t);
    EXPECT_EQ(t.game->BackCommand(), Command(cmd::CloseHeroSkillList{}));
}

}  // namespace
}  // namespace tq
