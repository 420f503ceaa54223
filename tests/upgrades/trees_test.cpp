// The three tree lists, their purchases, the automation settings and the two information texts.
#include <gtest/gtest.h>

#include "core/command_text.h"
#include "game/screen_dump.h"
#include "persistence/save_codec.h"
#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

// Shared starting state for the tests: a fresh game at stage 12 in the second run, reached through
// short references into the game that t holds. The members are public because the refusal table's
// setup lambdas, which are not members, use g, d and tactics.
class TreesTest : public ::testing::Test {
public:
    // ShowSysMenu runs last, after the stage and round are set. Tests that change GameStage later
    // call it again before they open a page.
    TreesTest() : g(*t.game), d(g.gameData), tactics(g.tactics) {
        g.main.NewGame();
        g.help.CloseTeach();
        d.GameStage = 12;
        d.Round = 2;
        g.main.ShowSysMenu();
    }
    // The prestige page open on `tab` (1 Ambition, 2 Leadership, 3 Road).
    void OpenTree(int tab) {
        // Both calls go straight to the objects instead of through Apply, so none of a command's
        // checks run. That is why the Road tab opens here in a state where cmd::YabouMenuSelect{3}
        // is refused as NotShown.
        g.main.MainMenuSelect(5);
        tactics.YabouMenuSelect(tab);
    }
    // Gives the indices of the visible rows in ascending order, so comparing with a full list
    // catches an extra row as well as a missing one. Rows 0 and 18 visible give {0, 18}.
    std::vector<int> Listed(const auto& rows) {
        std::vector<int> ids;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].visible) ids.push_back(static_cast<int>(i));
        return ids;
    }
    // Has to stay the first data member: members are initialised in declaration order, and the
    // references below are bound to the game inside it.
    TestGame t;
    Game& g;
    GameData& d;
    Tactics& tactics;
};

// The level is written into the data directly, so nothing is listed anew until a ShowAll call or
// the opening of a tab evaluates the rows again.
TEST_F(TreesTest, ItemsAreListedByTheMainAmbitionItemAndStayListed) {
    OpenTree(1);
    // At level 0 the main item is the only row, so it has to be bought before the rest of the tree
    // appears.
    EXPECT_EQ(Listed(tactics.trees.yabou), (std::vector<int>{0}));
    d.YabouLv[0] = 1;
    tactics.ShowAllYabouList();
    EXPECT_EQ(Listed(tactics.trees.yabou), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    d.YabouLv[0] = 24;
    tactics.ShowAllYabouList();
    EXPECT_EQ(Listed(tactics.trees.yabou).size(), 28u);
    // A listed row is never hidden again.
    d.YabouLv[0] = 0;
    tactics.ShowAllYabouList();
    EXPECT_EQ(Listed(tactics.trees.yabou).size(), 28u);

    // The Road list depends on the Ambition level too, not on a level of its own. That level is 0
    // again here, hence the single row; 28 brings rows 0 to 8.
    OpenTree(3);
    EXPECT_EQ(Listed(tactics.trees.road), (std::vector<int>{0}));
    d.YabouLv[0] = 28;
    tactics.ShowAllRoadList();
    EXPECT_EQ(Listed(tactics.trees.road), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    // 干扰战术 follows the zodiac artifact 12, whatever the Ambition level.
    d.YabouLv[0] = 0;
    OpenTree(2);
    EXPECT_EQ(Listed(tactics.trees.leader), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    d.ZodiacLv[12] = 10;
    tactics.ShowAllLeaderList();
    EXPECT_EQ(Listed(tactics.trees.leader), (std::vector<int>{0, 1, 2, 3, 4, 5, 18}));
}

// Covers the three colours with 3 Yabou in hand: green for a row at its maximum, red for a price
// of 350, white for a price of 1 that can be paid.
TEST_F(TreesTest, RowsShowLevelPriceAndColour) {
    d.Yabou = 3;
    d.YabouLv[0] = 1;
    d.YabouLv[1] = 49;  // Exp膨胀 at 49: 350, more than held
    d.YabouLv[2] = 10;  // 等级膨胀 at its maximum
    OpenTree(1);
    // A reference, not a copy: the last check on row 0 reads what the second ShowAllYabouList
    // wrote into the same row.
    const auto& rows = tactics.trees.yabou;
    EXPECT_EQ(tactics.trees.YabouTxt, "野望<sprite name=Yabou> 3");
    EXPECT_EQ(rows[0].Lv, "Lv1");
    EXPECT_EQ(rows[0].Cost, "Max");  // level 1 costs 5 only from the third run on
    EXPECT_EQ(rows[0].CostColor, UI::Green);
    EXPECT_EQ(rows[1].Cost, "<sprite index=0>350");
    EXPECT_EQ(rows[1].CostColor, UI::Red);
    EXPECT_EQ(rows[2].Cost, "Max");
    EXPECT_EQ(rows[3].Cost, "<sprite index=0>1");
    EXPECT_EQ(rows[3].CostColor, UI::White);
    // The same level 1 that showed Max in run 2 gets a price in run 3, so the maximum depends on
    // the round and a change of round needs a new listing.
    d.Round = 3;
    tactics.ShowAllYabouList();
    EXPECT_EQ(rows[0].Cost, "<sprite index=0>5");

    d.Leader = 1500;
    g.main.LeaderMax = 1000000;
    g.main.LeaderGrow = 3;
    OpenTree(2);
    // The limit is shortened in units of 万 (10 000), so 1 000 000 reads 100万, while 1500 is small
    // enough to be written out. The growth follows after the bar.
    EXPECT_EQ(tactics.trees.LeaderTxt, "领导力<sprite name=Leader> 1500 / 100万 | +3");
    EXPECT_EQ(tactics.trees.leader[2].Cost, "<sprite name=Leader>1000");
    EXPECT_EQ(tactics.trees.leader[0].CostColor, UI::Red);  // 100 000
}

TEST_F(TreesTest, OnlyTheListOnScreenIsRedrawn) {
    d.Yabou = 10;
    OpenTree(2);
    // Resets the row so that a text in Cost afterwards could only come from the call below.
    // Visibility is updated for a hidden tab, the text is not.
    tactics.trees.yabou[0] = TreeRow{};
    tactics.ShowAllYabouList();
    EXPECT_TRUE(tactics.trees.yabou[0].visible);  // listed
    EXPECT_EQ(tactics.trees.yabou[0].Cost, "");   // but not written while its tab is hidden
    // The tick's display refresh redraws the open list.
    OpenTree(1);
    // Emptied after the tab was opened, since opening writes the row itself; the price that
    // returns is then the work of the refresh alone.
    tactics.trees.yabou[0].Cost.clear();
    g.main.刷新显示();
    EXPECT_EQ(tactics.trees.yabou[0].Cost, "<sprite index=0>1");
}

// Follows one purchase through all it touches: level, currency, the hero refresh flag, the meter,
// the row and the header. It then checks that a refused purchase leaves level and currency alone.
TEST_F(TreesTest, APurchasePaysRaisesTheLevelAndTheMeter) {
    d.Yabou = 100;
    d.YabouLv[0] = 8;
    OpenTree(1);
    g.main.运行时长 = 1800;
    // 98 is the highest value at which a purchase still adds to the meter: 98 + 99 = 197. The
    // second purchase starts from 197 and adds nothing.
    g.main.含人量 = 98;
    ASSERT_TRUE(g.Apply(cmd::YabouLvUp{3}));  // ATK膨胀 level 0 costs 1
    EXPECT_EQ(d.YabouLv[3], 1);
    EXPECT_EQ(d.Yabou, 99);
    EXPECT_TRUE(g.main.HeroNeedRefresh);
    EXPECT_EQ(g.main.含人量, 197);
    EXPECT_EQ(tactics.trees.yabou[3].Lv, "Lv1");
    EXPECT_EQ(tactics.trees.YabouTxt, "野望<sprite name=Yabou> 99");
    ASSERT_TRUE(g.Apply(cmd::YabouLvUp{3}));
    EXPECT_EQ(g.main.含人量, 197);  // above 98: no more
    // Unaffordable: refused.
    d.Yabou = 1;
    EXPECT_EQ(g.Apply(cmd::YabouLvUp{3}).code(), RefusalCode::NotAffordable);
    EXPECT_EQ(d.YabouLv[3], 2);
    EXPECT_EQ(d.Yabou, 1);
    // The main item re-evaluates the menus at once: the team buttons come with its level 9.
    d.Yabou = 1000;
    d.BossMaxLv = 500;
    // Checked before the purchase, with no ShowSysMenu call in between, so the change to true can
    // only come from going from level 8 to 9.
    EXPECT_FALSE(g.main.screen.sysMenu.teamButtons);
    ASSERT_TRUE(g.Apply(cmd::YabouLvUp{0}));
    EXPECT_EQ(d.YabouLv[0], 9);
    EXPECT_TRUE(g.main.screen.sysMenu.teamButtons);
}

// Leadership takes 100 000 of the 150 000 Leader. Road has no currency of its own and takes 10 000
// of the 20 000 Yabou.
TEST_F(TreesTest, LeadershipAndRoadPurchasesUseTheirCurrency) {
    d.Leader = 150000;
    d.Yabou = 20000;
    d.GameStage = 20;
    g.main.ShowSysMenu();
    OpenTree(2);
    ASSERT_TRUE(g.Apply(cmd::LeaderLvUp{0}));
    EXPECT_EQ(d.LeaderLv[0], 1);
    EXPECT_EQ(d.Leader, 50000);
    // Opening the tab writes a header that ends in the growth, as in \" | +3\"; a purchase writes
    // the shorter form without it.
    EXPECT_EQ(tactics.trees.LeaderTxt.find(" | +"), std::string::npos);  // the purchase's header
    OpenTree(3);
    ASSERT_TRUE(g.Apply(cmd::RoadLvUp{0}));
    EXPECT_EQ(d.RoadLv[0], 1);
    EXPECT_EQ(d.Yabou, 10000);
}

// Each tree's purchase and rows go through the same code, told apart by what the tree hands it:
// a purchase of each must pay in its own currency, raise its own level, write its own row with its
// own sprite and header, and leave the other trees' levels and rows alone.
struct TreeCase {
    const char* name;
    int tab;
    // Serves as the index into both the levels and the rows, so it has to equal the number inside
    // buy; nothing else ties the two together.
    int32_t id;
    Command buy;
    // Pointers to members, so that one test body can read the same field from the live data and
    // from the copy taken before the purchase.
    Int32Array GameData::*levels;
    double GameData::*currency;
    const char* sprite;
    const char* header;
};

class EachTree : public TreesTest, public ::testing::WithParamInterface<TreeCase> {
protected:
    // Returns the live row, not a copy, so the caller can read what the purchase has just written.
    const TreeRow& BoughtRow(const TreeCase& c) {
        const auto id = static_cast<size_t>(c.id);
        switch (c.tab) {
            case 1: return tactics.trees.yabou[id];
            case 2: return tactics.trees.leader[id];
            default: return tactics.trees.road[id];
        }
    }
};

// Hard, the stage, the amounts and the Ambition level are set high enough for each case's row to
// be listed and affordable. Level 30 is above the 28 at which the Road rows up to 8 appear, so
// Road row 3 is there to buy.
TEST_P(EachTree, APurchaseTouchesItsOwnTreeOnly) {
    const TreeCase& c = GetParam();
    d.Hard = 1;
    d.GameStage = 20;
    d.Yabou = 1e9;
    d.Leader = 1e9;
    d.YabouLv[0] = 30;
    g.main.ShowSysMenu();
    OpenTree(c.tab);
    // Both are copies, because the purchase changes the originals. They are taken after the tab is
    // opened, so that what opening writes does not count as a change.
    const GameData before = d;
    const TreeScreen rowsBefore = tactics.trees;
    ASSERT_TRUE(g.Apply(c.buy));

    const auto id = static_cast<size_t>(c.id);
    EXPECT_EQ((d.*c.levels)[id], (before.*c.levels)[id] + 1);
    EXPECT_LT(d.*c.currency, before.*c.currency);
    // The condition compares pointers to members, that is, which field is meant; the contents are
    // compared only inside the check.
    for (auto levels : {&GameData::YabouLv, &GameData::RoadLv, &GameData::LeaderLv})
        if (levels != c.levels) {
            EXPECT_EQ(d.*levels, before.*levels);
        }
    // Three trees share two currencies, so for Ambition and Road the untouched one is Leader, and
    // for Leadership it is Yabou.
    for (auto currency : {&GameData::Yabou, &GameData::Leader})
        if (currency != c.currency) {
            EXPECT_EQ(d.*currency, before.*currency);
        }

    const TreeRow& row = BoughtRow(c);
    EXPECT_EQ(row.Lv, "Lv" + std::to_string((d.*c.levels)[id]));
    // rfind with position 0 looks for a match only at the start of the string, so a result of 0
    // means the cost begins with this tree's sprite.
    EXPECT_EQ(row.Cost.rfind(c.sprite, 0), 0u) << row.Cost;
    // The other trees are checked at the same index, which is the row that would change if a
    // purchase wrote to the wrong list.
    if (c.tab != 1) {
        EXPECT_EQ(tactics.trees.yabou[id].Lv, rowsBefore.yabou[id].Lv);
    }
    if (c.tab != 2) {
        EXPECT_EQ(tactics.trees.leader[id].Lv, rowsBefore.leader[id].Lv);
    }
    if (c.tab != 3) {
        EXPECT_EQ(tactics.trees.road[id].Lv, rowsBefore.road[id].Lv);
    }
    // Road shares the Yabou header with Ambition; only Leadership has its own.
    const std::string& header = c.tab == 2 ? tactics.trees.LeaderTxt : tactics.trees.YabouTxt;
    EXPECT_EQ(header.rfind(c.header, 0), 0u) << header;
}

// The last argument turns each case's name into part of the test name, where the framework takes
// only letters, digits and underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(
    Table, EachTree,
    ::testing::Values(
        TreeCase{"Ambition", 1, 3, cmd::YabouLvUp{3}, &GameData::YabouLv, &GameData::Yabou,
                 "<sprite index=0>", "野望<sprite name=Yabou> "},
        TreeCase{"Leadership", 2, 0, cmd::LeaderLvUp{0}, &GameData::LeaderLv, &GameData::Leader,
                 "<sprite name=Leader>", "领导力<sprite name=Leader> "},
        TreeCase{"Road", 3, 3, cmd::RoadLvUp{3}, &GameData::RoadLv, &GameData::Yabou,
                 "<sprite index=0>", "野望<sprite name=Yabou> "}),
    [](const auto& info) { return std::string(info.param.name); });

// One typed input: ID picks the setting (1 ExpAutoKeep, 2 HeroAutoMaxCost, 3 SkillAutoMaxCost),
// text is what was entered and stored is the value expected afterwards.
struct ParseCase {
    int32_t ID;
    const char* text;
    double stored;
};

class AutoSetParsing : public TreesTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(AutoSetParsing, StoresWhatIsValidAndFallsBackOtherwise) {
    const ParseCase& c = GetParam();
    // Three different starting values, none of them an expected result, so an input that is
    // ignored cannot pass for one that falls back.
    d.ExpAutoKeep = 123;
    d.HeroAutoMaxCost = 456;
    d.SkillAutoMaxCost = 789;
    tactics.AutoSetChange(c.ID, c.text);
    const double got = c.ID == 1 ? d.ExpAutoKeep : c.ID == 2 ? d.HeroAutoMaxCost : d.SkillAutoMaxCost;
    EXPECT_EQ(got, c.stored) << c.ID << " \"" << c.text << "\"";
}

// The fallback differs by setting: 0 for ID 1, -1 for IDs 2 and 3. Outer spaces, a plus sign and
// an exponent are read; trailing letters, an overflow such as 1e999 and nan are not. A typed 0 is
// valid for the two price limits and must not turn into -1.
INSTANTIATE_TEST_SUITE_P(
    Table, AutoSetParsing,
    ::testing::Values(ParseCase{1, "abc", 0}, ParseCase{1, "-5", 0}, ParseCase{1, " 12.5 ", 12.5}, ParseCase{1, "", 0},
                      ParseCase{1, "+7", 7}, ParseCase{1, "1e3", 1000}, ParseCase{2, "-5", -1}, ParseCase{2, "-1", -1},
                      ParseCase{2, "0", 0}, ParseCase{2, "12abc", -1}, ParseCase{2, "1e999", -1},
                      ParseCase{2, "nan", -1}, ParseCase{3, "0", 0}, ParseCase{3, "-0.5", -1}, ParseCase{3, "2500", 2500}));

// Tells apart the two special limits: 0 blocks the purchase although Exp is plentiful, and -1
// lifts the limit. Zero has to be tried first, while the level is still 0.
TEST_F(TreesTest, ASkillPriceLimitOfZeroStopsAutomaticSkillPurchases) {
    d.YabouLv[10] = 1;
    d.Exp = 1e9;
    g.main.MainMenuSelect(1);
    g.skillData.ShowAllSkillList();
    d.SkillAuto0[8] = 1;
    tactics.AutoSetChange(3, "0");
    g.skillData.SkillLvUpAutoAll();
    EXPECT_EQ(d.SkillLv0[8], 0);
    tactics.AutoSetChange(3, "-1");
    g.skillData.SkillLvUpAutoAll();
    EXPECT_EQ(d.SkillLv0[8], 1);
}

TEST_F(TreesTest, TheAutomationMenuShowsWhatTheProgressUnlocked) {
    d.ExpAutoKeep = 1500;
    tactics.ShowAutoSetMenu();
    // A reference to the live screen, so the checks after the second ShowAutoSetMenu see the new
    // values.
    const AutoSetScreen& s = tactics.tactics.autoSet;
    EXPECT_EQ(s.ExpAutoKeep, "1500");
    EXPECT_EQ(s.HeroAutoMaxCost, "-1");
    EXPECT_FALSE(s.skillGroup);
    EXPECT_FALSE(s.team150Visible);
    EXPECT_FALSE(s.rareVisible);
    d.YabouLv[10] = 1;
    d.HideMaxSkill = 1;
    d.UrsaMajorLv[7] = 1;
    // Teams are stored from 0 and labelled from 1, so a stored 1 reads 编队2. Only the first
    // milestone is set, and the 350 one therefore reads 未设置.
    d.AutoTeam[0] = 1;
    d.YabouLv[0] = 35;
    d.YabouLv[21] = 3;
    d.RareSelect = 1;
    tactics.ShowAutoSetMenu();
    EXPECT_TRUE(s.skillGroup);
    EXPECT_EQ(s.SkillAutoMaxCost, "-1");
    EXPECT_TRUE(s.HideMaxSkillOn);
    EXPECT_EQ(s.team150, "编队2");
    EXPECT_TRUE(s.team350Visible);
    EXPECT_EQ(s.team350, "未设置");
    EXPECT_TRUE(s.rareVisible);
    EXPECT_EQ(s.rarePicture, 1);
    // The toggle has to update the screen itself, as no ShowAutoSetMenu follows it.
    tactics.HideMaxSkillChange();
    EXPECT_EQ(d.HideMaxSkill, 0);
    EXPECT_FALSE(s.HideMaxSkillOn);
}

TEST_F(TreesTest, TheRareKindTogglesBetweenOneAndTwoOnly) {
    // 0 and 5 stand for values outside the pair, which have to stay as they are instead of being
    // forced to 1 or 2.
    for (const auto& [from, to] : std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 1}, {0, 0}, {5, 5}}) {
        d.RareSelect = from;
        tactics.RareSelectChange();
        EXPECT_EQ(d.RareSelect, to) << from;
    }
}

TEST_F(TreesTest, TheMilestoneTeamIsChosenInTheTeamMenuAndShownAtOnce) {
    d.UrsaMajorLv[7] = 1;
    d.GameStage = 7;
    g.main.ShowSysMenu();
    g.main.MainMenuSelect(2);
    ASSERT_TRUE(g.Apply(cmd::TacticsMenuSelect{4}));
    ASSERT_TRUE(g.Apply(cmd::TeamMenuOpen{3}));
    EXPECT_FALSE(g.Apply(cmd::TeamMenuOpen{4}));  // milestone 350 needs 膨胀的野望 above 34
    // The refused command above must leave the menu for milestone 150 open, because this click
    // still has to set that milestone's team.
    ASSERT_TRUE(g.Apply(cmd::TeamOnClick{0}));
    EXPECT_EQ(d.AutoTeam[0], 0);
    EXPECT_EQ(tactics.tactics.autoSet.team150, "编队1");
    ASSERT_TRUE(g.Apply(cmd::TeamMenuOpen{3}));
    ASSERT_TRUE(g.Apply(cmd::TeamAutoOff{}));
    EXPECT_EQ(tactics.tactics.autoSet.team150, "未设置");
}

TEST_F(TreesTest, TheSummaryListsTheRunAndTheBestLevel) {
    d.Round = 4;
    // 3661 is 3600 + 60 + 1, which makes each of the three units appear exactly once.
    d.RoundTime = 3661;
    // The summary shows one level less than the stored value: 501 reads as 500 cleared. The Hard
    // record is stored separately and follows the same rule.
    d.BossMaxLv = 501;
    tactics.ShowTacticsInf();
    const std::string& s = tactics.tactics.TacticsInfTxt;
    EXPECT_TRUE(s.starts_with("全局信息\n周目数 4\nExp倍率 ")) << s;
    EXPECT_NE(s.find("\n\n最高Boss等级 500Clear\n"), std::string::npos) << s;
    EXPECT_NE(s.find("本周目时刻数 1小时1分钟1秒\n"), std::string::npos) << s;
    EXPECT_EQ(s.find("职业特性"), std::string::npos);  // from 膨胀的野望 9
    d.BossMaxLvHard = 501;
    d.YabouLv[0] = 19;
    // The text is written anew, and s refers to it, so the checks from here on read the second
    // version.
    tactics.ShowTacticsInf();
    EXPECT_NE(s.find("最高Boss等级Hard 500Clear\n"), std::string::npos) << s;
    EXPECT_NE(s.find("职业特性 <color=grey>乐理</color> <color=grey>附魔</color> <color=grey>干扰</color> "
                     "<color=grey>刚毅</color> <color=grey>预言</color> \n"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("野望倍率 290%\n"), std::string::npos) << s;
}

TEST_F(TreesTest, TheEnemyPanelCountsTapsAndFalls) {
    // One past the limit of 1000, which shows that the count is displayed as it is and not held at
    // the limit.
    d.ClickTimes = 1001;
    d.DieTimes = 2;
    g.war.刷新Boss能力();
    ASSERT_TRUE(g.Apply(cmd::ShowBossInf{}));
    const std::string& s = g.help.screen.popup.text;
    EXPECT_TRUE(s.starts_with("敌人信息\nATK ")) << s;
    EXPECT_NE(s.find("点击次数 1001 / 1000\n（超出1000次后点击伤害无效，数据统计仅用于外挂检测）\n"), std::string::npos) << s;
    EXPECT_NE(s.find("我方战斗不能次数 2\n"), std::string::npos) << s;
    EXPECT_EQ(s.find("掉落权重"), std::string::npos);  // from story stage 9 and boss level 6
}

// Page 6 is the ad page, 5 the treasure list, 4 the automation settings and 1 the summary. Each
// switch also has to hide the page left behind, which is why the flags are checked as well as the
// number.
TEST_F(TreesTest, TheTacticsTabsShowOnePageAtATime) {
    d.GameStage = 7;
    d.TreasureAll[0] = 1;
    g.main.ShowSysMenu();
    g.main.MainMenuSelect(2);
    ASSERT_TRUE(g.Apply(cmd::TacticsMenuSelect{6}));
    EXPECT_TRUE(g.adBuff.screen.adPageOpen);
    ASSERT_TRUE(g.Apply(cmd::TacticsMenuSelect{5}));
    EXPECT_FALSE(g.adBuff.screen.adPageOpen);
    EXPECT_TRUE(g.treasure.list.visible);
    ASSERT_TRUE(g.Apply(cmd::TacticsMenuSelect{4}));
    EXPECT_FALSE(g.treasure.list.visible);
    EXPECT_EQ(tactics.tactics.page, 4);
    // The older tabs' commands go the same way.
    ASSERT_TRUE(g.Apply(cmd::ADPageSelect{true}));
    EXPECT_EQ(tactics.tactics.page, 6);
    ASSERT_TRUE(g.Apply(cmd::ShowAllTreasureList{}));
    EXPECT_EQ(tactics.tactics.page, 5);
    EXPECT_FALSE(g.adBuff.screen.adPageOpen);
    // Closing the ad page leads to page 1 even when the treasure list is the one open, and the
    // summary text is filled on arrival.
    ASSERT_TRUE(g.Apply(cmd::ADPageSelect{false}));
    EXPECT_EQ(tactics.tactics.page, 1);
    EXPECT_FALSE(g.treasure.list.visible);
    EXPECT_FALSE(tactics.tactics.TacticsInfTxt.empty());
}

struct RefusalCase {
    const char* what;
    // Runs on the fixture before the state is recorded, and brings the game to the point where the
    // command must be refused.
    std::function<void(TreesTest&)> setup;
    Command command;
    RefusalCode code;
};

class TreeCommandRefusals : public TreesTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refusal must leave the saved data and the dumped screens identical and write exactly one log
// line, built from the command and the refusal's own text.
TEST_P(TreeCommandRefusals, ChangeNothing) {
    const RefusalCase& c = GetParam();
    c.setup(*this);
    const std::string before = SerializeBody(d) + DumpScreens(g).dump();
    // Cleared after the setup, so that lines logged while preparing the case do not count towards
    // the single one expected.
    t.env.log.lines.clear();
    const Outcome outcome = g.Apply(c.command);
    EXPECT_EQ(outcome.code(), c.code);
    EXPECT_EQ(SerializeBody(d) + DumpScreens(g).dump(), before);
    // An ASSERT, because the next line reads the first entry and there may be none.
    ASSERT_EQ(t.env.log.lines.size(), 1u);
    EXPECT_EQ(t.env.log.lines[0].message, "拒绝命令 " + FormatCommand(c.command) + "：" + outcome.refusal.text);
}

// The code tells the reasons apart: Ambition row 3 exists but is not listed at level 0, which is
// NotShown, while Leadership item 21 does not exist, which is OutOfRange.
INSTANTIATE_TEST_SUITE_P(
    Table, TreeCommandRefusals,
    ::testing::Values(
        RefusalCase{"a row off its page", [](TreesTest& s) { s.g.main.MainMenuSelect(0); }, cmd::YabouLvUp{0},
                    RefusalCode::NotShown},
        RefusalCase{"a row not listed", [](TreesTest& s) { s.OpenTree(1); }, cmd::YabouLvUp{3}, RefusalCode::NotShown},
        RefusalCase{"an item outside the tree", [](TreesTest& s) { s.OpenTree(2); }, cmd::LeaderLvUp{21}, RefusalCode::OutOfRange},
        RefusalCase{"the Road tab before Hard", [](TreesTest& s) { s.g.main.MainMenuSelect(5); },
                    cmd::YabouMenuSelect{3}, RefusalCode::NotShown},
        RefusalCase{"the automation tab before its stage",
                    [](TreesTest& s) {
                        // The flag is cleared on the screen itself and the stage is left alone, so
                        // the missing tab is the only obstacle.
                        s.g.main.screen.sysMenu.Menu2_3 = false;
                        s.g.main.MainMenuSelect(2);
                    },
                    cmd::TacticsMenuSelect{4}, RefusalCode::NotShown},
        RefusalCase{"an input off the automation page", [](TreesTest& s) { s.g.main.MainMenuSelect(2); },
                    cmd::AutoSetChange{1, "5"}, RefusalCode::NotShown},
        RefusalCase{"the skill limit before 自动化",
                    [](TreesTest& s) {
                        s.d.GameStage = 7;
                        s.g.main.ShowSysMenu();
                        s.g.main.MainMenuSelect(2);
                        // The automation page is open here, unlike in the case before, so the
                        // refusal concerns the skill setting and not the page.
                        s.tactics.MenuSelect(4);
                    },
                    cmd::AutoSetChange{3, "5"}, RefusalCode::NotShown},
        RefusalCase{"a row's help under a popup",
                    [](TreesTest& s) {
                        s.OpenTree(1);
                        // Opened after the tree, on top of it: row 0 is listed and would be valid,
                        // and only the popup stands in the way.
                        s.g.help.GetHelp("x");
                    },
                    cmd::YabouHelp{0}, RefusalCode::OtherSurface}));

}  // namespace
}  // namespace tq
