/*
 * Drives Help through its public calls and checks the outcome in the `screen` state it leaves
 * behind. Topic routines are registered under a name ending in "help"; SwitchHelp or the
 * related-topic button finds one by its bare topic name and runs it, and the routine's own GetHelp
 * call fills the popup. Lookups that fail are observed through the log lines the test platform
 * captures. The fixture is built anew for each test, so no topic, screen state or log line carries
 * over.
 */
#include "core/help.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_platform.h"

namespace tq {
namespace {

using platform::LogLevel;

// Help over only what it reaches: the record and the platform's log.
class HelpTest : public ::testing::Test {
protected:
    // Registers a topic that shows `text` in the popup and counts its runs.
    void AddPopupTopic(const std::string& topic, const std::string& text, int* runs = nullptr) {
        // The key carries the "help" suffix while callers pass the bare name: "追击" is stored as
        // "追击help". The text is captured by copy, but `runs` stays a pointer, so its int must
        // outlive every run of the topic.
        help.RegisterTopic(topic + "help", [this, text, runs] {
            if (runs) ++*runs;
            help.GetHelp(text);
        });
    }

    std::vector<Color> RowColours() const {
        std::vector<Color> colours;
        for (const auto& row : help.screen.list.rows) colours.push_back(row.color);
        return colours;
    }

    // `env` and `data` must stay declared above `help`: members are initialised in declaration
    // order, and `help` is constructed from both.
    testing::TestPlatform env;
    GameData data;
    Help help{data, env.platform};
};

TEST_F(HelpTest, ShowNumFollowsTheNumberFormatSetting) {
    // `Set2` changes after `help` was built, so these checks also require Help to read the setting
    // at each call rather than once at construction.
    data.Set2 = 0;
    // 万 is 10,000: 1234567 / 10000 = 123.4567, shown with two decimals.
    EXPECT_EQ(help.ShowNum(1234567), "123.46万");
    EXPECT_EQ(help.ShowNumSmall(1.23456), "1.235");
    data.Set2 = 1;
    EXPECT_EQ(help.ShowNum(1234567), "1.23M");
    data.Set2 = 2;
    EXPECT_EQ(help.ShowNum(1234567), "1.235e6");
    EXPECT_EQ(help.ShowNumSmall(1234567), "1.235e6");
    // 3661 = 3600 + 60 + 1. `Set2` is still 2 here, so the duration keeps its own format in
    // scientific mode.
    EXPECT_EQ(help.ShowCostTime(3661), "1小时1分钟1秒");
}

TEST_F(HelpTest, GetHelpShowsTheTextAndClearsTheRelatedTopicButton) {
    help.GetHelp("first");
    // The order matters: GetHelp clears the related-topic button, so RelationHelp has to follow
    // it.
    help.RelationHelp("战斗中增益");
    ASSERT_TRUE(help.screen.relation.visible);

    help.GetHelp("<color=green>第二</color>\n行");
    EXPECT_TRUE(help.screen.popup.visible);
    // Markup and line breaks reach the popup unchanged.
    EXPECT_EQ(help.screen.popup.text, "<color=green>第二</color>\n行");
    EXPECT_FALSE(help.screen.relation.visible);
    EXPECT_FALSE(help.screen.relation.hasAction);
    EXPECT_EQ(help.screen.relation.label, "");
}

TEST_F(HelpTest, RelatedTopicButtonOpensItsTopicUntilCleared) {
    int runs = 0;
    AddPopupTopic("追击", "追击的说明", &runs);
    help.GetHelp("宝物");
    help.RelationHelp("追击");
    EXPECT_TRUE(help.screen.relation.visible);
    EXPECT_EQ(help.screen.relation.label, "追击");

    help.PressRelationButton();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(help.screen.popup.text, "追击的说明");
    // The topic's own GetHelp cleared the button, so a second press does nothing.
    EXPECT_FALSE(help.screen.relation.visible);
    help.PressRelationButton();
    EXPECT_EQ(runs, 1);

    help.RelationHelp("追击");
    help.HelpClear();
    help.PressRelationButton();
    EXPECT_EQ(runs, 1);
    // Pressing a cleared button is silent; it is not treated as an unknown topic, which would log
    // a warning.
    EXPECT_TRUE(env.log.lines.empty());
}

TEST_F(HelpTest, LevelListColoursRowsUpToTheLevel) {
    // The first entry becomes the title, so rows[i] stands for level i + 1 and is unlocked when i
    // + 1 <= Lv. At Lv 3, rows 0 to 2 are unlocked and row 3 is locked.
    const std::vector<std::string> text = {"标题", "Lv1", "Lv2", "Lv3", "Lv4"};
    const Color on = UI::LvUnlock, off = UI::LvLock;
    struct Case {
        int32_t Lv;
        std::vector<Color> colours;
    };
    // Levels outside the list are accepted: -1 behaves like 0, and 99 like the top level, 4.
    const std::vector<Case> cases = {
        {-1, {off, off, off, off}}, {0, {off, off, off, off}}, {1, {on, off, off, off}},
        {3, {on, on, on, off}},     {4, {on, on, on, on}},     {99, {on, on, on, on}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lv);
        help.GetHelpList(text, c.Lv);
        EXPECT_TRUE(help.screen.list.visible);
        EXPECT_EQ(help.screen.list.title, "标题");
        ASSERT_EQ(help.screen.list.rows.size(), 4u);
        EXPECT_EQ(help.screen.list.rows[0].LvTxt, "Lv1");
        EXPECT_EQ(help.screen.list.rows[3].LvTxt, "Lv4");
        EXPECT_EQ(RowColours(), c.colours);
    }
}

TEST_F(HelpTest, LevelListReplacesThePreviousRows) {
    // Five rows come first so that any left over would show in the size check after the one-row
    // list.
    help.GetHelpList({"长", "a", "b", "c", "d", "e"}, 5);
    help.GetHelpList({"短", "x"}, 0);
    ASSERT_EQ(help.screen.list.rows.size(), 1u);
    EXPECT_EQ(help.screen.list.title, "短");
    EXPECT_EQ(help.screen.list.rows[0].LvTxt, "x");
    EXPECT_EQ(help.screen.list.rows[0].color, UI::LvLock);

    help.GetHelpList({}, 3);  // nothing to show: an empty panel rather than a fault
    // An empty list has no first entry to serve as title, so the previous title must be blanked
    // too.
    EXPECT_EQ(help.screen.list.title, "");
    EXPECT_TRUE(help.screen.list.rows.empty());

    help.GetHelpList({"t", "r"}, 1);
    help.HelpListClear();
    EXPECT_TRUE(help.screen.list.rows.empty());
}

TEST_F(HelpTest, SurfacesAreIndependentAndCloseSeparately) {
    help.GetHelp("popup");
    help.GetTeach("教学");
    help.GetHelpList({"t", "r"}, 1);
    EXPECT_TRUE(help.screen.popup.visible);
    EXPECT_TRUE(help.screen.teach.visible);
    EXPECT_EQ(help.screen.teach.text, "教学");

    help.CloseTeach();
    EXPECT_FALSE(help.screen.teach.visible);
    EXPECT_TRUE(help.screen.popup.visible);
    EXPECT_TRUE(help.screen.list.visible);
    help.CloseHelp();
    EXPECT_FALSE(help.screen.popup.visible);
    EXPECT_TRUE(help.screen.list.visible);
    help.CloseHelpList();
    EXPECT_FALSE(help.screen.list.visible);
}

TEST_F(HelpTest, SwitchHelpRunsTheRoutineNamedAfterTheTopic) {
    int runs = 0;
    AddPopupTopic("强袭", "强袭的说明", &runs);
    // The pressed control is only a fallback for an empty topic. Were it preferred here, `runs`
    // would stay 0 and a warning would be logged.
    help.pressedControlName = "别的按钮";
    help.SwitchHelp("强袭");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(help.screen.popup.text, "强袭的说明");
    EXPECT_TRUE(env.log.lines.empty());
}

TEST_F(HelpTest, UnknownTopicShowsNothingAndOnlyWarns) {
    AddPopupTopic("强袭", "强袭的说明");
    help.GetTeach("教学");
    help.CloseTeach();
    // A copy, not a reference, so the later comparisons are against the state from before the
    // failed lookup.
    const HelpScreen before = help.screen;

    help.SwitchHelp("不存在");
    ASSERT_EQ(env.log.lines.size(), 1u);
    EXPECT_EQ(env.log.lines[0].level, LogLevel::Warning);
    EXPECT_EQ(env.log.lines[0].message, "Function 不存在help not found!");
    EXPECT_EQ(help.screen.popup.visible, before.popup.visible);
    EXPECT_EQ(help.screen.teach.visible, before.teach.visible);
    EXPECT_EQ(help.screen.teach.text, before.teach.text);
    EXPECT_EQ(help.screen.list.visible, before.list.visible);
    EXPECT_EQ(help.screen.relation.visible, before.relation.visible);
}

TEST_F(HelpTest, EmptyTopicIsThePressedControlWithoutItsCloneSuffix) {
    int runs = 0;
    AddPopupTopic("强袭", "强袭的说明", &runs);
    // Repeated suffixes are all stripped, so the three names reach the same topic and `runs` ends
    // at 3.
    for (const char* control : {"强袭(Clone)", "强袭", "强袭(Clone)(Clone)"}) {
        SCOPED_TRACE(control);
        help.pressedControlName = control;
        help.SwitchHelp("");
    }
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(env.log.lines.empty());

    // Only the suffix goes: a name that merely contains it elsewhere is another topic.
    help.pressedControlName = "(Clone)强袭";
    help.SwitchHelp("");
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(env.log.Contains(LogLevel::Warning, "Function (Clone)强袭help not found!"));

    help.pressedControlName = "觉醒(Clone)";
    help.SwitchHelp("");
    EXPECT_TRUE(env.log.Contains(LogLevel::Warning, "Function 觉醒help not found!"));
}

TEST_F(HelpTest, EachRoutineNameHasOneOwner) {
    help.RegisterTopic("反击help", [] {});
    EXPECT_TRUE(help.HasTopic("反击help"));
    EXPECT_FALSE(help.HasTopic("反击"));
    // std::invalid_argument derives from std::logic_error, so this line would accept either; the
    // two below accept only the narrower type.
    EXPECT_THROW(help.RegisterTopic("反击help", [] {}), std::logic_error);
    EXPECT_THROW(help.RegisterTopic("反击", [] {}), std::invalid_argument);
    EXPECT_THROW(help.RegisterTopic("热血help", Help::Topic{}), std::invalid_argument);
    // A rejected registration must leave no entry behind.
    EXPECT_FALSE(help.HasTopic("热血help"));
}

TEST_F(HelpTest, TopicsAreShownThroughTheRegistryOfTheirOwnGame) {
    // Two games side by side keep separate topic tables and logs.
    testing::TestPlatform otherEnv;
    GameData otherData;
    Help other(otherData, otherEnv.platform);

    AddPopupTopic("灼伤", "灼伤的说明");
    other.SwitchHelp("灼伤");
    EXPECT_FALSE(other.screen.popup.visible);
    EXPECT_TRUE(otherEnv.log.Contains(LogLevel::Warning, "Function 灼伤help not found!"));
    EXPECT_TRUE(env.log.lines.empty());
}

}  // namespace
}  // namespace tq
