// The Ambition, Road and Leadership schedules: band edges, gates and maximum levels.
#include "upgrades/tree_prices.h"

#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace tq {
namespace {

// Names the tree a row belongs to, which decides both the price function called and the array its
// level is written to. Two tests use it: one checks chosen levels against exact prices, the other
// walks each item from level 0 to its maximum to find gaps.
enum class Tree { Yabou, Road, Leader };

// One priced level together with the progress it is seen under. The trailing fields are filled by
// position and default to a record with no progress, so a row lists them only as far as the gate
// it tests. A price of 0 means that the level cannot be bought: its gate is shut, the maximum is
// reached or the item does not exist.
struct Case {
    const char* what;
    Tree tree;
    int32_t id, level;
    double price;
    // Progress of the record (gates).
    int32_t y = 0;
    // Best boss levels on Normal and on Hard; gates may look at either.
    int64_t bossMax = 1, bossMaxHard = 0;
    int32_t stage = 0, round = 1;
    // 0 is a valid summon index, so -1 stands for none.
    int32_t summon = -1;  // a summon with a level
};

// Reads the item's level from the record itself, so the caller must store it before asking.
double Price(const GameData& d, Tree tree, int32_t id) {
    switch (tree) {
        case Tree::Yabou: return YabouPrice(d, id);
        case Tree::Road: return RoadPrice(d, id);
        case Tree::Leader: return LeaderPrice(d, id);
    }
    // Reached only if the value is none of the enumerators. No row expects -1, so such a call
    // would fail its check instead of passing as an unavailable level.
    return -1;
}

TEST(TreePrices, BandEdgesGatesAndMaximumLevels) {
    // Most gates are tested as a pair, one step short and exactly met: level 50 of Ambition 1 is
    // shut at ambition 10 and costs 370 at 11. Bands are tested at their edges: from level 250
    // that item costs 50500 and rises by 500, which gives 50500 + 49 x 500 = 75000 at level 299.
    // Some levels need two things at once. Level 2 of Ambition 17 needs both boss level 120 and
    // summon 11, and level 11 needs summon 23 in particular, as summon 20 does not open it.
    const Case cases[] = {
        // Exp膨胀: bands and the gate of level 50.
        {"Exp膨胀 0", Tree::Yabou, 1, 0, 1},
        {"Exp膨胀 9", Tree::Yabou, 1, 9, 10},
        {"Exp膨胀 10", Tree::Yabou, 1, 10, 13},
        {"Exp膨胀 49", Tree::Yabou, 1, 49, 350},
        {"Exp膨胀 50 shut", Tree::Yabou, 1, 50, 0, 10},
        {"Exp膨胀 50 open", Tree::Yabou, 1, 50, 370, 11},
        {"Exp膨胀 249", Tree::Yabou, 1, 249, 25000, 44},
        {"Exp膨胀 250", Tree::Yabou, 1, 250, 50500, 44},
        {"Exp膨胀 299", Tree::Yabou, 1, 299, 75000, 44},
        {"Exp膨胀 max", Tree::Yabou, 1, 300, 0, 44},
        // 等级膨胀: 1, 3, 5, 10, 15, ... 40, then the end.
        {"等级膨胀 0", Tree::Yabou, 2, 0, 1},
        {"等级膨胀 1", Tree::Yabou, 2, 1, 3},
        {"等级膨胀 2", Tree::Yabou, 2, 2, 5},
        {"等级膨胀 3", Tree::Yabou, 2, 3, 10},
        {"等级膨胀 9", Tree::Yabou, 2, 9, 40},
        {"等级膨胀 max", Tree::Yabou, 2, 10, 0},
        {"ATK膨胀 100 shut", Tree::Yabou, 3, 100, 0, 20},
        {"MHP膨胀 100", Tree::Yabou, 4, 100, 770, 21},
        {"黄金饼干 299", Tree::Yabou, 5, 299, 17300 + 49 * 300, 34},
        {"强袭精通 19", Tree::Yabou, 6, 19, 120},
        {"强袭精通 20 shut", Tree::Yabou, 6, 20, 0, 24},
        {"强袭精通 59", Tree::Yabou, 6, 59, 100000, 33},
        {"强袭精通 max", Tree::Yabou, 6, 60, 0, 44},
        {"阵型精通 14", Tree::Yabou, 7, 14, 80},
        {"阵型精通 max", Tree::Yabou, 7, 15, 0},
        {"寻宝 69", Tree::Yabou, 9, 69, 30000, 29},
        {"信春哥 0", Tree::Yabou, 11, 0, 5},
        {"信春哥 9", Tree::Yabou, 11, 9, 90},
        {"信春哥 max", Tree::Yabou, 11, 10, 0},
        {"结束 10 shut", Tree::Yabou, 12, 10, 0, 13},
        {"结束 59", Tree::Yabou, 12, 59, 2000000, 42},
        {"训练 49", Tree::Yabou, 14, 49, 6000, 17},
        {"宝藏 max", Tree::Yabou, 16, 10, 0},
        {"赢在起跑线 349", Tree::Yabou, 18, 349, 7500 + 49 * 50, 44},
        {"赢在起跑线 max", Tree::Yabou, 18, 350, 0, 44},
        {"等级膨胀II 149", Tree::Yabou, 20, 149, 5000000, 42},
        {"坚守 99", Tree::Yabou, 24, 99, 900000, 43},
        {"努力 40 shut", Tree::Yabou, 26, 40, 0, 41},
        {"幸运 9", Tree::Yabou, 27, 9, 30000},
        // 膨胀的野望: its level table and conditions.
        {"野望 0", Tree::Yabou, 0, 0, 1},
        {"野望 1 second run", Tree::Yabou, 0, 1, 0, 0, 1, 0, 0, 2},
        {"野望 1 third run", Tree::Yabou, 0, 1, 5, 0, 1, 0, 0, 3},
        {"野望 2 shut", Tree::Yabou, 0, 2, 0, 0, 29},
        {"野望 2", Tree::Yabou, 0, 2, 10, 0, 30},
        {"野望 24 shut", Tree::Yabou, 0, 24, 0, 0, 469},
        {"野望 24", Tree::Yabou, 0, 24, 27500, 0, 470},
        {"野望 25 shut", Tree::Yabou, 0, 25, 0, 0, 500, 0, 19},
        {"野望 25", Tree::Yabou, 0, 25, 30000, 0, 500, 0, 20},
        {"野望 26 shut", Tree::Yabou, 0, 26, 0, 0, 500, 49},
        {"野望 26", Tree::Yabou, 0, 26, 35000, 0, 500, 50},
        {"野望 27", Tree::Yabou, 0, 27, 40000, 0, 500, 100},
        {"野望 43", Tree::Yabou, 0, 43, 2000000, 0, 500, 420},
        {"野望 43 shut", Tree::Yabou, 0, 43, 0, 0, 500, 419},
        {"野望 max", Tree::Yabou, 0, 44, 0, 0, 500, 450},
        {"自动化 1", Tree::Yabou, 10, 1, 10},
        {"自动化 2 shut", Tree::Yabou, 10, 2, 0, 0, 49},
        {"自动化 10", Tree::Yabou, 10, 10, 30000, 0, 480},
        {"自动化 13", Tree::Yabou, 10, 13, 1000000, 0, 500, 380},
        {"自动化 max", Tree::Yabou, 10, 14, 0, 0, 500, 450},
        {"交涉 10 without stage", Tree::Yabou, 15, 10, 0, 0, 500, 120, 19},
        {"交涉 10", Tree::Yabou, 15, 10, 30000, 0, 500, 120, 20},
        {"交涉 13", Tree::Yabou, 15, 13, 999999, 0, 500, 400},
        {"神抽 1 without summon 10", Tree::Yabou, 17, 1, 0},
        {"神抽 1", Tree::Yabou, 17, 1, 100, 0, 1, 0, 0, 1, 10},
        {"神抽 2 summon but no boss", Tree::Yabou, 17, 2, 0, 0, 119, 0, 0, 1, 11},
        {"神抽 2", Tree::Yabou, 17, 2, 200, 0, 120, 0, 0, 1, 11},
        {"神抽 11", Tree::Yabou, 17, 11, 100000, 0, 500, 190, 0, 1, 23},
        {"神抽 11 other summon", Tree::Yabou, 17, 11, 0, 0, 500, 190, 0, 1, 20},
        {"宝藏II 1 shut", Tree::Yabou, 21, 1, 0, 0, 299},
        {"宝藏II 2", Tree::Yabou, 21, 2, 30000, 0, 1, 110},
        {"宝藏II max", Tree::Yabou, 21, 3, 0, 0, 500, 450},
        {"no Ambition 28", Tree::Yabou, 28, 0, 0},
        {"no Ambition -1", Tree::Yabou, -1, 0, 0},
        // Road.
        {"王道路线 0", Tree::Road, 0, 0, 10000},
        {"王道路线 1 shut", Tree::Road, 0, 1, 0, 0, 1, 49},
        {"王道路线 8", Tree::Road, 0, 8, 10000000, 0, 1, 400},
        {"王道路线 8 shut", Tree::Road, 0, 8, 0, 0, 1, 399},
        {"王道路线 max", Tree::Road, 0, 9, 0, 0, 1, 450},
        {"等级膨胀III 49", Tree::Road, 1, 49, 200000},
        {"等级膨胀III max", Tree::Road, 1, 50, 0, 44},
        {"Exp膨胀II 50 shut", Tree::Road, 2, 50, 0, 36},
        {"饼干风暴 99", Tree::Road, 5, 99, 900000, 37},
        {"封印 39", Tree::Road, 6, 39, 10000000, 41},
        {"训练II 20 shut", Tree::Road, 9, 20, 0, 43},
        {"熟练技能II 49", Tree::Road, 10, 49, 6000000, 44},
        {"团队协作 29", Tree::Road, 11, 29, 20000000, 43},
        {"穿光 19", Tree::Road, 13, 19, 3000000},
        {"反叫 19", Tree::Road, 18, 19, 7000000},
        {"反叫 max", Tree::Road, 18, 20, 0},
        {"no Road 19", Tree::Road, 19, 0, 0},
        // Leadership.
        {"战术指挥 0", Tree::Leader, 0, 0, 100000},
        {"战术指挥 1", Tree::Leader, 0, 1, 1000000},
        {"战术指挥 4", Tree::Leader, 0, 4, 10000000},
        {"战术指挥 max", Tree::Leader, 0, 5, 0},
        {"战术规模 99", Tree::Leader, 1, 99, 1000000},
        {"战术规模 max", Tree::Leader, 1, 100, 0},
        {"强袭战术 50", Tree::Leader, 5, 50, 1100000},
        {"搜索战术 29", Tree::Leader, 9, 29, 30000000},
        {"见招拆招 49", Tree::Leader, 17, 49, 9000000},
        {"干扰战术 9", Tree::Leader, 18, 9, 10000000},
        {"干扰战术 10", Tree::Leader, 18, 10, 11000000},
        {"干扰战术 19", Tree::Leader, 18, 19, 20000000},
        {"干扰战术 max", Tree::Leader, 18, 20, 0},
        {"连协战术 max", Tree::Leader, 19, 10, 0},
        {"练级战术 49", Tree::Leader, 20, 49, 50000000},
        {"no Leadership 21", Tree::Leader, 21, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record for each row keeps gates opened by one row from helping the next.
        GameData d;
        // Ambition level 0 is the level that many gates compare against. It is written first
        // because a row about that very item replaces it below.
        d.YabouLv[0] = c.y;
        d.BossMaxLv = c.bossMax;
        d.BossMaxLvHard = c.bossMaxHard;
        d.GameStage = c.stage;
        d.Round = c.round;
        // Any level above 0 counts as having the summon.
        if (c.summon >= 0) d.SummonLv[static_cast<size_t>(c.summon)] = 1;
        // The row with id -1 must reach Price without being used as an index here.
        if (c.id >= 0) {
            Int32Array& levels = c.tree == Tree::Yabou ? d.YabouLv : c.tree == Tree::Road ? d.RoadLv : d.LeaderLv;
            // Ids past the end of the array are priced without storing a level. Ambition item 0 is
            // left out because the next statement handles it.
            if (static_cast<size_t>(c.id) < levels.size() && !(c.tree == Tree::Yabou && c.id == 0))
                levels[static_cast<size_t>(c.id)] = c.level;
            // For this item its own level and the ambition gate are the same cell, so the row's
            // level takes the place of y.
            if (c.tree == Tree::Yabou && c.id == 0) d.YabouLv[0] = c.level;
        }
        EXPECT_EQ(Price(d, c.tree, c.id), c.price);
    }
}

// Every item can be bought from level 0 to its last level once every gate is open, and not
// beyond: the schedules have no hole.
TEST(TreePrices, EveryItemHasAPriceUpToItsMaximumWithEveryGateOpen) {
    // A tree with its number of items and the last level of each.
    struct Max {
        Tree tree;
        int32_t items;
        std::vector<int32_t> maxLevels;
    };
    // The position in maxLevels is the item id, and the number is the level at which nothing more
    // can be bought. Item 1 of Ambition is sold from levels 0 to 299 and stops at 300. A band
    // added to a schedule has to be matched here.
    const Max trees[] = {
        {Tree::Yabou, kYabouItems, {44, 300, 10, 300, 300, 300, 60, 15, 20, 70, 14, 10, 60, 50,
                                    50, 14, 10, 14, 350, 50, 150, 3, 100, 100, 100, 10, 60, 10}},
        {Tree::Road, kRoadItems, {9, 50, 100, 100, 100, 100, 40, 20, 20, 50, 50, 30, 20, 20, 20, 20,
                                  20, 20, 20}},
        {Tree::Leader, kLeaderItems, {5, 100, 100, 100, 100, 100, 30, 30, 30, 30, 50, 50, 50, 50,
                                      50, 50, 50, 50, 20, 10, 50}},
    };
    // One record serves all trees, with progress at or beyond the gates in the rows above: the
    // highest Hard gate there is 420, against 450 here. A price of 0 below the maximum therefore
    // points to a hole in a schedule and not to a shut gate.
    GameData d;
    d.BossMaxLv = 500;
    d.BossMaxLvHard = 450;
    d.GameStage = 40;
    d.Round = 10;
    // Level 11 of Ambition 17 asks for one particular summon, so all of them are given.
    for (auto& s : d.SummonLv) s = 1;
    for (const Max& t : trees) {
        // Stops the test when an item has been added without a maximum, before the loop can read
        // past the end of the list.
        ASSERT_EQ(t.maxLevels.size(), static_cast<size_t>(t.items));
        for (int32_t id = 0; id < t.items; ++id) {
            Int32Array& levels = t.tree == Tree::Yabou ? d.YabouLv : t.tree == Tree::Road ? d.RoadLv : d.LeaderLv;
            // The bound is inclusive, so the last pass tests the maximum itself, where the price
            // must be 0.
            for (int32_t L = 0; L <= t.maxLevels[static_cast<size_t>(id)]; ++L) {
                levels[static_cast<size_t>(id)] = L;
                // Ambition 44 opens the gates of the other items. It is set after the item's level
                // because the pass over Ambition item 0 leaves this cell at 0. For that item the
                // cell holds the level under test and must not be overwritten.
                if (!(t.tree == Tree::Yabou && id == 0)) d.YabouLv[0] = 44;
                const double p = Price(d, t.tree, id);
                if (L < t.maxLevels[static_cast<size_t>(id)]) {
                    // Bands that do not meet, such as one ending at 49 and the next starting at
                    // 51, would show up here as a price of 0.
                    EXPECT_GT(p, 0) << static_cast<int>(t.tree) << " item " << id << " level " << L;
                } else {
                    EXPECT_EQ(p, 0) << static_cast<int>(t.tree) << " item " << id << " at its maximum";
                }
            }
            // Puts the item back to 0 so that its maximum level cannot influence the prices of the
            // items after it.
            levels[static_cast<size_t>(id)] = 0;
        }
    }
}

}  // namespace
}  // namespace tq
