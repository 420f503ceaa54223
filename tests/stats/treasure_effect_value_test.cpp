/*
 * Checks the treasure effect lookup, which turns the owned tiers in TreasureList, the difficulty
 * and some artifact levels into one number per effect id. Each test starts from a fresh GameData
 * and changes it step by step, so later expectations depend on the earlier writes.
 */
#include <gtest/gtest.h>

#include "stats/treasure_effect_value.h"

namespace tq {
namespace {

TEST(TreasureEffectValue, HighestOwnedTierDecides) {
    GameData d;
    EXPECT_EQ(宝物效果值(d, 1), 5);
    d.TreasureList[1001] = 1;
    d.TreasureList[1007] = 1;  // 1004 skipped
    EXPECT_EQ(宝物效果值(d, 1), 15);
    EXPECT_EQ(宝物效果值(d, 4), static_cast<double>(0.25f));
    d.TreasureList[1052] = 1;
    EXPECT_EQ(宝物效果值(d, 1), 100);
    d.TreasureList[1052] = 0;  // a count of 0 is not owned
    EXPECT_EQ(宝物效果值(d, 1), 15);
}

TEST(TreasureEffectValue, ReadingChainRaisesNovelAndComic) {
    GameData d;
    d.TreasureList[1055] = 1;
    EXPECT_EQ(宝物效果值(d, 7), 100);
    EXPECT_EQ(宝物效果值(d, 8), static_cast<double>(0.3f));
    // The same value as the line above, written out: 0.3f widened to double is not 0.3, so a
    // double constant in the table would fail.
    EXPECT_EQ(宝物效果值(d, 8), 0.30000001192092896);
}

TEST(TreasureEffectValue, SinglePrecisionTierConstants) {
    GameData d;
    EXPECT_EQ(宝物效果值(d, 8), 0.03);  // "none" is a double constant
    d.TreasureList[1015] = 1;           // reading tier 3
    EXPECT_EQ(宝物效果值(d, 8), 0.10000000149011612);
    EXPECT_GT(宝物效果值(d, 8), 0.1);
    d.TreasureList[1004] = 1;  // pointer tier 2
    EXPECT_EQ(宝物效果值(d, 4), 0.20000000298023224);
}

TEST(TreasureEffectValue, HardValues) {
    GameData d;
    d.Hard = 1;
    EXPECT_EQ(宝物效果值(d, 5), 5);
    EXPECT_EQ(宝物效果值(d, 1), 0);
    // With no tier owned the fallback depends on difficulty: 0.05 here, 0.03 on Normal.
    EXPECT_EQ(宝物效果值(d, 8), 0.05);
    d.TreasureList[1002] = 1;
    d.TreasureList[1005] = 1;
    EXPECT_EQ(宝物效果值(d, 5), 15);
    EXPECT_EQ(宝物效果值(d, 2), 0);
    d.ArtifactsLv[36] = 4;  // raises gravel only on Normal
    EXPECT_EQ(宝物效果值(d, 2), 0);
    d.Hard = 2;  // neither Normal nor Hard
    EXPECT_EQ(宝物效果值(d, 5), 0);
}

TEST(TreasureEffectValue, ArtifactsRaiseTheFlatTreasuresOnNormal) {
    GameData d;
    d.ArtifactsLv[35] = 3;
    // The unowned value 5 plus 3 artifact levels.
    EXPECT_EQ(宝物效果值(d, 1), 8);
    d.ArtifactsLv[38] = 2;
    d.TreasureList[1013] = 1;
    EXPECT_EQ(宝物效果值(d, 7), 5);
    // Artifact 35 is still at level 3 here.
    EXPECT_EQ(宝物效果值(d, 4), 0.1);  // the percentage treasure of the chain is not raised
}

TEST(TreasureEffectValue, OnlyTheEightBaseTreasures) {
    GameData d;
    EXPECT_EQ(宝物效果值(d, 0), 0);
    EXPECT_EQ(宝物效果值(d, 9), 0);
    // 1001 is a TreasureList key, not an effect id.
    EXPECT_EQ(宝物效果值(d, 1001), 0);
    d.TreasureList[21] = 4;
    EXPECT_EQ(TreasureLv(d, 21), 4);
    EXPECT_EQ(TreasureLv(d, 22), 0);
}

}  // namespace
}  // namespace tq
