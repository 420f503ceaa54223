// Every skill row opens a help topic of its own: the skill, its level, what it does, its limits.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

TEST(SkillHelp, EverySkillHasATopicUnderItsNameThatSaysWhatItDoes) {
    TestGame t;
    Help& help = t.game->help;
    std::set<std::string> names;
    for (int id = 0; id <= UI::SkillMax; ++id) {
        const std::string name(SkillData::SkillName(id).name);
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "two skills share a name";
        ASSERT_TRUE(help.HasTopic(name + "help"));
        help.screen.popup = {};
        help.SwitchHelp(name);
        ASSERT_TRUE(help.screen.popup.visible);
        const std::string& text = help.screen.popup.text;
        EXPECT_EQ(text.rfind("【" + name + "】 Lv0\n", 0), 0u);
        EXPECT_GT(text.size(), name.size() + 40);  // a description, not just the title
    }
    // The registration is done once: a second call does not clash.
    t.game->skillData.RegisterHelpTopics();
}

TEST(SkillHelp, TheLimitsComeFromTheSkillTable) {
    TestGame t;
    Help& help = t.game->help;
    const std::pair<const char*, const char*> cases[] = {
        {"枪兵", "只能习得一次，需要到达第5关。"},
        {"黑魔法师", "只能习得一次，需要到达第10关，需要先习得「枪兵」。"},
        {"木棍", "最高100级，等级不能超过「伐木」。"},
        {"奇袭", "最高20级。"},
        {"进攻阵", "最高10级。"},
        {"分析", "最高20级。"},
        {"丝薇丽银", "最高100级，困难难度专属。"},
        {"精锐", "只能习得一次。"},
    };
    for (const auto& [name, limits] : cases) {
        help.SwitchHelp(name);
        EXPECT_NE(help.screen.popup.text.find(std::string("<color=grey>") + limits + "</color>"), std::string::npos)
            << name << ": " << help.screen.popup.text;
    }
    // The level is read when the topic opens.
    t.data().SkillLv0[8] = 7;
    help.SwitchHelp("伐木");
    EXPECT_EQ(help.screen.popup.text.rfind("【伐木】 Lv7\n", 0), 0u);
    // Hero skills say at which level their hero starts.
    help.SwitchHelp("刺手");
    EXPECT_NE(help.screen.popup.text.find("赢在起跑线"), std::string::npos);
}

}  // namespace
}  // namespace tq
