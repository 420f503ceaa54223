#include <gtest/gtest.h>

#include <string>

#include "combat/boss_table.h"
#include "combat/boss_tutorials.h"
#include "support/test_platform.h"

namespace tq {
namespace {

using testing::TestGame;

TEST(HeroDataBoss, ReadsDifficultyAndRunFromTheRecord) {
    TestGame t;
    HeroData& hd = t.game->heroData;
    GameData& d = t.data();
    struct Case {
        int32_t hard, round;
        int64_t level;
    };
    const Case cases[] = {{0, 1, 5},  {0, 1, 20}, {0, 3, 20},  {1, 2, 6},
                          {1, 1, 25}, {3, 2, 8},  {0, 2, 501}, {1, 2, 451}};
    for (const Case& c : cases) {
        d.Hard = c.hard;
        d.Round = c.round;
        EXPECT_EQ(hd.Boss能力(c.level), BossAbilities(c.level, c.hard, c.round))
            << c.hard << " " << c.round << " " << c.level;
    }
    // The record alone decides: the same level differs between the runs and difficulties.
    d.Hard = 0;
    d.Round = 1;
    EXPECT_EQ(hd.Boss能力(20).IMG, 0);
    d.Round = 2;
    EXPECT_EQ(hd.Boss能力(20).IMG, 11);
    d.Hard = 1;
    EXPECT_EQ(hd.Boss能力(20).MHP, 4e11);
}

TEST(HeroDataHelp, EveryTutorialStepHasItsTopic) {
    TestGame t;
    t.game->heroData.RegisterHelpTopics();
    t.game->heroData.RegisterHelpTopics();  // a second call changes nothing and does not clash
    Help& help = t.game->help;
    const auto check = [&](const BossTutorialStep& step) {
        const std::string topic(step.topic);
        SCOPED_TRACE(topic);
        ASSERT_TRUE(help.HasTopic(topic + "help"));
        help.screen.teach = {};
        help.SwitchHelp(topic);
        EXPECT_TRUE(help.screen.teach.visible);
        // Each text opens with its subject.
        EXPECT_EQ(help.screen.teach.text.rfind("【" + topic + "】", 0), 0u);
    };
    for (const BossTutorialStep& step : kBossStageSteps) check(step);
    for (const BossTutorialStep& step : kBossLateSteps) check(step);
    for (const BossTutorialStep& step : kBossHardSteps) check(step);
    // The stage steps are looked up by stage.
    for (size_t i = 0; i < kBossStageSteps.size(); ++i)
        EXPECT_EQ(kBossStageSteps[i].stage, static_cast<int32_t>(i));
}

}  // namespace
}  // namespace tq
