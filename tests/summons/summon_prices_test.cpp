// The summon level prices: every currency at the edges of its bands, the rare-item gates and
// where nothing can be bought.
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "summons/summon_prices.h"

namespace tq {
namespace {

// One row of the price table: the state that sets the price, then the expected answer. The level
// is the one already held, so the price is that of the next one.
struct PriceCase {
    int32_t id;
    int32_t level;
    int32_t yabou0;  // 膨胀的野望, which opens the gates
    int64_t price;
    int32_t currency;
};

// Currency codes: 0 is Ambition, 1 to 7 are indexes into TomeStone, and 1000 + n stands for
// RareItem[n]. HeldAmount reads the same codes.
constexpr int32_t Amb = 0, Rare1 = 1001, Rare2 = 1002;

// The bands run over levels 0..9, 10..19, 21..29, 31..39 and 41..49, with single gate levels at
// 20, 30 and 40 between them. The rows sit mostly on first and last levels, where an off-by-one in
// a band's limits changes the price or the currency: summon 1 pays 2000 at level 9 and 2500 at
// level 10, then 6500 of tome stone 2 at level 29 and 5 rare items at level 30.
TEST(SummonPrices, EachGroupAtTheEdgesOfItsBands) {
    const PriceCase cases[] = {
        // summons 1..3: tome stones 1, 2, 3 and 6
        {1, 0, 0, 200, 1}, {1, 9, 0, 2000, 1}, {1, 10, 0, 2500, 1}, {3, 19, 0, 7000, 1},
        {2, 20, 14, 3, Rare1}, {1, 21, 14, 2500, 2}, {1, 29, 14, 6500, 2}, {1, 30, 28, 5, Rare1},
        {1, 31, 28, 12000, 3}, {1, 39, 28, 28000, 3}, {1, 40, 43, 3, Rare2}, {1, 41, 43, 2000, 6},
        {1, 49, 43, 18000, 6},
        // summons 4..9: Ambition, then tome stones 5 and 7
        {4, 0, 0, 50, Amb}, {4, 9, 0, 500, Amb}, {4, 10, 0, 700, Amb}, {4, 19, 0, 2500, Amb},
        {4, 20, 14, 5, Rare1}, {9, 21, 14, 2800, Amb}, {9, 29, 14, 5200, Amb}, {6, 30, 28, 5, Rare1},
        {6, 31, 28, 2200, 5}, {6, 39, 28, 3800, 5}, {6, 40, 43, 5, Rare2}, {6, 41, 43, 500, 7}, {6, 49, 43, 4500, 7},
        // summons 10..16: tome stones 2, 3, 4 and 6
        {10, 0, 0, 100, 2}, {16, 10, 0, 1250, 2}, {16, 19, 0, 3500, 2}, {10, 20, 14, 3, Rare1},
        {10, 21, 14, 2250, 3}, {10, 29, 14, 4250, 3}, {10, 30, 28, 5, Rare1}, {10, 31, 28, 6000, 4},
        {10, 39, 28, 14000, 4}, {10, 40, 43, 3, Rare2}, {10, 41, 43, 2000, 6},
        // summons 17..19: tome stones 3, 4 and 7; the level-30 gate takes 小徽章
        {17, 0, 0, 100, 3}, {19, 10, 0, 1300, 3}, {19, 19, 0, 4000, 3}, {17, 20, 14, 3, Rare1},
        {17, 21, 14, 2200, 4}, {17, 30, 28, 3, Rare2}, {17, 31, 28, 7000, 4}, {17, 39, 28, 23000, 4},
        {17, 40, 43, 3, Rare2}, {17, 41, 43, 500, 7},
        // summons 20..22: Ambition throughout; levels 31..39 count from level 20
        {20, 0, 0, 100, Amb}, {20, 10, 0, 1300, Amb}, {22, 19, 0, 4000, Amb}, {20, 20, 14, 5, Rare1},
        {20, 21, 14, 4500, Amb}, {20, 29, 14, 8500, Amb}, {20, 30, 28, 3, Rare2}, {20, 31, 28, 43000, Amb},
        {20, 39, 28, 67000, Amb}, {20, 40, 43, 5, Rare2}, {20, 41, 43, 200000, Amb}, {20, 49, 43, 1800000, Amb},
        // summons 23..27: tome stones 4, 5 and 6
        {23, 0, 0, 200, 4}, {23, 10, 0, 2500, 4}, {26, 20, 14, 3, Rare1}, {26, 21, 14, 1100, 5},
        {26, 30, 28, 3, Rare2}, {26, 31, 28, 2300, 5}, {26, 40, 43, 3, Rare2}, {26, 41, 43, 2000, 6},
        // summons 28..31: Ambition, the last band tome stone 7
        {28, 0, 0, 1000, Amb}, {28, 9, 0, 10000, Amb}, {31, 10, 0, 11000, Amb}, {31, 19, 0, 20000, Amb},
        {31, 20, 14, 5, Rare1}, {31, 21, 14, 23000, Amb}, {31, 30, 28, 3, Rare2}, {31, 31, 28, 105000, Amb},
        {31, 39, 28, 145000, Amb}, {31, 40, 43, 5, Rare2}, {31, 41, 43, 500, 7},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "summon " << c.id << " at level " << c.level);
        // A fresh record per row, so no level or gate carries over from the row before. Nothing is
        // held in it, so the price must not depend on what the player can afford.
        GameData d;
        d.SummonLv[static_cast<size_t>(c.id)] = c.level;
        d.YabouLv[0] = c.yabou0;
        // Compares amount and currency together; the right number in the wrong currency fails.
        EXPECT_EQ(SummonPriceOf(d, c.id), (SummonPrice{c.price, c.currency}));
    }
}

// The gates at 20, 30 and 40 need YabouLv[0] of at least 14, 28 and 43. Each pair of rows tests
// one below the limit and the limit itself.
TEST(SummonPrices, TheGatesStayShutBelowTheirAmbitionLevel) {
    const struct {
        int32_t level, yabou0;
        bool open;
    } cases[] = {{20, 13, false}, {20, 14, true}, {30, 27, false}, {30, 28, true}, {40, 42, false}, {40, 43, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        GameData d;
        d.SummonLv[4] = c.level;
        d.YabouLv[0] = c.yabou0;
        // A shut gate is reported as price 0, the same answer as at the level cap.
        EXPECT_EQ(SummonPriceOf(d, 4).price > 0, c.open);
        // The levels after a gate are not gated again.
        d.SummonLv[4] = c.level + 1;
        EXPECT_GT(SummonPriceOf(d, 4).price, 0);
    }
}

TEST(SummonPrices, NothingIsForSaleAtFiftyOrForAnUnknownSummon) {
    GameData d;
    // Above all three gate limits, so a price of 0 below comes from the level or the id and not
    // from a shut gate.
    d.YabouLv[0] = 99;
    // Ids from four of the price groups, since each group could handle the cap on its own. Level
    // 60 checks that a record past the cap is treated like one at it.
    for (int32_t id : {1, 9, 20, 31}) {
        d.SummonLv[static_cast<size_t>(id)] = 50;
        EXPECT_EQ(SummonPriceOf(d, id).price, 0) << id;
        d.SummonLv[static_cast<size_t>(id)] = 60;
        EXPECT_EQ(SummonPriceOf(d, id).price, 0) << id;
    }
    // The id has to be range-checked before it indexes SummonLv: -1 converted to an unsigned index
    // would be far outside the array.
    EXPECT_EQ(SummonPriceOf(d, 0).price, 0);
    EXPECT_EQ(SummonPriceOf(d, 32).price, 0);
    EXPECT_EQ(SummonPriceOf(d, -1).price, 0);
}

TEST(SummonPrices, TheHeldAmountOfEachCurrency) {
    GameData d;
    // Ambition can be fractional, which is why amounts come back as double; the stone and item
    // counts are converted to it.
    d.Yabou = 12.5;
    d.TomeStone[7] = 70;
    d.RareItem[1] = 3;
    d.RareItem[2] = 4;
    EXPECT_DOUBLE_EQ(HeldAmount(d, 0), 12.5);
    EXPECT_DOUBLE_EQ(HeldAmount(d, 7), 70);
    EXPECT_DOUBLE_EQ(HeldAmount(d, 1001), 3);
    EXPECT_DOUBLE_EQ(HeldAmount(d, 1002), 4);
    // A code that names no currency counts as holding nothing.
    EXPECT_DOUBLE_EQ(HeldAmount(d, 500), 0);
}

}  // namespace
}  // namespace tq
