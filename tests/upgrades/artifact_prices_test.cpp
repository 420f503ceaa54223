// The artifact price schedules: the band edges, the break-through levels and their gates, the
// short band of artifacts 35..38, the special sets' hand-made steps; and the catalogue's tabs.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "upgrades/artifact_catalogue.h"

namespace tq {
namespace {

// The stone codes match the indices of the TomeStone array in the record; the rare currencies and
// Ambition take their codes from the currency constants.
constexpr int32_t 哲学 = 1, 神话 = 2, 战纪 = 3, 诗学 = 4, 法典 = 5, 禁书 = 6, 传承 = 7;
constexpr int32_t 奥利哈康 = currency::k奥利哈康, 小徽章 = currency::k小徽章, 野望 = currency::kYabou;

// L is the level already held, so want is the price of going from L to L + 1. An empty want means
// that nothing is for sale at that point.
struct PriceCase {
    int32_t ID, L, Y;
    CurrencyPrice want;
};

TEST(ArtifactPrices, OrdinaryBandsBreakThroughsAndMaximum) {
    // Pairs of rows mark the edges: the step from level 9 costs 50 and the one from level 10 costs
    // 70. At level 50 a Y of 17 gives no price and 18 gives one; at level 60 the same holds for 31
    // and 32. Levels 51 and 61 are priced with Y at 0, so the gate applies to the break-through
    // step itself and not to the levels after it.
    const PriceCase cases[] = {
        {0, 0, 0, {5, 哲学}},        {0, 9, 0, {50, 哲学}},      {0, 10, 0, {70, 哲学}},
        {0, 19, 0, {250, 哲学}},     {0, 20, 0, {280, 哲学}},    {0, 40, 0, {2000, 哲学}},
        {0, 49, 0, {6500, 哲学}},    {0, 50, 17, {}},            {0, 50, 18, {3, 奥利哈康}},
        {0, 51, 0, {12000, 哲学}},   {0, 59, 0, {20000, 哲学}},  {0, 60, 31, {}},
        {0, 60, 32, {1, 小徽章}},    {0, 61, 0, {24000, 哲学}},  {0, 69, 44, {40000, 哲学}},
        {0, 70, 44, {}},             {0, -1, 44, {}},
        {11, 49, 0, {4200, 神话}},   {22, 0, 0, {10, 哲学}},     {24, 61, 0, {12000, 战纪}},
        {39, 10, 0, {600, 神话}},    {43, 45, 0, {1900, 诗学}},  {58, 60, 32, {3, 小徽章}},
        {68, 10, 0, {125, 诗学}},    {72, 49, 0, {30000, 战纪}}, {93, 69, 0, {80000, 诗学}},
        {105, 0, 0, {5, 传承}},      {118, 49, 0, {13000, 禁书}}, {115, 50, 18, {3, 小徽章}},
        // The Forbidden tabs pay their first break-through in small badges, not orichalcum.
        {80, 50, 18, {3, 小徽章}},   {88, 50, 44, {3, 小徽章}},  {97, 60, 32, {3, 小徽章}},
        {76, 50, 18, {3, 奥利哈康}},
        // Artifacts 35..38: ten levels of one band.
        {35, 0, 0, {300, 哲学}},     {38, 9, 44, {3000, 哲学}},  {35, 10, 44, {}},
        // No such artifact.
        {119, 0, 44, {}},            {-1, 0, 44, {}},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ID " << c.ID << " level " << c.L << " Y " << c.Y);
        EXPECT_EQ(ArtifactPrice(c.ID, c.L, c.Y), c.want);
    }
}

TEST(ArtifactPrices, SpecialStepsTheirGatesAndMaxima) {
    struct Case {
        int32_t ID, type, L, Y;
        CurrencyPrice want;
    };
    // The same ID means a different item in each set, so the type belongs to the key: item 0
    // starts at 10000 哲学 in set 1 and at 50000 神话 in set 2. Here the gate lies at level 8, closed
    // with Y at 26 and open at 27.
    const Case cases[] = {
        {0, 1, 0, 0, {10000, 哲学}},   {7, 1, 1, 0, {500, 野望}},     {3, 1, 9, 0, {5000, 诗学}},
        {0, 1, 10, 44, {}},
        {8, 1, 0, 0, {10, 奥利哈康}},  {13, 1, 8, 26, {}},            {13, 1, 8, 27, {15, 奥利哈康}},
        {14, 1, 1, 0, {3, 小徽章}},    {17, 1, 9, 0, {10000, 禁书}},
        {0, 2, 0, 0, {50000, 神话}},   {7, 2, 8, 26, {}},             {7, 2, 8, 27, {20000, 野望}},
        {12, 2, 9, 0, {100000, 野望}}, {8, 2, 6, 0, {3, 小徽章}},
        {0, 3, 7, 0, {3000, 传承}},    {8, 3, 4, 0, {50000, 禁书}},   {11, 3, 5, 44, {}},
        // Star items 18..20 have names but no row; sets beyond the three price nothing.
        {18, 1, 0, 44, {}},            {12, 3, 0, 44, {}},            {0, 4, 0, 44, {}},
        {0, 0, 0, 44, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ID " << c.ID << " set " << c.type << " level " << c.L);
        EXPECT_EQ(ArtifactSPPrice(c.ID, c.type, c.L, c.Y), c.want);
    }
    // Items 7 and 8 of set 3 lie on either side of the change in maximum, 10 levels against 5.
    EXPECT_EQ(ArtifactSPMaxLevel(8, 3), 5);
    EXPECT_EQ(ArtifactSPMaxLevel(7, 3), 10);
    EXPECT_EQ(ArtifactMaxLevel(36), 10);
    // Artifact 40 is outside the short band 35..38, so it has the ordinary maximum of 70.
    EXPECT_EQ(ArtifactMaxLevel(37 + 3), 70);
}

TEST(ArtifactCatalogue, EachArtifactSellsOnTheTabOfTheStonesItCosts) {
    // The rows of each stone tab, as the artifact screen lists them.
    const std::vector<std::pair<int32_t, std::vector<std::pair<int, int>>>> tabs = {
        {1, {{0, 10}, {22, 23}, {35, 38}}},
        {2, {{11, 21}, {39, 42}}},
        {3, {{24, 34}, {54, 57}, {72, 75}}},
        {4, {{43, 53}, {68, 71}, {93, 96}}},
        {6, {{58, 67}, {76, 79}, {89, 92}}},
        {7, {{80, 88}, {97, 104}, {115, 118}}},
        {8, {{105, 114}}},
    };
    // Counts the ids visited. The ranges add up to 119, ids 0 to 118, so an artifact added to the
    // catalogue without a place in this table makes the final comparison fail.
    int32_t rows = 0;
    for (const auto& [tab, ranges] : tabs)
        for (const auto& [first, last] : ranges)
            for (int32_t id = first; id <= last; ++id, ++rows) {
                SCOPED_TRACE(id);
                EXPECT_EQ(ArtifactTab(id), tab);
                // Tab number and stone code are not the same thing: artifact 105 sits on tab 8 but
                // costs stone 7. The first level is used because later break-throughs are paid in
                // other currencies.
                EXPECT_EQ(ArtifactPrice(id, 0, 0).code, TabKind(tab));
            }
    EXPECT_EQ(rows, kArtifactCount);
    // 0 stands for no tab, and for the special tab it stands for no single stone.
    EXPECT_EQ(ArtifactTab(119), 0);
    EXPECT_EQ(TabKind(kSpecialTab), 0);
}

TEST(ArtifactCatalogue, NamesTagsAndTheUndefined) {
    EXPECT_EQ(ArtifactNameOf(0).name, "暗耀探测仪");
    EXPECT_EQ(ArtifactNameOf(0).tag, "神典石");
    EXPECT_EQ(ArtifactNameOf(118).name, "古典战车");
    EXPECT_EQ(ArtifactNameOf(118).tag, "");
    EXPECT_EQ(ArtifactNameOf(119).name, "未定义");
    EXPECT_EQ(ArtifactSPNameOf(7, 1), "星武北斗");
    // Item 20 has a name although it has no price; the names end there, and 21 falls back to 未定义.
    EXPECT_EQ(ArtifactSPNameOf(20, 1), "星武五帝一");
    EXPECT_EQ(ArtifactSPNameOf(21, 1), "未定义");
    EXPECT_EQ(ArtifactSPNameOf(12, 2), "黄道蛇夫");
    EXPECT_EQ(ArtifactSPNameOf(11, 3), "托勒密大犬");
    EXPECT_EQ(ArtifactSPNameOf(0, 4), "未定义");
}

}  // namespace
}  // namespace tq
