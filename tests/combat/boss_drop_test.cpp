/*
 * Checks what a beaten boss pays: boxes, stones, experience and the text that announces them. Most
 * cases write the boss level and upgrade levels into the game data, call BossDrop directly and
 * read back the counts. The draw of the stone kind is tested apart: 掉落权重 first turns the level
 * into weights, and GetRandomDrop then draws from them. The game lives through a whole test, so
 * the loops clear what they count.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "battle_fixture.h"

namespace tq {
namespace {

using BossDrops = testing::BattleTest;

struct DropCase {
    int32_t hard;
    int64_t level;
    int32_t zodiac9;
    int64_t stones;  // of the one kind the level's weights allow
    int32_t kind;
};

// The amount is divided by the kind's divisor and the fraction is dropped: 245 / 30 pays 8, and
// 17500 / 30000 pays 0 where rounding would pay 1. Kind 1 pays the plain amount, 2 x 21 - 25 = 17
// at level 21.
TEST_F(BossDrops, TheAmountGrowsWithTheLevelAndIsDividedByTheKind) {
    const DropCase cases[] = {
        {0, 20, 0, 15, 1},   {0, 21, 0, 17, 1},  {0, 30, 3, 41, 1},
        {0, 100, 0, 8, 3},   // 4 x 100 - 155 = 245 stones of philosophy worth; kind 3 divides by 30
        {1, 150, 0, 1, 6},   // 50 x 150 - 1000 = 6500; kind 6 divides by 5000
        {1, 350, 0, 0, 7},   // 60 x 350 - 3500 = 17500; kind 7 divides by 30000
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        d.Hard = c.hard;
        d.BossLv = c.level;
        d.ZodiacLv[9] = c.zodiac9;
        d.TomeStone.assign(20, 0);
        const int32_t boxes = d.TreasureHave[0];
        war.BossDrop(0);
        EXPECT_EQ(d.TomeStone[static_cast<size_t>(c.kind)], c.stones);
        // The sum over all kinds equals the one expected count, so no other kind was paid as well.
        EXPECT_EQ(std::accumulate(d.TomeStone.begin(), d.TomeStone.end(), int64_t{0}), c.stones);
        EXPECT_EQ(d.TreasureHave[0], boxes + 1);
    }
}

TEST_F(BossDrops, TheFirstRunDropsOnlyBoxesAndAQuizRewardNone) {
    d.Round = 1;
    d.BossLv = 30;
    war.BossDrop(0);
    EXPECT_EQ(d.TreasureHave[0], 1);
    EXPECT_EQ(std::accumulate(d.TomeStone.begin(), d.TomeStone.end(), int64_t{0}), 0);
    d.Round = 2;
    war.BossDrop(1);  // c = 29 on a quiz reward: 2 x 29 - 25
    EXPECT_EQ(d.TreasureHave[0], 1);
    EXPECT_EQ(d.TomeStone[1], 33);
}

TEST_F(BossDrops, TheKindDependsOnlyOnTheSeedAndTheLevel) {
    d.Seed = "Ab3dEf7h";
    d.BossLv = 120;  // weights 30, 70 and 30 + 5 x detector 24
    war.掉落权重();
    EXPECT_EQ(war.DropWeight[1], 30);
    EXPECT_EQ(war.DropWeight[3], 30);
    const int32_t first = war.GetRandomDrop();
    d.ArtifactsLv[24] = 100;  // the detector raises kind 3 to its cap of 300
    war.掉落权重();
    // Without the cap this would be 30 + 5 x 100 = 530.
    EXPECT_EQ(war.DropWeight[3], 300);
    // Two draws in a row agree, so a draw leaves nothing behind that shifts the next one.
    EXPECT_EQ(war.GetRandomDrop(), war.GetRandomDrop());
    d.ArtifactsLv[24] = 0;
    war.掉落权重();
    EXPECT_EQ(war.GetRandomDrop(), first);
}

TEST_F(BossDrops, NoWeightsMeansKindZeroAndAWarning) {
    d.BossLv = 5;
    war.掉落权重();
    // Emptied after the weights are set, so the warning found below comes from the draw itself.
    t.env.log.lines.clear();
    EXPECT_EQ(war.GetRandomDrop(), 0);
    EXPECT_TRUE(t.env.log.Contains(platform::LogLevel::Warning, "总权重为0，无法生成掉落"));
}

TEST_F(BossDrops, ExpIsAFifthOfTheDamageTimesTheLevelFactor) {
    d.BossLv = 3;
    d.Exp = 0;
    war.GetExpFromDmg(100);
    EXPECT_DOUBLE_EQ(d.Exp, 40);  // 0.2 x 100 x 2 on the first levels
    war.Boss.IMG = 0;  // the placeholder boss pays nothing
    war.GetExpFromDmg(100);
    EXPECT_DOUBLE_EQ(d.Exp, 40);
}

TEST_F(BossDrops, TheDropTextRisesOverTheExpCounterAndGoes) {
    d.BossLv = 21;
    war.BossDrop(0);
    ASSERT_EQ(war.nodes.ExpTxt->ChildCount(), 1u);
    EXPECT_EQ(war.nodes.ExpTxt->Children()[0]->text, "<sprite name=Box0>+1 \n<sprite index=1>+17");
    Frames(130);
    EXPECT_EQ(war.nodes.ExpTxt->ChildCount(), 0u);
}

TEST_F(BossDrops, TheBoxLineShowsTheBoxesGranted) {
    // At level 100 the type-2 box takes the place of the ordinary one, which is why type0 is 0 in
    // that case.
    const struct {
        const char* what;
        int32_t yabou16, yabou21;  // 宝藏 (a second box below its level in 100), 宝藏II
        int64_t level;
        int32_t type0, type2;  // boxes granted
        std::string line;
    } cases[] = {
        {"one box", 0, 0, 21, 1, 0, "<sprite name=Box0>+1 "},
        {"two boxes", 100, 0, 21, 2, 0, "<sprite name=Box0>+2 "},
        {"the type-2 box of level 100", 0, 2, 100, 0, 1, "<sprite name=Box2>+1 "},
        {"宝藏II below level 100", 100, 2, 99, 2, 0, "<sprite name=Box0>+2 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        while (war.nodes.ExpTxt->ChildCount() > 0) Frames(130);
        d.YabouLv[16] = c.yabou16;
        d.YabouLv[21] = c.yabou21;
        d.BossLv = c.level;
        d.TreasureHave.assign(d.TreasureHave.size(), 0);
        war.BossDrop(0);
        EXPECT_EQ(d.TreasureHave[0], c.type0);
        EXPECT_EQ(d.TreasureHave[2], c.type2);
        // The previous case's text has risen and gone by now, so the single child belongs to this
        // case.
        ASSERT_EQ(war.nodes.ExpTxt->ChildCount(), 1u);
        const std::string& text = war.nodes.ExpTxt->Children()[0]->text;
        EXPECT_EQ(text.substr(0, text.find('\n')), c.line);
    }
}

}  // namespace
}  // namespace tq
