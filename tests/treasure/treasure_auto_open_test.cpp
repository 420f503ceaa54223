// Opening boxes in a batch: the open-all button with its summary, and the time-sand reset's.
#include <numeric>

#include "treasure_fixture.h"

namespace tq {
namespace {

// Seed "AUTO1" from CardCount 95 and 100 boxes opened in the run, with the first summon card
// (W = 100, summon 10) and Orichalcum (weight 10) possible: of the next 40 boxes the 7th yields
// the card (CardRandomNumber(10, 1) = 1 once CardCount reached 100), four yield Orichalcum
// (CardRandomNumber(100, TreasureRound) <= 10) and 35 a treasure. Computed apart from the game
// with the same SHA-256 draws as the offers' (see treasure_draw_test.cpp).
class AutoOpenTest : public testing::TreasureTest {
protected:
    AutoOpenTest() : TreasureTest("AUTO1") {
        d().TreasureAll[0] = 1;
        d().TreasureRound = 100;
        d().CardCount = 95;
        d().YabouLv[0] = 9;   // the open-all button
        d().YabouLv[17] = 1;  // summon cards
        d().YabouLv[21] = 1;  // rare items
    }
    int64_t OwnedTotal() {
        int64_t n = 0;
        for (const auto& [id, count] : d().TreasureList) n += count;
        return n;
    }
};

TEST_F(AutoOpenTest, EveryOpeningConsumesOneBoxAndTheSummaryTalliesWhatCame) {
    Boxes(0, 40);
    const int64_t owned = OwnedTotal();
    ASSERT_TRUE(Open(0));
    ASSERT_TRUE(treasure().box.autoOpenVisible);
    ASSERT_TRUE(game().Apply(cmd::AutoOpenAllTreasure{0}));

    EXPECT_EQ(d().TreasureHave[0], 0);
    EXPECT_EQ(d().TreasureAll[0], 41);
    EXPECT_EQ(d().TreasureRound, 140);
    EXPECT_EQ(d().SummonLv[10], 1);
    EXPECT_EQ(d().CardCount, 0);  // the card reset it, and W is 0 since
    EXPECT_EQ(d().RareItem[1], 4);
    EXPECT_EQ(OwnedTotal() - owned, 35);
    EXPECT_FALSE(treasure().box.visible);
    EXPECT_FALSE(treasure().AutoOpen);
    EXPECT_EQ(game().help.screen.popup.text, "获得了新的召唤兽！");
    EXPECT_FALSE(game().main.screen.boxes[0].visible);

    const auto& entries = treasure().summary.entries;
    ASSERT_TRUE(treasure().summary.visible);
    ASSERT_GE(entries.size(), 3u);
    int32_t total = 0, treasures = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const AutoOpenEntry& e = entries[i];
        if (i > 0) {
            EXPECT_LT(entries[i - 1].key, e.key);  // ascending
        }
        ASSERT_EQ(e.数量.rfind("x", 0), 0u);
        const int32_t n = std::stoi(e.数量.substr(1));
        total += n;
        if (e.key < 9000) {
            treasures += n;
            EXPECT_EQ(e.picture, TreasurePictureOf(e.key));
            EXPECT_EQ(n, treasure().ItemLv(e.key));  // none of them was held before
        }
    }
    EXPECT_EQ(total, 40);
    EXPECT_EQ(treasures, 35);
    EXPECT_EQ(entries[entries.size() - 2].key, 9000);
    EXPECT_EQ(entries[entries.size() - 2].数量, "x1");
    EXPECT_EQ(entries[entries.size() - 2].picture, (TreasurePicture{"TreasureImgSp", 0}));
    EXPECT_EQ(entries.back().key, 9001);
    EXPECT_EQ(entries.back().数量, "x4");
    EXPECT_EQ(entries.back().frame, 2);
}

TEST_F(AutoOpenTest, TheSummaryExplainsItsPrizesAndCloses) {
    Boxes(0, 40);
    ASSERT_TRUE(Open(0));
    ASSERT_TRUE(game().Apply(cmd::AutoOpenAllTreasure{0}));
    ASSERT_TRUE(game().Apply(cmd::CloseHelp{}));  // the card's popup
    ASSERT_TRUE(game().Apply(cmd::稀有掉落help{9001}));
    EXPECT_NE(game().help.screen.popup.text.find("持有上限100"), std::string::npos);
    ASSERT_TRUE(game().Apply(cmd::CloseHelp{}));
    ASSERT_TRUE(game().Apply(cmd::稀有掉落help{9000}));
    EXPECT_EQ(game().help.screen.popup.text.rfind("非常稀有的卡片", 0), 0u);
    ASSERT_TRUE(game().Apply(cmd::CloseHelp{}));
    const int32_t someTreasure = treasure().summary.entries.front().key;
    ASSERT_TRUE(game().Apply(cmd::TreasureInf{someTreasure}));
    ASSERT_TRUE(game().Apply(cmd::CloseHelp{}));
    EXPECT_EQ(game().BackCommand(), Command(cmd::CloseAutoOpenList{}));
    ASSERT_TRUE(game().Apply(cmd::CloseAutoOpenList{}));
    EXPECT_FALSE(treasure().summary.visible);
    EXPECT_EQ(game().TopSurface(), InputSurface::Main);
}

TEST_F(AutoOpenTest, TheResetsBatchTakesTreasuresOnlyAndShowsNothing) {
    d().TreasureHave[0] = 7;  // replaced by the batch's count
    const int64_t owned = OwnedTotal();
    const auto tally = treasure().ReStartOpenAllTreasure(50);

    int32_t total = 0;
    for (const auto& [key, count] : tally) {
        EXPECT_LT(key, 9000) << "a prize that is no treasure";
        total += count;
    }
    EXPECT_EQ(total, 50);
    EXPECT_EQ(OwnedTotal() - owned, 50);
    EXPECT_EQ(d().TreasureHave[0], 0);
    EXPECT_EQ(d().TreasureAll[0], 51);
    EXPECT_EQ(d().TreasureRound, 150);
    EXPECT_EQ(d().CardCount, 95);
    EXPECT_EQ(d().SummonLv[10], 0);
    EXPECT_EQ(d().RareItem[1], 0);
    EXPECT_FALSE(treasure().summary.visible);
    EXPECT_FALSE(treasure().box.visible);
    EXPECT_FALSE(game().help.screen.popup.visible);
    EXPECT_FALSE(treasure().AutoOpen);
    EXPECT_FALSE(treasure().ReStartOpen);
    EXPECT_TRUE(game().main.HeroNeedRefresh);
}

TEST_F(AutoOpenTest, TheOpenAllButtonNeedsSwellingAmbitionNineAndTwoBoxes) {
    d().YabouLv[0] = 8;
    Boxes(0, 2);
    ASSERT_TRUE(Open(0));
    EXPECT_FALSE(treasure().box.autoOpenVisible);
    EXPECT_FALSE(game().Apply(cmd::AutoOpenAllTreasure{0}));
    ASSERT_TRUE(game().Apply(cmd::CloseTreasureBox{}));
    d().YabouLv[0] = 9;
    Boxes(0, 1);
    ASSERT_TRUE(Open(0));
    EXPECT_FALSE(treasure().box.autoOpenVisible);
}

}  // namespace
}  // namespace tq
