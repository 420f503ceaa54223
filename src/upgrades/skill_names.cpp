// The names of the 209 party skills, by the tab of the skill screen that lists them.
#include <algorithm>
#include <array>

#include "upgrades/skill_table.h"

namespace tq {

namespace {

// One entry of a tab's table; the tab itself comes from which table holds it.
struct Named {
    int16_t id;
    std::string_view name;
};

// Tab 1: active skills, hero unlocks, time sand.
constexpr Named kTab1[] = {
    {0, "强袭"}, {1, "进攻阵"}, {2, "防御阵"}, {3, "回复阵"}, {4, "突击阵"}, {18, "枪兵"}, {24, "黑魔法师"},
    {33, "时之沙"}, {39, "骑士"}, {46, "白魔法师"}, {50, "武斗家"}, {56, "狂战士"}, {60, "刺手"}, {63, "诗人"},
    {66, "母水晶"}, {68, "龙骑兵"}, {72, "时魔法师"}, {78, "重骑士"}, {84, "赤魔法师"}, {89, "武僧"}, {107, "精锐"},
    {148, "英勇"}, {190, "果敢"},
};
// Tab 2: gathering.
constexpr Named kTab2[] = {
    {8, "伐木"}, {9, "挖矿"}, {10, "小麦"}, {16, "狩猎"}, {19, "炼铜"}, {22, "仓库"}, {23, "武器库"}, {28, "棉花"},
    {29, "飞龙探云手"}, {34, "可可"}, {35, "畜牧"}, {40, "炼铁"}, {57, "炼钢"}, {61, "钓鱼"}, {67, "葡萄"},
    {75, "秘银"}, {81, "蜂蜜"}, {87, "图书馆"}, {92, "钴铁"}, {102, "红木"}, {103, "珍珠"}, {105, "狼牙"},
    {116, "货车"}, {117, "绿金"}, {118, "琥珀"}, {131, "猫车"}, {133, "玄钢"}, {134, "尖晶石"}, {141, "肉铺"},
    {142, "锆石"}, {144, "玉米"}, {153, "玫瑰金"}, {159, "红珊瑚"}, {160, "绿松石"}, {162, "灵银"},
    {165, "沙漠番红花"}, {171, "碧玺"}, {173, "血红奇异果"}, {177, "丝薇丽银"}, {179, "红电气石"}, {180, "罗兰莓"},
    {187, "黄金艾森矿"}, {189, "多刺菠萝"}, {195, "黄玉"}, {197, "海银"}, {199, "蜜柠檬"}, {204, "堇青石"},
    {207, "彩虹金属"},
};
// Tab 3: production.
constexpr Named kTab3[] = {
    {11, "木棍"}, {12, "箭矢"}, {13, "刀剑"}, {14, "头盔"}, {15, "点击饼干"}, {17, "皮革"}, {20, "盔甲"},
    {25, "魔杖"}, {30, "布服"}, {38, "毛布"}, {43, "奶油"}, {47, "长袍"}, {51, "拳套"}, {52, "罩衣"}, {58, "战斧"},
    {64, "竖琴"}, {71, "果酱"}, {76, "丝绸"}, {80, "大盾"}, {82, "重甲精通"}, {83, "布甲精通"}, {86, "刺剑"},
    {93, "亚麻布"}, {99, "银甲"}, {104, "奶酪"}, {106, "野猪革"}, {109, "盗贼烟玉"}, {119, "锁链"}, {120, "呢绒"},
    {123, "锁甲"}, {124, "绒袍"}, {132, "盗龙革"}, {140, "山羊革"}, {143, "耐水棉布"}, {154, "巨蟾蜍革"},
    {161, "黄麻"}, {166, "毒蜥蜴革"}, {174, "纤维布"}, {188, "骏鹰革"}, {191, "羊皮纸地图"}, {192, "骨制战棋"},
    {198, "天蚕丝"}, {208, "虹布"},
};
// Tab 4: physical.
constexpr Named kTab4[] = {
    {5, "先锋斩"}, {6, "格挡"}, {7, "奇袭"}, {21, "咸鱼突刺"}, {31, "见切"}, {41, "攻防一体"}, {42, "磨刀"},
    {44, "破刃斩"}, {45, "裂盔斩"}, {53, "疾风突"}, {54, "气合"}, {59, "狂暴"}, {69, "高跳"}, {79, "守护"},
    {90, "破碎拳"}, {91, "连续拳"}, {94, "飞斧"}, {95, "飞刃"}, {97, "贯穿"}, {101, "铁拳"}, {108, "拔刀术"},
    {110, "跳弹"}, {111, "冲锋"}, {113, "铁壁"}, {115, "点穴"}, {121, "回避反击"}, {122, "起死反击"}, {125, "怒气"},
    {127, "战吼"}, {128, "速攻"}, {129, "猛突"}, {138, "一闪突"}, {139, "仁王立"}, {145, "盾阵"}, {146, "龙剑"},
    {149, "崩拳"}, {155, "冲撞"}, {156, "后撤步"}, {158, "二段踢"}, {163, "穿刺"}, {164, "盾击"}, {169, "爆发"},
    {175, "舍身"}, {181, "聚气"}, {183, "五月剑斩"}, {186, "残影拳"}, {193, "剑舞"}, {200, "武神枪"}, {202, "滚石击"},
    {205, "一字斩"},
};
// Tab 5: magic.
constexpr Named kTab5[] = {
    {26, "分析"}, {27, "火焰"}, {32, "火矢"}, {36, "高昂"}, {37, "冰冻"}, {48, "治疗术"}, {49, "惨雾"},
    {55, "应急治疗"}, {62, "涂毒"}, {65, "叙事谣"}, {70, "夜曲"}, {73, "雷电"}, {74, "加速术"}, {77, "重力"},
    {85, "护盾"}, {88, "救疗"}, {96, "鹰眼"}, {98, "风刃"}, {100, "治愈之风"}, {112, "诅咒"}, {114, "祝福"},
    {126, "连续魔法"}, {130, "魔雾"}, {135, "进行曲"}, {136, "石肤"}, {137, "黑暗"}, {147, "热冲击"}, {150, "调和"},
    {151, "凶星"}, {152, "吉星"}, {157, "瞄准"}, {167, "安魂"}, {168, "干预"}, {170, "分身"}, {172, "杂音"},
    {176, "鳞甲阵"}, {178, "威吓"}, {182, "土墙"}, {184, "石之心"}, {185, "狙击"}, {194, "土遁"}, {196, "雾隐"},
    {201, "火焰斩"}, {203, "碎冰击"}, {206, "冥想"},
};

// Position decides the tab number: index 0 is tab 1. Reordering these tables would move their
// skills to other tabs.
constexpr std::array<std::span<const Named>, kSkillTabs> kTabs = {kTab1, kTab2, kTab3, kTab4, kTab5};

// Every id once, in one tab: the lookup by id and the id lists by tab.
struct ByTab {
    std::array<SkillNameTab, kSkillCount> byId{};
    // Each tab has room for every id, but only the first counts[tab] entries are filled; the rest
    // stay 0, which would read as skill 0.
    std::array<std::array<int16_t, kSkillCount>, kSkillTabs> ids{};
    std::array<size_t, kSkillTabs> counts{};
    // Counts filled entries, for the check against kSkillCount below.
    int32_t assigned = 0;
};

// Runs at compile time. It walks the tables in tab order, files each name under its id and appends
// the id to its tab's list; an id outside byId would stop constant evaluation and so the build.
constexpr ByTab Index() {
    ByTab t;
    for (size_t tab = 0; tab < kTabs.size(); ++tab) {
        for (const Named& n : kTabs[tab]) {
            // An empty name marks an id not yet taken. A second use returns an empty index, whose
            // assigned of 0 fails the assertion below.
            if (!t.byId[static_cast<size_t>(n.id)].name.empty()) return ByTab{};  // listed twice
            t.byId[static_cast<size_t>(n.id)] = {n.name, static_cast<int32_t>(tab) + 1};
            t.ids[tab][t.counts[tab]++] = n.id;
            ++t.assigned;
        }
        // Sorts only the filled part, because the trailing zeros would otherwise move to the
        // front; the lists come out in ascending id order however the tables are arranged.
        std::sort(t.ids[tab].begin(), t.ids[tab].begin() + static_cast<ptrdiff_t>(t.counts[tab]));
    }
    return t;
}

constexpr ByTab kIndex = Index();
// With repeats ruled out and ids confined to the array, reaching kSkillCount proves that no id is
// left unnamed.
static_assert(kIndex.assigned == kSkillCount, "every skill id is named on exactly one tab");

}  // namespace

// Ids out of range get a placeholder name on tab 1 instead of an error. The name views a string
// literal, so it outlives any caller.
SkillNameTab SkillNameOf(int32_t ID) {
    if (ID < 0 || ID >= kSkillCount) return {"未定义", 1};
    return kIndex.byId[static_cast<size_t>(ID)];
}

// Tabs count from 1, so 0 and 6 give an empty list. The span views the static index and stays
// valid for the whole run.
std::span<const int16_t> SkillsOfTab(int32_t tab) {
    if (tab < 1 || tab > kSkillTabs) return {};
    const size_t t = static_cast<size_t>(tab - 1);
    return {kIndex.ids[t].data(), kIndex.counts[t]};
}

}  // namespace tq
