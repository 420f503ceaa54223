// The offers of the boxes: seeded draws, candidates and fillers, and what taking a prize moves.
#include <algorithm>

#include "core/registry.h"
#include "treasure_fixture.h"

namespace tq {
namespace {

using testing::TreasureTest;

// Expected offers below were computed apart from the game, from the published algorithm:
//   h = int.from_bytes(sha256(f"{seed}-{counter}{id}".encode()).digest()[:4], "little", signed=True)
//   r = abs(h % S) + 1 with a truncating remainder (C's), S the candidates' weight sum;
//   the first candidate, in catalogue order, at which the running weight sum reaches r.
// A new game (Normal, stage 0, no box opened) has the candidates 1..8 (weight 100 each), 9 (40),
// 11 (50), 12 (100) and 14 (50): S = 1040.

TEST_F(TreasureTest, AFirstBoxOffersTheSeededTreasuresAndExplainsItself) {
    Boxes(0, 1);
    ASSERT_TRUE(Open(0));
    // Seed "TQSEED01", TreasureAll[0] = 0, ids 0, 1, 2.
    EXPECT_EQ(Offer(), (std::vector<int32_t>{1, 6, 2}));
    EXPECT_TRUE(treasure().box.visible);
    EXPECT_EQ(treasure().box.slots[0].caption, "指针");
    EXPECT_EQ(treasure().box.slots[1].picture, (TreasurePicture{"TreasureImg", 6}));
    EXPECT_EQ(treasure().box.slots[1].frame, 0);
    EXPECT_FALSE(treasure().box.slots[3].visible);
    EXPECT_FALSE(treasure().box.slots[4].visible);
    EXPECT_FALSE(treasure().box.openNextVisible);  // a single box
    // The box tutorial over the box screen, and the treasure tab of the tactics page.
    EXPECT_TRUE(game().help.screen.teach.visible);
    EXPECT_EQ(game().help.screen.teach.text.rfind("你打开了一个宝箱\n由于一些量子力学上的原因", 0), 0u);
    EXPECT_TRUE(game().main.screen.sysMenu.Menu2_4);
}

TEST_F(TreasureTest, TakingATreasureConsumesTheBoxAndTheNextBoxDiffers) {
    Boxes(0, 2);
    ASSERT_TRUE(Open(0));
    ASSERT_TRUE(game().Apply(cmd::CloseTeach{}));
    ASSERT_TRUE(Take(0));  // treasure 1 "指针"
    EXPECT_EQ(treasure().ItemLv(1), 1);
    EXPECT_EQ(d().TreasureHave[0], 1);
    EXPECT_EQ(d().TreasureAll[0], 1);
    EXPECT_EQ(d().TreasureRound, 1);
    EXPECT_FALSE(treasure().box.visible);
    EXPECT_EQ(game().main.screen.boxes[0].count, "x1");
    EXPECT_TRUE(game().main.HeroNeedRefresh);
    // TreasureAll[0] = 1 now, and owning 1 unlocks 1001 (weight 40, last in order): S = 1080.
    ASSERT_TRUE(Open(0));
    EXPECT_FALSE(game().help.screen.teach.visible);  // the tutorial only before the first box
    EXPECT_EQ(Offer(), (std::vector<int32_t>{14, 6, 3}));
}

TEST_F(TreasureTest, LeavingTheBoxConsumesNothingAndAReloadShowsTheSameOffer) {
    Boxes(0, 1);
    ASSERT_TRUE(Open(0));
    ASSERT_TRUE(game().Apply(cmd::CloseTeach{}));
    const std::vector<int32_t> first = Offer();
    ASSERT_TRUE(game().Apply(cmd::CloseTreasureBox{}));
    EXPECT_FALSE(treasure().box.visible);
    EXPECT_EQ(d().TreasureHave[0], 1);
    EXPECT_EQ(d().TreasureAll[0], 0);
    ASSERT_TRUE(game().save.SaveGame());

    t.Reload();
    ASSERT_TRUE(game().Apply(cmd::ContinueGame{}));
    game().main.刷新显示();
    ASSERT_TRUE(Open(0));
    EXPECT_EQ(Offer(), first);
}

TEST_F(TreasureTest, SlotKOfBoxTypeTDrawsWithIdTenTPlusK) {
    // Type 2 offers only the rarest: the eight beliefs (weight 1 each) once boss 35 was reached.
    d().BossMaxLv = 35;
    d().TreasureAll[0] = 1;
    Boxes(2, 2);
    ASSERT_TRUE(Open(2));
    // Seed "TQSEED01", TreasureAll[2] = 0, ids 20, 21, 22 over S = 8, 7, 6.
    EXPECT_EQ(Offer(), (std::vector<int32_t>{1024, 1022, 1020}));
    EXPECT_EQ(treasure().box.slots[0].frame, 3);
    EXPECT_EQ(treasure().box.slots[0].picture, (TreasurePicture{"TreasureImg1000", 24}));
    EXPECT_FALSE(treasure().box.autoOpenVisible);  // never for type 2
    ASSERT_TRUE(Take(2));
    EXPECT_EQ(d().TreasureAll[2], 1);
    EXPECT_EQ(d().TreasureAll[0], 1);
    EXPECT_EQ(d().TreasureRound, 1);
    ASSERT_TRUE(Open(2));
    // TreasureAll[2] = 1; 1020 is owned (cap 1) and no longer a candidate.
    EXPECT_EQ(Offer(), (std::vector<int32_t>{1024, 1017, 1019}));
}

TEST_F(TreasureTest, TypeTwoBeforeBossThirtyFiveOffersThreeFillers) {
    d().BossMaxLv = 34;
    d().TreasureAll[0] = 1;
    d().TreasureList[0] = 2;
    Boxes(2, 1);
    ASSERT_TRUE(Open(2));
    EXPECT_EQ(Offer(), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(treasure().box.slots[0].caption, "宝箱的模型 Lv3");
    ASSERT_TRUE(Take(1));
    EXPECT_EQ(treasure().ItemLv(0), 3);
}

TEST_F(TreasureTest, FewerThanThreeCandidatesAreFilledWithTheModel) {
    // On Normal before any box count: every base treasure but 14 at its cap, and the chains'
    // first three tiers owned (the fourth needs 80 boxes): 14 is the only candidate.
    d().TreasureAll[0] = 1;
    for (int32_t id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12})
        d().TreasureList[id] = treasure().treasureManager->Find(id)->Max;
    for (int32_t id : {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1013, 1014, 1015})
        d().TreasureList[id] = 1;
    Boxes(0, 1);
    ASSERT_TRUE(Open(0));
    EXPECT_EQ(Offer(), (std::vector<int32_t>{14, 0, 0}));
    EXPECT_EQ(treasure().box.slots[1].caption, "宝箱的模型");
}

TEST_F(TreasureTest, GrantsStopAtTheCaps) {
    TreasureManager& m = *treasure().treasureManager;
    m.GrantItem(1001);
    m.GrantItem(1001);
    EXPECT_EQ(treasure().ItemLv(1001), 1);  // a chain treasure stays at 1
    d().TreasureList[0] = 9998;
    m.GrantItem(0);
    m.GrantItem(0);
    EXPECT_EQ(treasure().ItemLv(0), 9999);
    d().TreasureList.erase(9);  // a missing key counts as 0
    m.GrantItem(9);
    EXPECT_EQ(treasure().ItemLv(9), 1);
    const GameData before = d();
    m.GrantItem(34);  // not a treasure
    EXPECT_EQ(d(), before);
}

TEST_F(TreasureTest, OpenNextChainsTheBoxesUntilTheLastOne) {
    d().TreasureAll[0] = 1;
    Boxes(0, 3);
    ASSERT_TRUE(Open(0));
    EXPECT_TRUE(treasure().box.openNextVisible);
    EXPECT_EQ(treasure().box.countText, "x3");
    ASSERT_TRUE(game().Apply(cmd::OpenNext{true}));
    const std::vector<int32_t> first = Offer();
    EXPECT_EQ(treasure().box.gainedText, "");
    ASSERT_TRUE(Take(0));
    EXPECT_TRUE(treasure().box.visible);  // the next box at once
    EXPECT_EQ(treasure().box.countText, "x2");
    EXPECT_EQ(treasure().box.gainedText,
              "上一个宝箱获得了：" + treasure().treasureManager->Find(first[0])->Name + " Lv1");
    EXPECT_NE(Offer(), first);
    ASSERT_TRUE(Take(0));
    EXPECT_TRUE(treasure().box.visible);
    EXPECT_FALSE(treasure().box.openNextVisible);  // the last box
    ASSERT_TRUE(Take(0));
    EXPECT_FALSE(treasure().box.visible);
    EXPECT_EQ(d().TreasureHave[0], 0);
    EXPECT_EQ(d().TreasureRound, 3);
    EXPECT_FALSE(game().main.screen.boxes[0].visible);
}

TEST_F(TreasureTest, AManualPickRaisesThePresenceMeterAfterHalfAnHour) {
    d().TreasureAll[0] = 1;
    Boxes(0, 2);
    Main& m = game().main;
    m.运行时长 = 1799;
    const int32_t start = m.含人量;
    ASSERT_TRUE(Open(0));
    ASSERT_TRUE(Take(0));
    EXPECT_EQ(m.含人量, start);
    m.运行时长 = 1800;
    m.含人量 = 99;
    ASSERT_TRUE(Open(0));
    ASSERT_TRUE(Take(0));
    EXPECT_EQ(m.含人量, 100);
}

// --- the summon card ---

class SummonCardTest : public TreasureTest {
protected:
    SummonCardTest() : TreasureTest("CARD6") {
        d().TreasureAll[0] = 1;
        d().YabouLv[17] = 5;  // W = 500, the card of summon 14
    }
};

TEST_F(SummonCardTest, TheChanceIsOneInWUntilWPicksThenOneInTen) {
    // Seed "CARD6": CardRandomNumber(500, 5) at CardCount 499 is 438 (no card); at CardCount
    // 500, CardRandomNumber(10, 5) is 1 (a card).
    d().CardCount = 499;
    Boxes(0, 2);
    ASSERT_TRUE(Open(0));
    EXPECT_FALSE(treasure().box.slots[3].visible);
    ASSERT_TRUE(Take(0));
    EXPECT_EQ(d().CardCount, 500);
    ASSERT_TRUE(Open(0));
    ASSERT_TRUE(treasure().box.slots[3].visible);
    EXPECT_EQ(treasure().box.slots[3].picture, (TreasurePicture{"TreasureImgSp", 0}));
    ASSERT_TRUE(game().Apply(cmd::稀有掉落help{9000}));  // its picture explains it
    EXPECT_EQ(game().help.screen.popup.text.rfind("非常稀有的卡片", 0), 0u);
    ASSERT_TRUE(game().Apply(cmd::CloseHelp{}));
    EXPECT_FALSE(game().Apply(cmd::稀有掉落help{9001}));  // no rare item on offer
    EXPECT_FALSE(treasure().box.slots[4].visible);
    EXPECT_TRUE(treasure().box.slots[0].visible);  // the offer stands beside the card
    ASSERT_TRUE(game().Apply(cmd::GetCard{}));
    EXPECT_EQ(d().SummonLv[14], 1);
    EXPECT_EQ(d().CardCount, 0);
    EXPECT_EQ(d().TreasureHave[0], 0);
    EXPECT_EQ(d().TreasureAll[0], 3);
    EXPECT_EQ(game().help.screen.popup.text, "获得了新的召唤兽！");
    EXPECT_FALSE(treasure().box.visible);
}

TEST_F(SummonCardTest, AnOwnedSummonGivesNoCardAndStopsTheCount) {
    d().SummonLv[14] = 1;
    d().CardCount = 500;  // a card at this count with the seed, were W above 0
    EXPECT_EQ(treasure().CardWeightSet(), 0);
    Boxes(0, 1);
    ASSERT_TRUE(Open(0));
    EXPECT_FALSE(treasure().box.slots[3].visible);
    ASSERT_TRUE(Take(0));
    EXPECT_EQ(d().CardCount, 500);
}

TEST_F(SummonCardTest, AClaimWhoseRollNoLongerHoldsShowsErrorAndChangesNothing) {
    d().CardCount = 500;
    Boxes(0, 1);
    ASSERT_TRUE(Open(0));
    ASSERT_TRUE(treasure().box.slots[3].visible);
    d().CardCount = 499;  // the state moved under the open box
    const GameData before = d();
    ASSERT_TRUE(game().Apply(cmd::GetCard{}));
    EXPECT_EQ(game().help.screen.popup.text, "ERROR");
    EXPECT_EQ(d(), before);
}

TEST(SummonCardTable, WeightsByLuckyDrawLevel) {
    testing::TestGame t;
    GameData& d = t.data();
    Treasure& tr = t.game->treasure;
    struct Case {
        int32_t level, hard, weight;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 100}, Case{6, 0, 750}, Case{10, 0, 2000},
                          Case{11, 0, 0}, Case{11, 1, 500}, Case{14, 1, 1500}, Case{15, 1, 0}}) {
        d.YabouLv[17] = c.level;
        d.Hard = c.hard;
        EXPECT_EQ(tr.CardWeightSet(), c.weight) << c.level << " hard " << c.hard;
    }
}

// --- the rare items ---

class RareItemTest : public TreasureTest {
protected:
    RareItemTest() : TreasureTest("RARE0") {
        // Seed "RARE0": CardRandomNumber(100, 0) at CardCount 0 is 5, within both weights.
        d().TreasureAll[0] = 1;
        d().Hard = 1;
        d().YabouLv[21] = 3;
        d().RareSelect = 2;
        Boxes(0, 1);
    }
};

TEST_F(RareItemTest, ThePreferredItemComesFirst) {
    ASSERT_TRUE(Open(0));
    ASSERT_TRUE(treasure().box.slots[4].visible);
    EXPECT_EQ(treasure().RareNow, 2);
    EXPECT_EQ(treasure().box.slots[4].caption, "小徽章");
    ASSERT_TRUE(game().Apply(cmd::GetRare{}));
    EXPECT_EQ(d().RareItem[2], 1);
    EXPECT_EQ(d().TreasureHave[0], 0);
    EXPECT_EQ(d().TreasureRound, 1);
    EXPECT_EQ(d().CardCount, 0);
}

TEST_F(RareItemTest, AFullItemIsPassedOverForTheOther) {
    d().RareItem[2] = 100;
    ASSERT_TRUE(Open(0));
    ASSERT_TRUE(treasure().box.slots[4].visible);
    EXPECT_EQ(treasure().RareNow, 1);
    EXPECT_EQ(treasure().box.slots[4].caption, "奥利哈康");
    EXPECT_EQ(treasure().box.slots[4].picture, (TreasurePicture{"TreasureImgSp", 1}));
    ASSERT_TRUE(game().Apply(cmd::GetRare{}));
    EXPECT_EQ(d().RareItem[1], 1);
    EXPECT_EQ(d().RareItem[2], 100);
}

TEST_F(RareItemTest, NoneBeforeTreasureTwo) {
    d().YabouLv[21] = 0;
    ASSERT_TRUE(Open(0));
    EXPECT_FALSE(treasure().box.slots[4].visible);
    EXPECT_FALSE(game().Apply(cmd::GetRare{}));  // its button is not there
}

TEST(RareItemWeights, ByDifficultyBoxCountAndTreasureTwo) {
    testing::TestGame t;
    GameData& d = t.data();
    Treasure& tr = t.game->treasure;
    EXPECT_EQ(tr.GetRareWeight(1), 0);
    d.TreasureRound = 100;
    EXPECT_EQ(tr.GetRareWeight(1), 10);
    EXPECT_EQ(tr.GetRareWeight(2), 0);
    d.Hard = 1;
    d.YabouLv[21] = 2;
    EXPECT_EQ(tr.GetRareWeight(2), 0);
    d.YabouLv[21] = 3;
    EXPECT_EQ(tr.GetRareWeight(2), 10);
    EXPECT_EQ(tr.GetRareWeight(0), 0);
    EXPECT_EQ(tr.GetRareWeight(3), 0);
    EXPECT_EQ(Treasure::GetRareName(1), "奥利哈康");
    EXPECT_EQ(Treasure::GetRareName(2), "小徽章");
    EXPECT_EQ(Treasure::GetRareName(0), "未定义");
}

}  // namespace
}  // namespace tq
