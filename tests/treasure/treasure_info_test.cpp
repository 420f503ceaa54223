// The information popup of each kind of treasure.
#include "treasure_fixture.h"

namespace tq {
namespace {

// Calls TreasureInf directly on the treasure object, so an id does not have to be on offer as it
// does for the command in the last test. The text is read back from the shared help screen, so
// checks on its relation label refer to the latest id asked for.
class TreasureInfTest : public testing::TreasureTest {
protected:
    std::string Inf(int32_t id) {
        treasure().TreasureInf(id);
        return game().help.screen.popup.text;
    }
    // The text after the first line (name, rarity, weight and cap).
    std::string Effect(int32_t id) {
        // A text without a line break comes back whole: find gives npos, and npos + 1 wraps round
        // to 0.
        const std::string text = Inf(id);
        return text.substr(text.find('\n') + 1);
    }
};

TEST_F(TreasureInfTest, TheFirstLineNamesRarityWeightAndCap) {
    EXPECT_EQ(Inf(0), "宝箱的模型 罕贵N 出现权重0 持有上限9999\n仔细一看并不是宝箱，只是一个模型，没有实际效果");
    EXPECT_EQ(Inf(9).substr(0, Inf(9).find('\n')), "暗器 罕贵R 出现权重40 持有上限20");
    EXPECT_EQ(Inf(1010).substr(0, Inf(1010).find('\n')), "秘银指针 罕贵SR 出现权重10 持有上限1");
    // The first line prints the manager's current weight, so setting it to 2 here must show up as
    // 出现权重2 in the next text.
    treasure().treasureManager->RefreshItemWeight(1017, 2);
    EXPECT_EQ(Inf(1017),
              "战士信念 罕贵UR 出现权重2 持有上限1\n基础职业为战士的角色，ATK和MHP都上升50%，额外乘算");
    EXPECT_TRUE(game().help.screen.relation.visible);
    EXPECT_EQ(game().help.screen.relation.label, "额外乘算");
    EXPECT_EQ(Effect(1047), "基础职业为武斗家的角色，ATK和MHP都上升50%（与武斗家信念合计+100%），额外乘算");
    EXPECT_EQ(Effect(17), "中排和后排追击I+1%");
    EXPECT_EQ(game().help.screen.relation.label, "追击");
    EXPECT_EQ(Effect(1056), "全员即死防御累积+3，恐惧防御+1（累积+2）");
    // The relation control has to be hidden again here, because the popup for 17 left it showing
    // 追击.
    EXPECT_FALSE(game().help.screen.relation.visible);
    EXPECT_EQ(Inf(34), "未定义");
    EXPECT_EQ(Inf(1000), "未定义");
}

TEST_F(TreasureInfTest, ChainTiersTellTheStepOfTheirBaseTreasuresAndTheirLevels) {
    // Counts 3 and 12 come back as 指针Lv3 and 鼠标Lv12 at the end of the tier text. They stay set for
    // the Hard checks below, where 1052 prints them again.
    d().TreasureList[1] = 3;
    d().TreasureList[4] = 12;
    EXPECT_EQ(Effect(1001),
              "宝物.指针的点击基础伤害效果提升，5→7\n宝物.鼠标的点击增益效果提升，10%→15%\n当前拥有 指针Lv3 鼠标Lv12");
    EXPECT_EQ(Effect(1016),
              "宝物.轻小说和漫画的效果提升\nATK-10→-20 / Exp+10%→+12.5%（本周目打开宝箱数>=80才会出现）\n"
              "当前拥有 轻小说Lv0 漫画Lv0");
    EXPECT_EQ(Effect(1009),
              "宝物.补给的基础MHP效果提升，4→7\n宝物.医疗箱的MHP增益效果提升，20%→25%\n（图标懒得改了）\n"
              "当前拥有 补给Lv0 医疗箱Lv0");
    EXPECT_EQ(Effect(1055).substr(0, Effect(1055).find("（")),
              "宝物.轻小说和漫画的效果提升\nATK-75→-100 / Exp+25%→+30%");
    d().Hard = 1;
    EXPECT_EQ(Effect(1052),
              "<color=green>(Hard)</color>宝物.鼠标的点击增益效果提升，90%→100%（本周目打开宝箱数>=420才会出现）\n"
              "当前拥有 指针Lv3 鼠标Lv12");
    EXPECT_EQ(Effect(1016).substr(0, Effect(1016).find('\n')),
              "<color=green>(Hard)</color>宝物.漫画的效果提升，20%→25%（本周目打开宝箱数>=80才会出现）");
    EXPECT_EQ(Effect(1053).substr(0, Effect(1053).find('\n')),
              "<color=green>(Hard)</color>宝物.刀刃的ATK增益效果提升，45%→50%（本周目打开宝箱数>=420才会出现）");
}

struct SuffixCase {
    const char* what;
    int32_t hard;
    std::vector<int32_t> owned;  // chain tiers
    int32_t id;
    const char* effect;
};

TEST_F(TreasureInfTest, BaseTreasuresShowTheirRaisedValue) {
    // The second line appears only when the value is above a threshold, which need not be the base
    // value in the text: the comic says 3% but is held against 0.1. Tier constants are single
    // precision, so 0.1f is about 0.1000000015 and counts as above 0.1, while tier 2 at 0.075 does
    // not. Storing them as doubles would drop the 10% line.
    const SuffixCase cases[] = {
        {"pointer, none", 0, {}, 1, "点击基础伤害+5，可以受到其他效果加成，也会影响主动技能.强袭伤害"},
        {"pointer, tier 1", 0, {1001}, 1,
         "点击基础伤害+5，可以受到其他效果加成，也会影响主动技能.强袭伤害\n由于其他加成，当前效果值为7"},
        {"gravel, tier 2", 0, {1005}, 2,
         "全员基础ATK+1，这个数值可以受到其他效果加成\n由于其他加成，当前效果值为+4"},
        {"mouse, none (the double 0.1)", 0, {}, 4, "点击伤害+10%，与技能效果叠加，也会影响主动技能.强袭伤害"},
        {"mouse, tier 5: 0.35f shows 35", 0, {1025}, 4,
         "点击伤害+10%，与技能效果叠加，也会影响主动技能.强袭伤害\n由于其他加成，当前效果值为+35%"},
        {"blade on Hard, tier 1: 10 is not above 10", 1, {1002}, 5,
         "<color=green>(Hard)</color>全员ATK+5%，这个效果视为<color=green>召唤兽乘区</color>"},
        {"blade on Hard, tier 2", 1, {1005}, 5,
         "<color=green>(Hard)</color>全员ATK+5%，这个效果视为<color=green>召唤兽乘区</color>\n"
         "由于其他加成，当前效果值为+15%"},
        {"novel, tier 1", 0, {1013}, 7, "敌人ATK-1，这个数值可以受到其他效果加成\n由于其他加成，当前效果值为-3"},
        {"comic, tier 2: 0.075 is not above 0.1", 0, {1014}, 8, "获得的Exp+3%，与技能效果叠加"},
        {"comic, tier 3: the single-precision 0.1 is", 0, {1015}, 8,
         "获得的Exp+3%，与技能效果叠加\n由于其他加成，当前效果值为10%"},
        {"comic on Hard, none: the double 0.05", 1, {}, 8,
         "<color=green>(Hard)</color>获得的Exp+5%，这个效果视为<color=green>召唤兽乘区</color>"},
        {"comic on Hard, tier 1: the single-precision 0.1", 1, {1013}, 8,
         "<color=green>(Hard)</color>获得的Exp+5%，这个效果视为<color=green>召唤兽乘区</color>\n"
         "由于其他加成，当前效果值为10%"},
    };
    for (const SuffixCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one game and the highest owned tier decides, so the tiers of earlier
        // cases must be cleared. A leftover 1005 from the gravel case would lift the Hard blade
        // case with 1002 from 10 to 15.
        for (int32_t id = 1001; id <= 1057; ++id) d().TreasureList[id] = 0;
        for (int32_t id : c.owned) d().TreasureList[id] = 1;
        d().Hard = c.hard;
        EXPECT_EQ(Effect(c.id), c.effect);
    }
}

TEST_F(TreasureInfTest, StarArtifactsAndTheRunAddTheirLines) {
    EXPECT_EQ(Effect(14), "全员等级补正+1（相当于升了1级）");
    d().Round = 2;
    EXPECT_EQ(Effect(14), "全员等级补正+1（相当于升了1级），<color=green>可以</color>触发野望.等级膨胀的效果和防御加成");
    d().UrsaMajorLv[16] = 9;
    EXPECT_EQ(Effect(14).substr(Effect(14).rfind('\n')), "\n由于星武.五车二的效果，等级补正额外+2");
    EXPECT_EQ(Effect(16), "Exp获取量+BossLv*0.1%");  // the Hard line only on Hard
    d().Hard = 1;
    EXPECT_EQ(Effect(16), "<color=green>(Hard)</color>Exp获取量+BossLv*0.2%\n由于星武五车二的加成，角色获得1额外等级");
    EXPECT_EQ(Effect(22), "前排角色防御+10%\n由于星武五车二的加成，角色获得1额外等级");
    // Level 4 already changes the text of 9, while 11 gets its extra line only at level 5.
    d().UrsaMajorLv[8] = 4;
    EXPECT_EQ(Effect(9), "全员会心几率+1%\n由于星武天津四的加成，Lv11以上的每级效果变为+2%");
    EXPECT_EQ(Effect(11), "全员会心伤害+5%");
    d().UrsaMajorLv[8] = 5;
    EXPECT_EQ(Effect(11), "全员会心伤害+5%\n由于星武天津四的加成，效果额外+5%");
    d().UrsaMajorLv[17] = 1;
    EXPECT_EQ(Effect(20), "所有敌人ATK下降效果提升20%\n由于星武北河三的加成，效果变为-100%");
}

TEST_F(TreasureInfTest, TappingAnOfferedTreasureOpensItsText) {
    d().TreasureAll[0] = 1;
    Boxes(0, 1);
    ASSERT_TRUE(Open(0));
    // The id is read from the slot because the command is checked against the offer: 1055 is
    // refused below, although the direct call in Inf renders its text.
    const int32_t id = treasure().box.slots[2].treasureId;
    ASSERT_TRUE(game().Apply(cmd::TreasureInf{id}));
    EXPECT_EQ(game().TopSurface(), InputSurface::Popup);
    ASSERT_TRUE(game().Apply(cmd::CloseHelp{}));
    EXPECT_EQ(game().TopSurface(), InputSurface::TreasureBox);
    EXPECT_FALSE(game().Apply(cmd::TreasureInf{1055}));  // not on offer
}

}  // namespace
}  // namespace tq
