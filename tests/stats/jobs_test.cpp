#include <gtest/gtest.h>

#include "stats/jobs.h"

namespace tq {
namespace {

struct RaceCase {
    int id;
    int starWeapon;  // -1: none set
    int starLevel;
    RaceTuple expected;
};

class RaceValues : public ::testing::TestWithParam<RaceCase> {};

TEST_P(RaceValues, MatchTheJobTable) {
    const RaceCase& c = GetParam();
    GameData d;
    if (c.starWeapon >= 0) d.UrsaMajorLv[static_cast<size_t>(c.starWeapon)] = c.starLevel;
    EXPECT_EQ(种族值(d, c.id), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, RaceValues,
    ::testing::Values(
        RaceCase{1, -1, 0, {70, 140, 3, 1, 0, 1, 1}},
        RaceCase{7, -1, 0, {50, 80, 7, 3, 1, 0, 7}},
        // Heroes 9..16 switch at level 6 of their star weapon, 17..24 at level 7.
        RaceCase{9, 14, 5, {150, 90, 6, 1, 0, 1, 1}},
        RaceCase{9, 14, 6, {180, 130, 6, 1, 0, 1, 1}},
        RaceCase{10, 17, 6, {180, 90, 5, 2, 0, 0, 2}},
        RaceCase{14, 16, 5, {60, 180, 6, 1, 0, 1, 6}},
        RaceCase{14, 16, 6, {60, 210, 6, 1, 0, 1, 6}},  // only the MHP changes
        RaceCase{15, 15, 6, {140, 150, 6, 2, 1, 1, 7}},
        RaceCase{17, 14, 6, {120, 150, 6, 1, 0, 1, 1}},
        RaceCase{17, 14, 7, {120, 180, 6, 1, 0, 1, 1}},
        RaceCase{20, 16, 7, {200, 80, 7, 2, 0, 1, 4}},
        RaceCase{23, 15, 9, {60, 130, 7, 3, 1, 0, 7}},
        RaceCase{24, 16, 9, {160, 80, 6, 2, 0, 0, 8}},  // another star weapon does nothing
        RaceCase{26, -1, 0, {210, 60, 7, 5, 0, 0, 2}},
        RaceCase{40, -1, 0, {170, 180, 5, 4, 0, 0, 8}},
        // Any other id: 0 ATK, 1 MHP, 10 ticks, front, and the id itself as base job.
        RaceCase{0, -1, 0, {0, 1, 10, 1, 0, 0, 0}},
        RaceCase{41, -1, 0, {0, 1, 10, 1, 0, 0, 41}},
        RaceCase{-3, -1, 0, {0, 1, 10, 1, 0, 0, -3}}));

TEST(JobNames, NamesAndTraits) {
    EXPECT_EQ(HeroJob(1), "战士");
    EXPECT_EQ(HeroJob(28), "沙罗曼达");
    EXPECT_EQ(HeroJob(40), "力士");
    EXPECT_EQ(HeroJob(0), "未定义");
    EXPECT_EQ(HeroJob(41), "未定义");
    EXPECT_EQ(HeroCharacteristic(10), "干扰 ");
    EXPECT_EQ(HeroCharacteristic(18), "乐理 ");
    EXPECT_EQ(HeroCharacteristic(31), "预言 ");
    EXPECT_EQ(HeroCharacteristic(33), "刚毅 ");
    EXPECT_EQ(HeroCharacteristic(38), "附魔 ");
    EXPECT_EQ(HeroCharacteristic(8), "");
    EXPECT_EQ(HeroCharacteristic(9), "");
    EXPECT_EQ(HeroCharacteristic(40), "");  // hero 40 exists but has no trait
}

TEST(JobNames, DescriptionsOfBaseAndAdvancedJobs) {
    EXPECT_EQ(JobInfText(6), "注重防御，攻击能力较差，替队友阻挡攻击");
    EXPECT_EQ(JobInfText(9),
              "基础职业：战士（这个职业同时也适用战士的技能加成）\n"
              "注重攻击的前排职业，但防御能力一般，也容易成为目标");
    EXPECT_EQ(JobInfText(21),
              "基础职业：黑魔法师（这个职业同时也适用黑魔法师的技能加成）\n"
              "职业特性：干扰\n"
              "增强了弱体类效果，但无法给队友提供增益");
    EXPECT_EQ(JobInfText(32),
              "基础职业：武斗家（这个职业同时也适用武斗家的技能加成）\n职业特性：乐理\n"
              "为我方提供各种增益的特殊职业，需要诗人在场生效的技能，明星在场也能生效");
    EXPECT_EQ(JobInfText(33), "基础职业：战士\n职业特性：刚毅\n防御特化的战士职业，并且可以给队友提供防御buff");
    EXPECT_EQ(JobInfText(34), "基础职业：盗贼\n耐久性能大幅提高，并且可以位于前排，但是回避能力低");
    EXPECT_EQ(JobInfText(0), "未定义");
    EXPECT_EQ(JobInfText(41), "未定义");
}

TEST(GrowthRate, HeroSkillPartBendsAtOneHundred) {
    GameData d;
    d.HeroSkill[12][1] = 100;
    d.HeroSkill[12][2] = 101;
    EXPECT_DOUBLE_EQ(成长率(d, 12, 4, 1), 5.0);
    EXPECT_DOUBLE_EQ(成长率(d, 12, 4, 2), 5.1);
    d.HeroSkill[12][1] = 7;
    EXPECT_DOUBLE_EQ(成长率(d, 12, 4, 1), 0.35);
}

TEST(GrowthRate, BaseJobPartFromItsOwnSpecialArtifacts) {
    GameData d;
    // Base job 4 reads star weapon 3, zodiac 3, Ptolemy 3 and artifact 100.
    d.UrsaMajorLv[3] = 7;
    d.ZodiacLv[3] = 4;  // below 5: nothing
    d.PtolemyLv[3] = 5;
    d.ArtifactsLv[100] = 3;
    d.HeroSkill[12][2] = 2;
    // 0.1 + 0.3 + 0.02 x 3 = 0.46; + 0.05 x 2 for the MHP slot.
    EXPECT_DOUBLE_EQ(成长率(d, 12, 4, 3), 0.46);
    EXPECT_DOUBLE_EQ(成长率(d, 12, 4, 2), 0.56);
    EXPECT_DOUBLE_EQ(成长率(d, 12, 5, 3), 0);  // another base job's artifacts do not count
    d.ZodiacLv[3] = 5;
    EXPECT_DOUBLE_EQ(成长率(d, 12, 4, 3), 0.66);
    // Outside 1..8 only the hero-skill part is left.
    EXPECT_DOUBLE_EQ(成长率(d, 12, 0, 2), 0.1);
}

}  // namespace
}  // namespace tq
