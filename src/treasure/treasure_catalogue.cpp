// The treasure catalogue: names, rarities, draw weights, caps and unlock conditions.
//
// Authored: the name of treasure 1053, the last tier of the gravel chain. Its members are a
// metal followed by "砾石", and the pointer chain's member of the same tier is "灵银指针", so
// it is "灵银砾石", which no other treasure is called.
#include "treasure/treasure_catalogue.h"

#include "treasure/treasure_manager.h"

namespace tq {

// A missing id and a stored count of 0 both read as not owned, because GetOwnedCount returns 0 for
// an absent entry. The count comes from the live record at the time of the call, so a treasure
// granted after one draw can open the next tier at the following draw. The body stands here
// because the header only forward-declares TreasureManager.
bool UnlockContext::Owns(int32_t id) const { return m.GetOwnedCount(id) > 0; }

namespace {

using C = const UnlockContext&;

// The four entries under this rule, 1, 2, 3 and 7, are one base treasure of each nine-tier chain,
// and 宝物效果值 gives them 0 on Hard. The first tier of a chain accepts either base, so 1001 opens
// with 1 or 4 and a Hard run can still enter the pointer chain through 4. Locking 4, 5, 6 or 8
// here too would close that chain on Hard.
bool NormalOnly(C c) { return c.d.Hard == 0; }
// The bound is exclusive: stage 5 is still locked and stage 6 is the first that opens entries 10
// and 15. Difficulty and box count play no part.
bool AfterStage5(C c) { return c.d.GameStage > 5; }
// Either condition is enough. With rounds = 75, as for entry 16, a Normal run is locked at 74
// boxes and open at 75, while a run with Hard above 0 is open from its first box. The bound
// matters on Normal alone.
bool RoundOrHard(C c, int32_t rounds) { return c.TR() >= rounds || c.d.Hard > 0; }
// The emblems: from 350 boxes, or from 150 on Hard.
bool Emblem(C c) { return c.TR() >= 350 || (c.TR() >= 150 && c.d.Hard > 0); }
// Both conditions must hold, unlike RoundOrHard, so entries 30 to 33 stay locked on Normal however
// many boxes have been opened. On Hard, 199 boxes is too few and 200 is enough.
bool HardFrom200(C c) { return c.TR() >= 200 && c.d.Hard > 0; }
// The first level that passes is 35. This opens entries 1017 to 1024, and through them the wills
// 1040 to 1047, which each need their belief owned. Those sixteen are the only entries of rarity
// 3, so a box of type 2 offers nothing but the filler until a belief is unlocked or a will is
// within reach. The draw weight is a separate matter, set through beliefSlot.
bool Belief(C c) { return c.d.BossMaxLv > 34; }
// A chain tier: the tier below it owned, and from `rounds` boxes on in this run.
bool Tier(C c, int32_t below, int32_t rounds) { return c.Owns(below) && c.TR() >= rounds; }
// A pendant: the one below it owned, and from `rounds` boxes, or from `hardRounds` on Hard.
bool Pendant(C c, int32_t below, int32_t rounds, int32_t hardRounds) {
    // Ownership of the lower pendant is required on both paths; Hard only shortens the wait. For
    // 1030 (200, 50) with 1029 owned, Normal opens at 200 boxes and Hard 1 at 50. 1031 and 1056
    // share the Normal bound of 270, so there 1056 waits on nothing but owning 1031. Pendant 1029
    // has none below it and therefore carries its own rule.
    return c.Owns(below) && (c.TR() >= rounds || (c.d.Hard == 1 && c.TR() >= hardRounds));
}

}  // namespace

// clang-format off
const std::array<TreasureEntry, 91> kTreasureCatalogue = {{
    {0, "宝箱的模型", 0, 0, 9999, nullptr},  // the filler: never drawn
    {1, "指针", 0, 100, 100, NormalOnly},
    {2, "砾石", 0, 100, 100, NormalOnly},
    {3, "补给", 0, 100, 100, NormalOnly},
    {4, "鼠标", 0, 100, 100, nullptr},
    {5, "刀刃", 0, 100, 100, nullptr},
    {6, "医疗箱", 0, 100, 100, nullptr},
    {7, "轻小说", 0, 100, 100, NormalOnly},
    {8, "漫画", 0, 100, 100, nullptr},
    {9, "暗器", 1, 40, 20, nullptr},
    {10, "探宝棒", 1, 50, 20, AfterStage5},
    {11, "焦点镜", 1, 50, 20, nullptr},
    {12, "兵法书", 0, 100, 30, nullptr},
    {13, "便携水晶", 0, 100, 20, [](C c) { return c.d.GameStage > 11; }},
    {14, "勋章", 0, 50, 100, nullptr},
    {15, "旗帜", 1, 40, 20, AfterStage5},
    {16, "储蓄罐", 1, 50, 20, [](C c) { return RoundOrHard(c, 75); }},
    {17, "双刀", 2, 10, 10, [](C c) { return RoundOrHard(c, 75); }},
    {18, "替身", 2, 10, 10, [](C c) { return RoundOrHard(c, 75); }},
    {19, "烟玉", 2, 10, 10, [](C c) { return RoundOrHard(c, 160); }},
    {20, "要石", 2, 10, 10, [](C c) { return RoundOrHard(c, 160); }},
    {21, "拳击手套", 1, 30, 30, [](C c) { return RoundOrHard(c, 220); }},
    {22, "防御盾", 1, 30, 30, [](C c) { return RoundOrHard(c, 220); }},
    {23, "投枪", 1, 30, 30, [](C c) { return RoundOrHard(c, 220); }},
    {24, "火之纹章", 2, 10, 10, Emblem},
    {25, "水之纹章", 2, 10, 10, Emblem},
    {26, "风之纹章", 2, 10, 10, Emblem},
    {27, "土之纹章", 2, 10, 10, Emblem},
    {28, "光之纹章", 2, 10, 10,
     [](C c) { return (c.TR() >= 350 && c.d.YabouLv[25] > 0) || (c.TR() >= 150 && c.d.Hard > 0); }},
    {29, "暗之纹章", 2, 10, 10, Emblem},
    {30, "春鸽护符", 1, 20, 10, HardFrom200},
    {31, "稻草人", 1, 20, 10, HardFrom200},
    {32, "集结号角", 2, 5, 10, HardFrom200},
    {33, "辣椒酱", 2, 10, 10, HardFrom200},
    {1001, "青铜指针", 1, 40, 1, [](C c) { return c.Owns(1) || c.Owns(4); }},
    {1002, "青铜硕石", 1, 40, 1, [](C c) { return c.Owns(2) || c.Owns(5); }},
    {1003, "饭团", 1, 40, 1, [](C c) { return c.Owns(3) || c.Owns(6); }},
    {1004, "黑铁指针", 1, 40, 1, [](C c) { return c.Owns(1001); }},
    {1005, "黑铁砾石", 1, 40, 1, [](C c) { return c.Owns(1002); }},
    {1006, "蛋包饭", 1, 40, 1, [](C c) { return c.Owns(1003); }},
    {1007, "白钢指针", 1, 30, 1, [](C c) { return c.Owns(1004); }},
    {1008, "白钢砾石", 1, 30, 1, [](C c) { return c.Owns(1005); }},
    {1009, "烤鱼", 1, 30, 1, [](C c) { return c.Owns(1006); }},
    {1010, "秘银指针", 2, 10, 1, [](C c) { return Tier(c, 1007, 80); }},
    {1011, "秘银砾石", 2, 10, 1, [](C c) { return Tier(c, 1008, 80); }},
    {1012, "三明治", 2, 10, 1, [](C c) { return Tier(c, 1009, 80); }},
    {1013, "新闻杂志", 1, 40, 1, [](C c) { return c.Owns(7) || c.Owns(8); }},
    {1014, "漫画周刊", 1, 40, 1, [](C c) { return c.Owns(1013); }},
    {1015, "流行杂志", 1, 30, 1, [](C c) { return c.Owns(1014); }},
    {1016, "单行本", 2, 10, 1, [](C c) { return Tier(c, 1015, 80); }},
    {1017, "战士信念", 3, 1, 1, Belief, 0},
    {1018, "盗贼信念", 3, 1, 1, Belief, 1},
    {1019, "弓箭手信念", 3, 1, 1, Belief, 2},
    {1020, "枪兵信念", 3, 1, 1, Belief, 3},
    {1021, "黑魔法师信念", 3, 1, 1, Belief, 4},
    {1022, "骑士信念", 3, 1, 1, Belief, 5},
    {1023, "白魔法师信念", 3, 1, 1, Belief, 6},
    {1024, "武斗家信念", 3, 1, 1, Belief, 7},
    {1025, "钴铁指针", 2, 10, 1, [](C c) { return Tier(c, 1010, 110); }},
    {1026, "钴铁砾石", 2, 10, 1, [](C c) { return Tier(c, 1011, 110); }},
    {1027, "蛋糕", 2, 10, 1, [](C c) { return Tier(c, 1012, 110); }},
    {1028, "月刊杂志", 2, 10, 1, [](C c) { return Tier(c, 1016, 110); }},
    {1029, "珍珠吊坠", 1, 30, 1, [](C c) { return c.TR() >= 140 || c.d.Hard == 1; }},
    {1030, "琥珀吊坠", 1, 30, 1, [](C c) { return Pendant(c, 1029, 200, 50); }},
    {1031, "尖晶石吊坠", 1, 20, 1, [](C c) { return Pendant(c, 1030, 270, 100); }},
    {1032, "绿金指针", 2, 10, 1, [](C c) { return Tier(c, 1025, 200); }},
    {1033, "绿金砾石", 2, 10, 1, [](C c) { return Tier(c, 1026, 200); }},
    {1034, "汉堡", 2, 10, 1, [](C c) { return Tier(c, 1027, 200); }},
    {1035, "恋爱漫画", 2, 10, 1, [](C c) { return Tier(c, 1028, 200); }},
    {1036, "玄钢指针", 2, 10, 1, [](C c) { return Tier(c, 1032, 280); }},
    {1037, "玄钢砾石", 2, 10, 1, [](C c) { return Tier(c, 1033, 280); }},
    {1038, "套餐", 2, 10, 1, [](C c) { return Tier(c, 1034, 280); }},
    {1039, "热血漫画", 2, 10, 1, [](C c) { return Tier(c, 1035, 280); }},
    {1040, "战士意志", 3, 1, 1, [](C c) { return Tier(c, 1017, 250); }},
    {1041, "盗贼意志", 3, 1, 1, [](C c) { return Tier(c, 1018, 250); }},
    {1042, "弓箭手意志", 3, 1, 1, [](C c) { return Tier(c, 1019, 250); }},
    {1043, "枪兵意志", 3, 1, 1, [](C c) { return Tier(c, 1020, 250); }},
    {1044, "黑魔法师意志", 3, 1, 1, [](C c) { return Tier(c, 1021, 250); }},
    {1045, "骑士意志", 3, 1, 1, [](C c) { return Tier(c, 1022, 250); }},
    {1046, "白魔法师意志", 3, 1, 1, [](C c) { return Tier(c, 1023, 250); }},
    {1047, "武斗家意志", 3, 1, 1, [](C c) { return Tier(c, 1024, 250); }},
    {1048, "玫瑰金指针", 2, 10, 1, [](C c) { return Tier(c, 1036, 350); }},
    {1049, "玫瑰金砾石", 2, 10, 1, [](C c) { return Tier(c, 1037, 350); }},
    {1050, "炸鸡", 2, 10, 1, [](C c) { return Tier(c, 1038, 350); }},
    {1051, "科幻漫画", 2, 10, 1, [](C c) { return Tier(c, 1039, 350); }},
    {1052, "灵银指针", 2, 10, 1, [](C c) { return Tier(c, 1048, 420); }},
    {1053, "灵银砾石", 2, 10, 1, [](C c) { return Tier(c, 1049, 420); }},  // authored name
    {1054, "肉排", 2, 10, 1, [](C c) { return Tier(c, 1050, 420); }},
    {1055, "推理漫画", 2, 10, 1, [](C c) { return Tier(c, 1051, 420); }},
    {1056, "锆石吊坠", 1, 30, 1, [](C c) { return Pendant(c, 1031, 270, 170); }},
    {1057, "绿松石吊坠", 1, 20, 1, [](C c) { return Pendant(c, 1056, 350, 250); }},
}};
// clang-format on

}  // namespace tq
