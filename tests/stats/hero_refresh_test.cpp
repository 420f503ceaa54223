#include <gtest/gtest.h>

#include "stats_fixture.h"

namespace tq {
namespace {

using testing::StatsTest;

class HeroRefresh : public StatsTest {};

TEST_F(HeroRefresh, NoUpgradesGivesTheFlooredBases) {
    Place(6, 5, 37);  // 黑魔法师: race 130 / 70
    RefreshTwice();
    // ATK base = (37 x 0.005 + 0.05) x 130 = 30.55; MHP base = (0.37 + 0.1) x 70 + 1 = 33.9
    EXPECT_EQ(hero(6).ATK, 30);
    EXPECT_EQ(hero(6).MHP, 33);
    EXPECT_EQ(hero(6).CriticalDMG, 100);
    EXPECT_EQ(hero(6).DEF, 0);
    EXPECT_EQ(hero(6).ATKBuffSK, 100);
    EXPECT_EQ(hero(6).ID, 5);
    EXPECT_EQ(hero(6).BaseJob, 5);
    EXPECT_EQ(hero(6).Position, 3);
    EXPECT_EQ(hero(6).Relive, 5);  // revive 6, one less in the first two runs
}

TEST_F(HeroRefresh, OnlyZonesAboveOneHundredMultiply) {
    Place(6, 5, 37);
    d().SkillLv1[19] = 1;  // skill zone 115 %; the other zones stay at 100
    RefreshTwice();
    EXPECT_EQ(hero(6).ATK, 35);  // floor(30.55 x 1.15) = floor(35.13)
    EXPECT_EQ(hero(6).MHP, 33);
    // A level below 1 is not a bought level: it neither adds nor lowers a zone.
    d().SkillLv1[19] = -3;
    RefreshTwice();
    EXPECT_EQ(hero(6).ATKBuffSK, 100);
    EXPECT_EQ(hero(6).ATK, 30);
}

TEST_F(HeroRefresh, RaisingMhpHealsALivingHeroByTheDifference) {
    Place(1, 1, 10);
    RefreshTwice();
    const double before = hero(1).MHP;
    hero(1).HP = before - 5;
    d().SkillLv0[14] = 20;  // MHP base + 20
    main().刷新单体角色能力(1);
    EXPECT_EQ(hero(1).MHP, before + 20);
    EXPECT_EQ(hero(1).HP, before + 15);  // still missing 5

    d().SkillLv0[14] = 0;  // lowering leaves HP alone
    main().刷新单体角色能力(1);
    EXPECT_EQ(hero(1).MHP, before);
    EXPECT_EQ(hero(1).HP, before + 15);
}

TEST_F(HeroRefresh, AKnockedOutHeroStaysAtZero) {
    Place(1, 1, 10);
    RefreshTwice();
    hero(1).HP = 0;
    d().SkillLv0[14] = 20;
    main().刷新单体角色能力(1);
    EXPECT_EQ(hero(1).HP, 0);
}

TEST_F(HeroRefresh, HardTermsAndTheRoadZoneDoNothingOnNormal) {
    Place(7, 3, 20);  // 弓箭手, back row
    d().ArtifactsLv[83] = 2;  // back: Road MHP and ATK + 10, Hard only
    d().RoadLv[3] = 4;        // Road ATK + 5 per level
    d().RoadLv[8] = 2;        // heal received on Hard
    d().RoadLv[14] = 3;       // road factor of skill flat additions
    d().SkillLv1[3] = 1;      // ATK / MHP base + 2 x road
    hero(7).ATKBuffRD = 777;
    hero(7).MHPBuffRD = 555;
    RefreshTwice();
    const double atkNormal = hero(7).ATK;
    EXPECT_EQ(hero(7).ATKBuffRD, 777);  // keeps its previous value
    EXPECT_EQ(hero(7).MHPBuffRD, 555);
    EXPECT_EQ(hero(7).Healed, 0);

    d().Hard = 1;
    RefreshTwice();
    EXPECT_EQ(hero(7).ATKBuffRD, 100 + 20 + 20);
    EXPECT_EQ(hero(7).MHPBuffRD, 100 + 20);
    EXPECT_EQ(hero(7).Healed, 10);
    // ATK base: (20 x 0.005 + 0.05) x 100 = 15, + 2 x (1 + 0.1 x 3) = 17.6 on Hard (17 on
    // Normal); x Road 1.4
    EXPECT_EQ(atkNormal, 17);
    EXPECT_EQ(hero(7).ATK, 24);  // floor(17.6 x 140 / 100) = floor(24.64)
}

struct CritCase {
    int s26;
    int expected;
};

class SkillCritRate : public HeroRefresh, public ::testing::WithParamInterface<CritCase> {};

TEST_P(SkillCritRate, CountsOnlyUpToTwenty) {
    Place(2, 2, 5);
    d().SkillLv0[26] = GetParam().s26;
    RefreshTwice();
    EXPECT_EQ(hero(2).Critical, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Levels, SkillCritRate,
                         ::testing::Values(CritCase{0, 0}, CritCase{1, 1}, CritCase{20, 20},
                                           CritCase{21, 0}, CritCase{99, 0}));

TEST_F(HeroRefresh, StarWeaponLevelNineIsNotYetTheExtraZone) {
    // 盗贼 Lv 10, base job 2, star weapon U[1]. Growth 0.1 (U[1] >= 7) on both levels.
    // ATK base = 1.1 x (10 x 0.005 + 0.05) x 100 = 11, + 5 (U[1], once from 4) = 16
    Place(1, 2, 10);
    d().UrsaMajorLv[1] = 9;
    RefreshTwice();
    // Ambition ATK % 100 + 20 x 9 = 280: floor(16 x 2.8) = floor(44.8)
    EXPECT_EQ(hero(1).ATK, 44);
    EXPECT_EQ(hero(1).CriticalDMG, 200);  // the level-9 effect
    d().UrsaMajorLv[1] = 10;
    RefreshTwice();
    // Ambition 300 %, extra zone 110 %: floor(16 x 3 x 1.1) = floor(52.8)
    EXPECT_EQ(hero(1).ATK, 52);
    EXPECT_EQ(hero(1).CriticalDMG, 200);
}

struct LeaderRoadCase {
    int hero;  // 1 warrior (MHP x 50), 2 thief (MHP x 20, ATK x 30)
    int leader;
    int r11;
    double atkRD, mhpRD;
};

class LeaderRoadTerms : public HeroRefresh,
                        public ::testing::WithParamInterface<LeaderRoadCase> {};

TEST_P(LeaderRoadTerms, DropTheRemainder) {
    const LeaderRoadCase& c = GetParam();
    d().Hard = 1;
    Place(1, c.hero, 5);
    d().LeaderLv[9 + c.hero] = c.leader;
    d().RoadLv[11] = c.r11;
    RefreshTwice();
    EXPECT_EQ(hero(1).ATKBuffRD, c.atkRD);
    EXPECT_EQ(hero(1).MHPBuffRD, c.mhpRD);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeaderRoadTerms,
    ::testing::Values(LeaderRoadCase{2, 1, 1, 100, 100},  // 30 div 100 = 0, 20 div 100 = 0
                      LeaderRoadCase{2, 1, 4, 101, 100},  // 120 div 100, 80 div 100
                      LeaderRoadCase{2, 3, 4, 103, 102},  // 360 div 100, 240 div 100
                      LeaderRoadCase{1, 1, 1, 100, 100},  // 50 div 100
                      LeaderRoadCase{1, 1, 2, 100, 101},
                      LeaderRoadCase{1, 0, 9, 100, 100}));

TEST_F(HeroRefresh, HeroBlockGrantsCountFromTheStartOfTheBlock) {
    // 忍者 (26): zodiac 1 at 7 grants evasion +10, and the trait grants min(trait, 10) = 10;
    // both are counted from the block's start value, so they give 10, not 20.
    Place(2, 26, 10);
    d().ZodiacLv[1] = 7;
    d().HeroSkill[26][6] = 10;
    d().TreasureList[25] = 2;  // evasion 2 before the block
    RefreshTwice();
    EXPECT_EQ(hero(2).Evasion, 12);
    EXPECT_EQ(hero(2).Critical, 10);       // Z[1] >= 4 replaces the S1[9] grant (0 here)
    EXPECT_EQ(hero(2).CriticalDMG, 200);   // Z[1] >= 7
    EXPECT_EQ(hero(2).AddAt, 10);
    EXPECT_EQ(hero(2).不消耗幻影率, 0);     // trait not above 10

    // 瓦尔基里 (22): S1[13] at 10 grants 10, and star weapon 5 grants 10 *more*: 20.
    Place(1, 22, 10);
    d().SkillLv1[13] = 10;
    d().UrsaMajorLv[5] = 2;
    RefreshTwice();
    EXPECT_EQ(hero(1).Evasion, 2 + 20);
}

TEST_F(HeroRefresh, ALaterHeroBlockGrantReplacesAnEarlierOne) {
    // 舞者 (18) with star weapon 1 at 4: pursuit I and evasion + 15; the later S1[9] and trait
    // grants are counted from the block start too, and the last one stands.
    Place(7, 18, 10);
    d().UrsaMajorLv[1] = 4;
    RefreshTwice();
    EXPECT_EQ(hero(7).AddAt, 15);
    EXPECT_EQ(hero(7).Evasion, 0);  // + min(trait 0, 10) from the start
    d().HeroSkill[18][6] = 14;
    RefreshTwice();
    EXPECT_EQ(hero(7).Evasion, 10);
    EXPECT_EQ(hero(7).不消耗幻影率, 4);
}

TEST_F(HeroRefresh, EmptySlotGetsTheFiguresOfNoHero) {
    // Race values of id 0: ATK 0, MHP 1; only the flat additions count.
    d().SkillLv0[14] = 3;
    hero(4).Critical = 50;
    hero(4).CriticalDMG = 300;
    main().刷新单体角色能力(4);
    EXPECT_EQ(hero(4).ATK, 0);
    EXPECT_EQ(hero(4).MHP, 4);  // floor(0.1 x 1 + 1 + 3)
    EXPECT_EQ(hero(4).Critical, 0);
    EXPECT_EQ(hero(4).CriticalDMG, 100);
    EXPECT_EQ(hero(4).ID, 0);
}

TEST_F(HeroRefresh, OutOfRangeSlotsAreIgnored) {
    Place(1, 1, 10);
    RefreshTwice();
    const HeroStats before = hero(1);
    main().刷新单体角色能力(0);
    main().刷新单体角色能力(9);
    main().能力初始化(9, 3);
    EXPECT_EQ(hero(1).ATK, before.ATK);
    EXPECT_EQ(hero(0).ID, 0);
}

TEST_F(HeroRefresh, RefreshAllSkipsUnownedHeroesAndClearsTheFlag) {
    Place(1, 1, 10);
    d().HeroSet[2] = 6;  // not owned: level 0
    main().HeroNeedRefresh = true;
    main().刷新角色能力All();
    EXPECT_FALSE(main().HeroNeedRefresh);
    EXPECT_EQ(hero(1).ID, 1);
    EXPECT_EQ(hero(2).ID, 0);
    EXPECT_EQ(hero(2).ATK, 1);  // untouched default
}

TEST_F(HeroRefresh, IdentityIsWrittenOnlyUntilTheGameIsSetUp) {
    Place(1, 1, 10);
    RefreshTwice();
    main().已初始化 = true;
    d().HeroSet[1] = 2;
    d().HeroLv[2] = 10;
    main().刷新单体角色能力(1);
    EXPECT_EQ(hero(1).ID, 1);  // identity stays until the slot is initialised
    EXPECT_EQ(hero(1).ATK, 10);  // but the figures are hero 2's: 1 x 0.1 x 100
    main().能力初始化(1, 2);
    EXPECT_EQ(hero(1).ID, 2);
    EXPECT_EQ(hero(1).BaseJob, 2);
}

TEST_F(HeroRefresh, AbilityInitialisationPlacesTheHeroWithFullHp) {
    Place(3, 15, 20);
    RefreshTwice();
    hero(3).HP = 1;
    d().Round = 3;
    main().能力初始化(3, 15);
    const HeroStats& h = hero(3);
    EXPECT_EQ(h.ID, 15);
    EXPECT_EQ(h.Relive, 6);
    EXPECT_EQ(h.Position, 2);
    EXPECT_EQ(h.Maho, 1);
    EXPECT_EQ(h.Heavy, 1);
    EXPECT_EQ(h.BaseJob, 7);
    EXPECT_EQ(h.HP, h.MHP);
    d().Round = 2;
    main().能力初始化(3, 15);
    EXPECT_EQ(hero(3).Relive, 5);
}

TEST_F(HeroRefresh, ArmourSkillAndBeliefTreasures) {
    d().SkillLv0[20] = 30;
    d().SkillLv0[19] = 2;
    d().SkillLv2[7] = 1;
    // x = (30 x (2 + 25 x 1)) div 100 = 810 div 100 = 8
    EXPECT_EQ(main().S20盔甲(1), 40);
    EXPECT_EQ(main().S20盔甲(2), 16);
    d().Hard = 1;
    d().RoadLv[15] = 1;
    d().RoadLv[14] = 2;
    EXPECT_DOUBLE_EQ(main().S20盔甲(1), 48);  // 8 x 1.2 x 5
    d().SkillLv0[20] = 0;
    EXPECT_EQ(main().S20盔甲(1), 0);

    EXPECT_EQ(main().信念效果(3), 0);
    d().TreasureList[1042] = 1;  // the will alone does nothing
    EXPECT_EQ(main().信念效果(3), 0);
    d().TreasureList[1019] = 1;
    EXPECT_EQ(main().信念效果(3), 100);
    d().UrsaMajorLv[2] = 8;
    EXPECT_EQ(main().信念效果(3), 110);
}

// A flat addition that waits for a level of its source is one fixed amount once that level is
// reached; it does not grow with the levels above it. The empty slot shows the bases bare
// (race ATK 0, MHP 1: ATK = floor(flat), MHP = floor(1.1 + flat)), front row, physical, light.
struct ThresholdFlatCase {
    bool ptolemy;  // else star weapon
    int index;
    int level;
    double atk, mhp;
};

void PrintTo(const ThresholdFlatCase& c, std::ostream* os) {
    *os << (c.ptolemy ? "P[" : "U[") << c.index << "] " << c.level;
}

class ThresholdFlatAdditions : public HeroRefresh,
                               public ::testing::WithParamInterface<ThresholdFlatCase> {};

TEST_P(ThresholdFlatAdditions, AddOnceFromTheirLevel) {
    const ThresholdFlatCase& c = GetParam();
    (c.ptolemy ? d().PtolemyLv : d().UrsaMajorLv)[static_cast<size_t>(c.index)] = c.level;
    main().刷新单体角色能力(4);
    EXPECT_EQ(hero(4).ATK, c.atk);
    EXPECT_EQ(hero(4).MHP, c.mhp);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ThresholdFlatAdditions,
    ::testing::Values(
        ThresholdFlatCase{false, 0, 3, 0, 1}, ThresholdFlatCase{false, 0, 4, 0, 6},
        ThresholdFlatCase{false, 0, 10, 0, 6}, ThresholdFlatCase{false, 2, 9, 0, 6},
        ThresholdFlatCase{false, 5, 10, 0, 6}, ThresholdFlatCase{false, 6, 10, 0, 6},
        ThresholdFlatCase{false, 1, 3, 0, 1}, ThresholdFlatCase{false, 1, 10, 5, 1},
        // U[3] from 6 also lifts the physical Ambition MHP zone: floor(1.1 x 2)
        ThresholdFlatCase{false, 3, 10, 5, 2}, ThresholdFlatCase{false, 4, 10, 5, 1},
        // U[7] from 6 would lift the light Ambition ATK zone as well
        ThresholdFlatCase{false, 7, 5, 5, 1},
        ThresholdFlatCase{false, 8, 5, 0, 1}, ThresholdFlatCase{false, 8, 6, 10, 1},
        ThresholdFlatCase{false, 8, 10, 10, 1}, ThresholdFlatCase{false, 11, 10, 10, 1},
        ThresholdFlatCase{false, 12, 10, 10, 1}, ThresholdFlatCase{false, 14, 1, 0, 1},
        ThresholdFlatCase{false, 14, 2, 50, 1}, ThresholdFlatCase{false, 14, 10, 50, 1},
        ThresholdFlatCase{false, 9, 10, 0, 11}, ThresholdFlatCase{false, 10, 10, 0, 11},
        ThresholdFlatCase{false, 13, 10, 0, 11}, ThresholdFlatCase{false, 15, 2, 0, 101},
        ThresholdFlatCase{false, 15, 10, 0, 101}, ThresholdFlatCase{true, 8, 3, 0, 1},
        ThresholdFlatCase{true, 8, 4, 50, 1}, ThresholdFlatCase{true, 8, 10, 50, 1},
        ThresholdFlatCase{true, 9, 10, 0, 101}));

TEST_F(HeroRefresh, StarWeaponEightCritDamageGrowsPerLevel) {
    // Unlike its flat ATK (10 once from level 6), star weapon 8's critical damage from level 7
    // is 5 per level.
    d().UrsaMajorLv[8] = 9;
    main().刷新单体角色能力(4);
    EXPECT_EQ(hero(4).CriticalDMG, 100 + 45);
    EXPECT_EQ(hero(4).ATK, 10);
}

}  // namespace
}  // namespace tq
