#include <gtest/gtest.h>

#include "support/treasure_parts.h"

namespace tq {
namespace {

// The value rule over a fresh record (every treasure count 0, Normal).
class TreasureEffectValue : public ::testing::Test {
protected:
    double 宝物效果值(int32_t id) { return parts.treasure.宝物效果值(id); }
    int32_t ItemLv(int32_t id) { return parts.treasure.ItemLv(id); }
    testing::TreasureParts parts;
    GameData& d = parts.d;
};

TEST_F(TreasureEffectValue, HighestOwnedTierDecides) {
    EXPECT_EQ(宝物效果值(1), 5);
    d.TreasureList[1001] = 1;
    d.TreasureList[1007] = 1;  // 1004 skipped
    EXPECT_EQ(宝物效果值(1), 15);
    EXPECT_EQ(宝物效果值(4), static_cast<double>(0.25f));
    d.TreasureList[1052] = 1;
    EXPECT_EQ(宝物效果值(1), 100);
    d.TreasureList[1052] = 0;  // a count of 0 is not owned
    EXPECT_EQ(宝物效果值(1), 15);
}

TEST_F(TreasureEffectValue, ReadingChainRaisesNovelAndComic) {
    d.TreasureList[1055] = 1;
    EXPECT_EQ(宝物效果值(7), 100);
    EXPECT_EQ(宝物效果值(8), static_cast<double>(0.3f));
    EXPECT_EQ(宝物效果值(8), 0.30000001192092896);
}

TEST_F(TreasureEffectValue, SinglePrecisionTierConstants) {
    EXPECT_EQ(宝物效果值(8), 0.03);  // "none" is a double constant
    d.TreasureList[1015] = 1;           // reading tier 3
    EXPECT_EQ(宝物效果值(8), 0.10000000149011612);
    EXPECT_GT(宝物效果值(8), 0.1);
    d.TreasureList[1004] = 1;  // pointer tier 2
    EXPECT_EQ(宝物效果值(4), 0.20000000298023224);
}

TEST_F(TreasureEffectValue, HardValues) {
    d.Hard = 1;
    EXPECT_EQ(宝物效果值(5), 5);
    EXPECT_EQ(宝物效果值(1), 0);
    EXPECT_EQ(宝物效果值(8), 0.05);
    d.TreasureList[1002] = 1;
    d.TreasureList[1005] = 1;
    EXPECT_EQ(宝物效果值(5), 15);
    EXPECT_EQ(宝物效果值(2), 0);
    d.ArtifactsLv[36] = 4;  // raises gravel only on Normal
    EXPECT_EQ(宝物效果值(2), 0);
    d.Hard = 2;  // neither Normal nor Hard
    EXPECT_EQ(宝物效果值(5), 0);
}

TEST_F(TreasureEffectValue, ArtifactsRaiseTheFlatTreasuresOnNormal) {
    d.ArtifactsLv[35] = 3;
    EXPECT_EQ(宝物效果值(1), 8);
    d.ArtifactsLv[38] = 2;
    d.TreasureList[1013] = 1;
    EXPECT_EQ(宝物效果值(7), 5);
    EXPECT_EQ(宝物效果值(4), 0.1);  // the percentage treasure of the chain is not raised
}

TEST_F(TreasureEffectValue, OnlyTheEightBaseTreasures) {
    EXPECT_EQ(宝物效果值(0), 0);
    EXPECT_EQ(宝物效果值(9), 0);
    EXPECT_EQ(宝物效果值(1001), 0);
    d.TreasureList[21] = 4;
    EXPECT_EQ(ItemLv(21), 4);
    EXPECT_EQ(ItemLv(22), 0);
}

}  // namespace
}  // namespace tq
