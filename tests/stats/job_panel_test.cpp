/*
 * Checks the text the job panel builds for a hero, and the separate job description popup. The
 * panel tests write levels into the game record; when the hero stands in a slot, they refresh
 * twice before JobInfOpen so that the fighter's figures are computed. The popup test calls JobInf
 * alone, with no hero placed.
 */
#include <gtest/gtest.h>

#include "stats_fixture.h"

namespace tq {
namespace {

using testing::StatsTest;

class JobPanelTest : public StatsTest {};

TEST_F(JobPanelTest, StandingHeroShowsItsLiveFigures) {
    Place(5, 11, 50);
    d().ArtifactsLv[99] = 2;      // base job 3 growth: 0.02 x 2
    d().HeroSkill[11][1] = 10;    // + 0.05 x 10 on ATK
    d().HeroSkill[11][0] = 3;     // level-up cost factor 1.2 - 0.03
    d().TreasureList[26] = 1;     // pursuit I + 2
    d().Round = 2;
    d().GameStage = 7;
    RefreshTwice();
    // Set on the fighter itself after the refreshes; it appears as 存活回合4.
    hero(5).High = 4;
    main().JobInfOpen(11);
    const JobPanel& p = main().jobPanel;
    EXPECT_TRUE(p.visible);
    EXPECT_EQ(shownHero, 11);
    EXPECT_EQ(p.jobName, "诗人");
    EXPECT_TRUE(p.heroSkillButton);
    // Whole-string match, so line order and trailing blank lines count. 职业强化 ATK is 0.02 x 2 +
    // 0.05 x 10 = 0.54, shown as 54%; MHP has only the 0.04.
    EXPECT_EQ(p.text,
              "基础职业弓箭手\n"
              "<color=green>职业特性 乐理</color>\n"
              "职业能力 ATK 120 MHP 90\n"
              "职业强化 ATK 54% MHP 4%\n"
              "后排物理布甲 复活回合7\n"
              "升级费用倍率 1.17\n"
              "会心几率 0%   会心伤害+100%\n"
              "防御减伤 0    回避率 0%\n"
              "追击I 2%\n"
              "存活回合4\n"
              "技能加成 ATK*100% MHP*100%\n"
              "野望加成 ATK*100% MHP*100%\n"
              "\n\n");
}

TEST_F(JobPanelTest, HeroOutsideTheFormation) {
    d().GameStage = 6;
    // At 0.01 a level, twelve levels would bring 1.2 down to 1.08, yet 1.1 is expected.
    d().HeroSkill[3][0] = 12;
    main().JobInfOpen(3);
    EXPECT_FALSE(main().jobPanel.heroSkillButton);
    EXPECT_EQ(main().jobPanel.text,
              "职业能力 ATK 100 MHP 80\n"
              "后排物理布甲 复活回合5\n"
              "升级费用倍率 1.1\n"
              "未上场角色不计算当前能力\n");
}

TEST_F(JobPanelTest, HardRunShowsTheRoadZoneAndDefenceFormatted) {
    d().Hard = 1;
    Place(1, 33, 100);              // 装甲兵: front, heavy, 刚毅
    d().SkillLv0[80] = 5;           // front: defence coefficient 0.2 x 5 = 1
    d().RoadLv[3] = 2;              // Road ATK 110 %
    RefreshTwice();
    main().JobInfOpen(33);
    const std::string& text = main().jobPanel.text;
    EXPECT_NE(text.find("基础职业战士\n<color=green>职业特性 刚毅</color>\n"), std::string::npos);
    EXPECT_NE(text.find("前排物理重甲 复活回合6\n"), std::string::npos);
    EXPECT_NE(text.find("防御减伤 100    回避率 0%\n"), std::string::npos);
    EXPECT_NE(text.find("技能加成 ATK*100% MHP*150%\n"), std::string::npos);
    EXPECT_NE(text.find("王道加成 ATK*110% MHP*100%\n"), std::string::npos);
    // With Hard at 1 the 王道加成 line stands in place of this one.
    EXPECT_EQ(text.find("野望加成"), std::string::npos);  // first run
}

TEST_F(JobPanelTest, JobDescriptionPopup) {
    main().JobInf(10);
    EXPECT_TRUE(help().screen.popup.visible);
    EXPECT_EQ(help().screen.popup.text,
              "基础职业：盗贼（这个职业同时也适用盗贼的技能加成）\n职业特性：干扰\n"
              "注重战术的特殊职业，高回避，技能可以产生辅助效果");
    // An id without a job replaces the earlier popup text with the placeholder.
    main().JobInf(99);
    EXPECT_EQ(help().screen.popup.text, "未定义");
}

}  // namespace
}  // namespace tq
