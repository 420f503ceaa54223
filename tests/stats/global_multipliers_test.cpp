#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "stats_fixture.h"

namespace tq {
namespace {

using testing::StatsTest;

class GlobalMultipliers : public StatsTest {};

TEST_F(GlobalMultipliers, BarePartyKeepsEveryNeutralValue) {
    Place(1, 1, 5);
    RefreshTwice();
    main().野望倍率刷新();
    main().神典石倍率刷新();
    const MainStats& m = main();
    EXPECT_TRUE(m.存在战士);
    EXPECT_TRUE(m.存在战士系);
    EXPECT_EQ(m.ATKDB, 0);
    EXPECT_EQ(m.DEFDB, 0);
    EXPECT_EQ(m.DeathDef, 0);
    EXPECT_EQ(m.FearDef, 0);
    EXPECT_EQ(m.HealCriticalX, 100);
    EXPECT_EQ(m.HitDown, 0);
    EXPECT_EQ(m.HitDown3, 0);
    EXPECT_EQ(m.Exp倍率, 100);
    EXPECT_EQ(aetherGrow, 1);
    EXPECT_EQ(aetherMax, 100);
    EXPECT_EQ(m.额外等级, 0);
    EXPECT_EQ(m.爆发率, 0);
    EXPECT_EQ(m.野望倍率, 100);
    for (int64_t v : {m.哲学倍率, m.神话倍率, m.战纪倍率, m.诗学倍率, m.法典倍率, m.禁书倍率,
                      m.传承倍率})
        EXPECT_EQ(v, 100);
    EXPECT_EQ(m.LeaderGrow, 0);
    EXPECT_EQ(m.LeaderMax, 1000000);
}

TEST_F(GlobalMultipliers, LevelsAtTheInt32LimitAreSummedWithoutOverflow) {
    // A record that never went through the load's repairs: every level and treasure count at
    // the limit, on Hard, with the heroes whose presence opens the most terms.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    for (Int32Array* a : {&d().SkillLv0, &d().SkillLv1, &d().SkillLv2, &d().YabouLv, &d().RoadLv,
                          &d().LeaderLv, &d().ArtifactsLv, &d().SummonLv, &d().BlueMagicLv,
                          &d().UrsaMajorLv, &d().ZodiacLv, &d().PtolemyLv})
        std::fill(a->begin(), a->end(), kMax);
    for (auto& row : d().HeroSkill) std::fill(row.begin(), row.end(), kMax);
    for (int32_t id = 0; id <= 33; ++id) d().TreasureList[id] = kMax;
    for (int32_t id = 1029; id <= 1057; ++id) d().TreasureList[id] = kMax;
    d().Hard = 1;
    d().BossLv = std::numeric_limits<int64_t>::max() / 2;
    const int ids[] = {7, 5, 11, 13, 21, 35, 31, 37};  // white and black mages, bard, ...
    for (int slot = 1; slot <= 8; ++slot) hero(slot).ID = ids[slot - 1];
    main().GrowSet();
    const MainStats& m = main();
    EXPECT_EQ(m.召唤总等级, int64_t{100} * kMax);
    EXPECT_EQ(m.HealCriticalX, kMax);  // held at the field's limit, not wrapped
    // Trait 7 above 10, then Ptolemy 11, zodiac 6 with the astrologer and three treasures.
    EXPECT_EQ(m.FearDef, kMax - 10 + 1 + 1 + 1 + 2);
    EXPECT_EQ(m.爆发率, kMax);
    EXPECT_GE(m.额外等级, int64_t{5} * kMax);
    EXPECT_GT(m.Exp倍率, 0);
    EXPECT_GT(m.LeaderGrow, 2.0 * kMax);
    EXPECT_GT(aetherMax, 10.0 * kMax);
}

TEST_F(GlobalMultipliers, PresenceFlagsAndKnightSlotsFollowTheBattleHeroes) {
    Place(2, 10, 1);  // 刺手: 干扰, base job 盗贼
    Place(3, 6, 1);   // 骑士
    Place(6, 38, 1);  // 将军: 附魔, 圣歌
    RefreshTwice();
    EXPECT_TRUE(main().存在干扰);
    EXPECT_TRUE(main().存在盗贼系);
    EXPECT_FALSE(main().存在盗贼);
    EXPECT_TRUE(main().存在附魔);
    EXPECT_TRUE(main().存在圣歌);
    EXPECT_FALSE(main().存在战士系);
    EXPECT_EQ(main().骑士位置, 0);  // skill 79 not learned
    d().SkillLv0[79] = 1;
    main().GrowSet();
    EXPECT_EQ(main().骑士位置, 3);
    EXPECT_EQ(main().将军位置, 6);
    EXPECT_EQ(main().重骑士位置, 0);
    // GrowSet reads the battle heroes, not HeroSet: taking the knight out of the record alone
    // changes nothing until the slot is refreshed.
    d().HeroSet[3] = 0;
    main().GrowSet();
    EXPECT_EQ(main().骑士位置, 3);
}

// A party with a disruptor thief (hero 10), a black mage (hero 5) and a knight (hero 6), and a
// spread of upgrades; every figure below is worked out from the tables by hand.
class RichParty : public GlobalMultipliers {
protected:
    RichParty() {
        Place(2, 10, 30);
        Place(6, 5, 30);
        Place(3, 6, 30);
        auto& s0 = d().SkillLv0;
        auto& s1 = d().SkillLv1;
        s0[44] = 3;               // ATK: 2 per level (star weapon 3 below 3) = 6
        s0[45] = 1;               // DEF: 2
        s0[62] = 2;               // thief family, star weapon 2 at 3: 10 each = 20 / 20
        d().UrsaMajorLv[2] = 3;
        s1[72] = 1;               // disruptor: 300 / 50
        d().ArtifactsLv[73] = 2;  // disruptor: 50 each = 100
        d().TreasureList[7] = 2;  // value 1 (no reading tier) x 2 = 2
        d().ZodiacLv[12] = 3;     // 200 per level = 600 (DEF only from 4)
        // ATK sum 6 + 20 + 300 + 100 + 2 + 600 = 1028; DEF sum 2 + 20 + 50 = 72.
        s0[49] = 2;
        s0[77] = 1;
        d().HeroSkill[5][6] = 1;  // the black mage's trait feeds the summon factor
        d().SummonLv[2] = 2;
        d().SummonLv[12] = 1;
        d().TreasureList[20] = 1;
        s1[9] = 5;
        s1[37] = 3;
        d().TreasureList[19] = 2;
        d().SummonLv[3] = 2;
        d().SummonLv[7] = 3;
        s0[8] = 5;
        s0[9] = 5;
        s0[29] = 4;
        d().YabouLv[1] = 150;
        d().TreasureList[8] = 3;
        d().TreasureList[13] = 1;
        s0[79] = 1;
        d().YabouLv[0] = 2;
        d().LeaderLv[0] = 3;
        d().RoadLv[0] = 1;
        d().LeaderLv[1] = 15;
        d().TreasureList[14] = 2;
        s1[92] = 1;
        s1[69] = 1;
        s0[46] = 4;
        d().ArtifactsLv[17] = 2;
        d().LeaderLv[8] = 1;
        d().ArtifactsLv[10] = 2;
        d().TreasureList[15] = 1;
        d().ArtifactsLv[0] = 2;
        s1[41] = 1;
        d().YabouLv[9] = 1;
        d().TreasureList[10] = 2;
        RefreshTwice();
    }
};

TEST_F(RichParty, EnemyReductions) {
    // m = 1 + 0.1 x (S0[49] 2 + Z[12] 3) = 1.5
    // g: s = SM[2] 2 + SM[12] 1 + 10 x black mage trait 1 = 13, g = 1 + 0.05 x 13 = 1.65
    // r: l = S0[77] 1 + Z[12] 3 = 4, r = 1 + 4 x 0.1 + 0.2 x T(20) 1 = 1.6
    // ATKDB = floor(1.65 x 1 x 1.6 x 1.5 x 1028) = floor(4070.88) = 4070
    // DEFDB = floor(1.65 x 1 x 1.5 x 72) = floor(178.2) = 178
    EXPECT_EQ(main().ATKDB, 4070);
    EXPECT_EQ(main().DEFDB, 178);
}

TEST_F(RichParty, HitExpAetherLeadershipAndLevels) {
    // Hit: 0.01 x S1[9] 5 (thief family) + 0.01 x S1[37] 3 (disruptor) + 0.01 x T(19) 2
    EXPECT_FLOAT_EQ(main().HitDown, 0.1f);
    // I = 1 + 0.01 x SM[7] 3 + 0.02 x SM[3] 2 = 1.07
    // K = 1 + 0.01 x (5 + 5) + 0.05 x S0[29] 4 (thief family) + 0.2 x S1[41] 1
    //   + comic 0.03 x 3 = 1.59
    // D = 1 + 10 + 0.2 x (150 - 100) = 21;  H = 1
    // Exp = floor(1 x 1.07 x 21 x 1.59 x 100) = floor(3572.73) = 3572
    EXPECT_EQ(main().Exp倍率, 3572);
    // Aether: 1 + 0.01 x SM[7] 3 + 0.01 x T(13) 1 = 1.04; cap 100 + SM[2] 2 + SM[7] 3 + 1 = 106
    EXPECT_DOUBLE_EQ(aetherGrow, 1.04);
    EXPECT_EQ(aetherMax, 106);
    // Leadership: Y[0] 2 + L[0] 3; cap 10^6 x R[0] 1 + 10^5, + 2 x 10^6 for L[1] = 15
    EXPECT_EQ(main().LeaderGrow, 5);
    EXPECT_EQ(main().LeaderMax, 3100000);
    EXPECT_EQ(main().额外等级, 3);  // T(14) 2 + S1[92] 1
    EXPECT_EQ(main().爆发率, 10);
    EXPECT_EQ(main().HealCriticalX, 106);
    EXPECT_EQ(main().骑士位置, 3);
}

TEST_F(RichParty, AmbitionAndTomeStonePercentagesOnBothDifficulties) {
    main().野望倍率刷新();
    main().神典石倍率刷新();
    // s = 10 x Y[0] 2 + 10 x L[8] 1 + 5 x A[10] 2 + 5 x T(15) 1 = 45
    EXPECT_EQ(main().野望倍率, 145);
    // c = 5 x A[0] 2 + 10 x Y[9] 1 + S0[29] 4 (thief family) + 5 x T(10) 2 + 2 x SM[12] 1 = 36
    // 哲学 + 10 (A[0]); 战纪 and 诗学 + 10 (S1[41])
    EXPECT_EQ(main().哲学倍率, 146);
    EXPECT_EQ(main().神话倍率, 136);
    EXPECT_EQ(main().战纪倍率, 146);
    EXPECT_EQ(main().诗学倍率, 146);
    EXPECT_EQ(main().法典倍率, 136);
    EXPECT_EQ(main().禁书倍率, 136);
    EXPECT_EQ(main().传承倍率, 136);

    d().Hard = 1;  // v = F = 100 + 10 x R[0] 1 = 110
    main().野望倍率刷新();
    main().神典石倍率刷新();
    EXPECT_EQ(main().野望倍率, 159);  // 110 x 145 div 100
    EXPECT_EQ(main().哲学倍率, 160);  // 110 x 146 div 100
    EXPECT_EQ(main().神话倍率, 149);  // 110 x 136 div 100

    d().RoadLv[0] = 0;  // Hard without Road 0 or Ptolemy: no scaling at all
    main().野望倍率刷新();
    main().神典石倍率刷新();
    EXPECT_EQ(main().野望倍率, 145);
    EXPECT_EQ(main().哲学倍率, 146);
}

TEST_F(GlobalMultipliers, HitDownNeverExceedsOneHalf) {
    Place(1, 10, 1);  // disruptor of the thief family
    Place(2, 21, 1);  // 巫师
    RefreshTwice();
    d().SkillLv1[9] = 10;
    d().SkillLv1[12] = 30;  // capped at 0.1
    d().SkillLv1[37] = 40;
    d().TreasureList[19] = 10;
    main().GrowSet();
    EXPECT_EQ(main().HitDown, 0.5f);
    d().SkillLv1[37] = 0;
    d().TreasureList[19] = 0;
    main().GrowSet();
    EXPECT_FLOAT_EQ(main().HitDown, 0.2f);
    d().SkillLv1[9] = 11;  // above 10 the thief skill gives nothing
    main().GrowSet();
    EXPECT_FLOAT_EQ(main().HitDown, 0.1f);
}

struct LeaderCapCase {
    int l1;
    double added;
};

class LeadershipCap : public GlobalMultipliers,
                      public ::testing::WithParamInterface<LeaderCapCase> {};

TEST_P(LeadershipCap, EachGroupOfTenAddsOneStepMore) {
    Place(1, 1, 1);
    d().YabouLv[0] = 1;
    d().LeaderLv[1] = GetParam().l1;
    main().GrowSet();
    EXPECT_EQ(main().LeaderMax, 100000 + GetParam().added);
}

INSTANTIATE_TEST_SUITE_P(Levels, LeadershipCap,
                         ::testing::Values(LeaderCapCase{0, 0}, LeaderCapCase{9, 9e5},
                                           LeaderCapCase{10, 1e6}, LeaderCapCase{15, 2e6},
                                           LeaderCapCase{20, 3e6}, LeaderCapCase{100, 5.5e7},
                                           LeaderCapCase{140, 5.5e7}));

TEST_F(GlobalMultipliers, LeadershipWithoutAmbitionZeroKeepsItsBaseAndNeverAccumulates) {
    Place(1, 1, 1);
    d().Hard = 1;
    d().RoadLv[0] = 2;
    d().LeaderLv[1] = 15;
    d().TreasureList[32] = 1;
    for (int i = 0; i < 3; ++i) main().GrowSet();
    // Previous base (0 and 10^6) plus the bonuses, counted once however often GrowSet runs.
    EXPECT_EQ(main().LeaderGrow, 3);  // R[0] 2 + T(32) 1 on Hard
    EXPECT_EQ(main().LeaderMax, 3000000);
    d().YabouLv[0] = 4;
    main().GrowSet();
    EXPECT_EQ(main().LeaderGrow, 7);
    EXPECT_EQ(main().LeaderMax, 4100000);
    d().YabouLv[0] = 0;  // the base of the last call with Ambition 0 learned is carried
    main().GrowSet();
    main().GrowSet();
    EXPECT_EQ(main().LeaderGrow, 7);
    EXPECT_EQ(main().LeaderMax, 4100000);
}

TEST_F(GlobalMultipliers, HardOnlySources) {
    Place(1, 1, 1);
    d().ArtifactsLv[110] = 1;  // DEF 200, Hard only
    d().ArtifactsLv[111] = 1;  // ATK 1000, Hard only
    main().GrowSet();
    EXPECT_EQ(main().ATKDB, 0);
    EXPECT_EQ(main().DEFDB, 0);
    d().Hard = 1;
    main().GrowSet();
    // m = 1 x 10 on Hard; g = 1 (no summon sources); f = 1
    EXPECT_EQ(main().ATKDB, 10000);
    EXPECT_EQ(main().DEFDB, 2000);
}

TEST_F(GlobalMultipliers, DefencesFromTheWhiteMageTraitAndPendants) {
    Place(1, 7, 1);
    d().HeroSkill[7][6] = 13;
    d().TreasureList[1029] = 1;
    d().TreasureList[1031] = 1;
    d().TreasureList[1056] = 1;
    main().刷新角色能力All();
    EXPECT_EQ(main().DeathDef, 12);  // min(13, 10) + 1029 + 1031
    EXPECT_EQ(main().FearDef, 5);    // 13 - 10 + 1031 + 1056
}

TEST_F(GlobalMultipliers, ExtraLevelsOnHard) {
    Place(1, 13, 1);  // enchanter
    d().Hard = 1;
    d().BossLv = 65;
    d().TreasureList[14] = 2;
    d().TreasureList[22] = 3;
    d().TreasureList[16] = 1;
    d().UrsaMajorLv[16] = 10;
    d().LeaderLv[20] = 4;
    RefreshTwice();
    // T(14) 2 + 2 x 2 (Hard 1) + 2 x 2 (U[16] >= 1) + 5 (U[16] >= 10, enchanter)
    // + 65 div 20 + T(22) 3 + T(16) 1 + L[20] 4 = 2 + 4 + 4 + 5 + 3 + 3 + 1 + 4
    EXPECT_EQ(main().额外等级, 26);
}

}  // namespace
}  // namespace tq
