// Whole-hero figures for heroes of four base jobs under a rich upgrade state, worked out by hand
// from the stat tables (each term is listed with its source); the code must agree exactly.
#include <gtest/gtest.h>

#include "stats_fixture.h"

namespace tq {
namespace {

using testing::StatsTest;

// Normal. Party: 战士 (hero 1, Lv 100) in slot 1 (front), 诗人 (hero 11, Lv 50) in slot 5 and
// 牧师 (hero 23, Lv 80) in slot 7 (both back by position). Party flags: 战士, 战士系, 诗人,
// 乐理, 附魔, 牧师.
class NormalGolden : public StatsTest {
protected:
    NormalGolden() {
        Place(1, 1, 100);
        Place(5, 11, 50);
        Place(7, 23, 80);
        auto& s0 = d().SkillLv0;
        auto& s1 = d().SkillLv1;
        s0[5] = 5, s0[7] = 8, s0[11] = 10, s0[12] = 3, s0[14] = 10, s0[17] = 2, s0[19] = 4;
        s0[20] = 50, s0[23] = 4, s0[57] = 6, s0[59] = 12, s0[80] = 3, s0[82] = 2;
        s1[3] = 5, s1[5] = 3, s1[8] = 2, s1[47] = 2, s1[75] = 1;
        d().YabouLv[2] = 2, d().YabouLv[3] = 10, d().YabouLv[4] = 5, d().YabouLv[20] = 50;
        d().YabouLv[26] = 12;
        d().ArtifactsLv[2] = 4, d().ArtifactsLv[6] = 2, d().ArtifactsLv[30] = 3;
        d().ArtifactsLv[59] = 3, d().ArtifactsLv[97] = 5;
        d().UrsaMajorLv[0] = 9;
        d().SummonLv[4] = 10, d().SummonLv[5] = 4;
        auto& hk1 = d().HeroSkill[1];
        hk1[1] = 20, hk1[2] = 10, hk1[3] = 12, hk1[7] = 5, hk1[8] = 3;
        d().HeroSkill[11][1] = 10;
        d().HeroSkill[23][2] = 40, d().HeroSkill[23][5] = 4;
        d().TreasureList[2] = 3;   // value 1 per item, no gravel tier
        d().TreasureList[5] = 2;   // value 10 per item, Normal: skill zone
        d().TreasureList[25] = 3;  // evasion +3
        RefreshTwice();
    }
};

TEST_F(NormalGolden, Warrior) {
    // Lv = 100 + Y[2] 2 x (100 div 10) = 120; q = 1 + 0.01 x Y[20] 50 = 1.5
    // growth: base-job share 0.1 (U[0] 9 >= 7) + 0.02 x A[97] 5 = 0.2;
    //   ATK 0.2 + 0.05 x 20 = 1.2, MHP 0.2 + 0.05 x 10 = 0.7
    // ATK base = 2.2 x (120 x 0.005 x 1.5 + 0.05) x 70 = 146.3
    //   + S0[11] 10 + S0[19] 4 + S1[3] 2 x 5 + e(Y[26] 12) 700 + A[2] 2 x 4 + T(2) 3 = 881.3
    // MHP base = (120 x 0.01 x 1.5 + 0.1) x 140 x 1.7 + 1 = 453.2
    //   + S0[14] 10 + S0[57] 6 + S1[3] 10 + 700 + A[97] 10 x 5 + U[0] 5 (once, from 4)
    //   = 1234.2
    // skill ATK % = 100 + S0[23] 12 + S1[5] 30 + T(5) 2 x 10 + S1[75] 80 (front, 战士系)
    //   + S0[82] 10 (heavy) + S0[5] 50 + S1[8] 30 (warrior) = 332
    // skill MHP % = 100 + S0[17] 10 + S0[23] 12 + S0[80] 30 (front) + S0[82] 20
    //   + armour 5 x ((50 x (S0[19] 4 + S0[57] 6)) div 100 = 5) = 197
    // Ambition ATK % = v(10) 200 + A[59] 20 x 3 = 260
    // Ambition MHP % = v(5) 150 + U[0] 10 x 9 (heavy) + A[59] 40 x 3 + U[0] 20 x 9 = 540
    // summon ATK % = 100 + SM[4] 10 + SM[5] 4 = 114; MHP % = 100 + SM[5] 4 = 104
    // extra % = 100 + HK[8] 3 = 103 both
    // ATK = floor(881.3 x 3.32 x 2.6 x 1.14 x 1.03) = floor(8932.587...) = 8932
    // MHP = floor(1234.2 x 1.97 x 5.4 x 1.04 x 1.03) = floor(14064.234...) = 14064
    const HeroStats& h = hero(1);
    EXPECT_EQ(h.ATK, 8932);
    EXPECT_EQ(h.MHP, 14064);
    // crit: HK[3] 12 -> 10 (+ crit damage 5 x 12 - 50 = 10); S0[59] 12 -> 10 (+ 10)
    EXPECT_EQ(h.Critical, 20);
    EXPECT_EQ(h.CriticalDMG, 120);
    // counter: HK[7] 2 x 5 + U[0] from 9 (warrior) 20
    EXPECT_EQ(h.CounterX, 30);
    EXPECT_EQ(h.Evasion, 3);
    // defence coefficient S0[80] 0.2 x 3 + A[59] 5 x 3 = 15.6, x Lv 120
    EXPECT_DOUBLE_EQ(h.DEF, 1872);
    EXPECT_EQ(h.ATKBuffSK, 332);
    EXPECT_EQ(h.MHPBuffSK, 197);
    EXPECT_EQ(h.ATKBuffY, 260);
    EXPECT_EQ(h.MHPBuffY, 540);
    EXPECT_EQ(h.ATKBuffRD, 100);  // never written on Normal
    EXPECT_EQ(h.Healed, 0);
    EXPECT_EQ(h.AddAt, 0);
    EXPECT_EQ(h.HighMax, 0);
}

TEST_F(NormalGolden, Bard) {
    // Lv = 50 + 2 x 5 = 60; q = 1.5; race 120 / 90 (U[17] 0); base part of growth 0
    // ATK base = (1 + 0.05 x 10) x (60 x 0.005 x 1.5 + 0.05) x 120 = 90, + 735 (as the warrior
    //   without his own terms: 10 + 4 + 10 + 700 + 8 + 3) = 825
    // MHP base = (60 x 0.01 x 1.5 + 0.1) x 90 + 1 = 91, + 10 + 6 + 10 + 700 + 50 + 5 = 872
    // skill ATK % = 100 + 12 + 30 + 20 + S1[47] 20 x 2 (back) + S0[12] 10 x 3 (archer) = 232
    // skill MHP % = 100 + 10 + 12 + armour 2 x 5 (light) = 132
    // Ambition ATK % = 200 + A[6] 10 x 2 (back) = 220; MHP % = 150
    // ATK = floor(825 x 2.32 x 2.2 x 1.14) = floor(4800.312) = 4800
    // MHP = floor(872 x 1.32 x 1.5 x 1.04) = floor(1795.62) = 1795
    const HeroStats& h = hero(5);
    EXPECT_EQ(h.ATK, 4800);
    EXPECT_EQ(h.MHP, 1795);
    // crit: S0[7] 8 (archer), then the bard's own + min(S0[7], 10) from the block start = 16
    EXPECT_EQ(h.Critical, 16);
    // crit damage 100 + S1[47] 5 x 2 + A[6] 5 x 2
    EXPECT_EQ(h.CriticalDMG, 120);
    EXPECT_EQ(h.CounterX, 0);
    EXPECT_EQ(h.DEF, 0);
}

TEST_F(NormalGolden, Priest) {
    // Lv = 80 + 2 x 8 = 96; race 40 / 110 (U[15] 0); growth ATK 0, MHP 0.05 x 40 = 2
    // ATK base = (96 x 0.005 x 1.5 + 0.05) x 40 = 30.8, + 735 = 765.8
    // MHP base = (96 x 0.01 x 1.5 + 0.1) x 110 x 3 + 1 = 509.2, + 781 = 1290.2
    // skill ATK % = 100 + 12 + 30 + 20 + 40 (back) = 202; MHP % = 132
    // Ambition ATK % = 200 + 20 (back) + A[30] 15 x 3 (magic) = 265; MHP % = 150
    // ATK = floor(765.8 x 2.02 x 2.65 x 1.14) = floor(4673.23) = 4673
    // MHP = floor(1290.2 x 1.32 x 1.5 x 1.04) = floor(2656.78) = 2656
    const HeroStats& h = hero(7);
    EXPECT_EQ(h.ATK, 4673);
    EXPECT_EQ(h.MHP, 2656);
    EXPECT_EQ(h.Critical, 0);
    EXPECT_EQ(h.CriticalDMG, 120);
    EXPECT_EQ(h.Healed, 20);  // HK[5] 5 x 4
    EXPECT_EQ(h.Evasion, 3);
}

// Hard. Party: 盗贼 (hero 2) in slot 1 and 天马骑士 (hero 20, Lv 200, base job 枪兵, middle row,
// heavy) in slot 4. Flags: 盗贼, 盗贼系, 枪兵系.
class HardGolden : public StatsTest {
protected:
    HardGolden() {
        d().Hard = 1;
        Place(1, 2, 10);
        Place(4, 20, 200);
        auto& hk = d().HeroSkill[20];
        hk[1] = 100, hk[2] = 101, hk[6] = 12, hk[8] = 2;
        auto& r = d().RoadLv;
        r[1] = 1, r[3] = 4, r[4] = 2, r[7] = 2, r[8] = 3, r[11] = 3, r[12] = 2, r[13] = 20;
        r[14] = 5, r[15] = 1, r[18] = 10;
        d().YabouLv[20] = 120;
        d().UrsaMajorLv[3] = 4;
        d().ZodiacLv[3] = 9;
        d().PtolemyLv[3] = 3;
        d().LeaderLv[13] = 2;
        d().ArtifactsLv[62] = 2, d().ArtifactsLv[82] = 2, d().ArtifactsLv[106] = 1;
        d().SkillLv0[20] = 20, d().SkillLv0[21] = 5, d().SkillLv0[53] = 14;
        d().SkillLv0[69] = 9;
        d().SkillLv1[11] = 3, d().SkillLv1[17] = 5, d().SkillLv1[18] = 2, d().SkillLv1[46] = 2;
        d().TreasureList[2] = 5;     // no value on Hard
        d().TreasureList[5] = 3;     // Hard value 5: summon zone
        d().TreasureList[1020] = 1;  // lancer belief
        RefreshTwice();
    }
};

TEST_F(HardGolden, PegasusKnight) {
    // Lv = 200, + 2 x R[1] 1 x (200 div 100) = 204; q = 2 + 0.02 x (120 - 100) = 2.4
    // growth base part: Z[3] 9 >= 5 -> 0.2; ATK 0.2 + 0.05 x 100 = 5.2;
    //   MHP 0.2 + 5 + 0.1 x (101 - 100) = 5.3
    // race 160 / 80 (U[16] 0)
    // ATK base = 6.2 x (204 x 0.005 x 2.4 + 0.05) x 160 = 2478.016
    //   + S1[18] 3 x 2 x road (1 + 0.1 x R[14] 5 = 1.5) = 9 + U[3] 5 (once, from 4)
    //   = 2492.016
    // MHP base = (204 x 0.01 x 2.4 + 0.1) x 80 x 6.3 + 1 = 2518.984 + 9 = 2527.984
    // skill ATK % = 100 + S1[46] 10 x 2 (middle) + S0[21] 10 x 5 + S0[69] 15 x 9
    //   + S1[11] 15 x 3 (lancer) = 350
    // skill MHP % = 100 + S1[46] 20 + armour: x = (20 x 3 x S1[17] 5) div 100 = 3,
    //   x (1 + 0.1 x R[14] 5) = 4.5 (R[15] >= 1), heavy 5 x 4.5 = 22.5 -> 142.5
    // Ambition ATK % = 100 + U[3] 20 x 4 + L[13] 20 x 2 + A[62] 25 x 2 = 270
    // Ambition MHP % = 100 + Z[3] 40 x 9 + Z[3] 30 x 9 (heavy, from 5) + L[13] 30 x 2
    //   + A[62] 35 x 2 = 860
    // summon ATK % = 100 + T(5) 3 x 5 = 115; MHP % = 100
    // extra ATK % = 100 + HK[8] 2 + Z[3] from 8: 20 + belief 50 = 172; MHP % = 122
    // Road ATK % = 100 + 5 x R[3] 4 + 10 x A[106] 1 + Z[3] from 9: 50 + P[3] 20 x 3
    //   + A[82] 5 x 2 (middle) + (L[13] 2 x R[11] 3 x 20) div 100 = 1 -> 251
    // Road MHP % = 100 + 10 x R[4] 2 + 50 + P[3] 10 x 3 + A[82] 15 x 2 + (2 x 3 x 30) div 100
    //   = 1 -> 231
    // ATK = floor(2492.016 x 3.5 x 2.7 x 1.15 x 1.72 x 251 / 100) = floor(116918.341) = 116918
    // MHP = floor(2527.984 x 1.425 x 8.6 x 1.22 x 231 / 100) = floor(87309.087) = 87309
    const HeroStats& h = hero(4);
    EXPECT_EQ(h.ATK, 116918);
    EXPECT_EQ(h.MHP, 87309);
    EXPECT_EQ(h.ATKBuffRD, 251);
    EXPECT_EQ(h.MHPBuffRD, 231);
    EXPECT_EQ(h.ATKBuffSK, 350);
    EXPECT_EQ(h.MHPBuffSK, 142.5);
    EXPECT_EQ(h.ATKBuffY, 270);
    EXPECT_EQ(h.MHPBuffY, 860);
    // crit: S0[53] 14 -> 10, crit damage + 5 x 14 - 50 = 20 -> 120
    EXPECT_EQ(h.Critical, 10);
    // hero block: crit damage = block start 120 + 5 x S1[11] 3 = 135;
    // crit damage factor 100 + R[13] 20 = 120 -> 135 x 120 div 100 = 162
    EXPECT_EQ(h.CriticalDMG, 162);
    // evasion: S0[69] 9 div 4 = 2 (lancer); hero block: U[3] >= 4 sets start + 15, then the
    // trait grant sets start + min(12, 10), replacing it: 2 + 10
    EXPECT_EQ(h.Evasion, 12);
    EXPECT_EQ(h.AddAt, 15);
    EXPECT_EQ(h.不消耗幻影率, 2);  // trait 12 - 10
    // counter: L[13] 2 (lancer family) + min(2 x S1[46] 2, 20) = 6; x (1 + 0.01 x R[18] 10)
    EXPECT_EQ(h.CounterX, 6);  // whole part of 6.6
    EXPECT_EQ(h.Healed, 15);   // 5 x R[8] 3
    EXPECT_EQ(h.AddAt3, 2);    // R[7]
    // defence: A[62] 5 x 2 = 10 x Lv 204 x defence factor 2 (1 + 0.05 x R[12] 2)
    EXPECT_DOUBLE_EQ(h.DEF, 2244);
}

}  // namespace
}  // namespace tq
