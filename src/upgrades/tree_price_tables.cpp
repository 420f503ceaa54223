// The price schedules of the Ambition, Road and Leadership trees, band by band: {first level,
// last level, price at the first level, rise per level, gate}. Beyond the last band an item has
// no price, so the level after it is the item's maximum.
//
// Authored: Leadership item 18 "干扰战术" levels 10..19 have no given prices. They continue the
// item's first band unchanged (11 000 000 at level 10, +1 000 000 a level, 20 000 000 at level
// 19), so the item reaches its last level 20 at a price that keeps rising as it did.
#include <array>

#include "upgrades/tree_prices.h"

namespace tq {

namespace {

using B = PriceBand;

// Gates.
constexpr PriceGate Y(int32_t n) { return {.yabou0 = n}; }
constexpr PriceGate Boss(int64_t n) { return {.bossMaxLv = n}; }
constexpr PriceGate Hard(int64_t n) { return {.bossMaxLvHard = n}; }
constexpr PriceGate HardStage(int64_t n) { return {.bossMaxLvHard = n, .gameStage = 20}; }
// One level with its own price.
constexpr B Lv(int32_t L, double price, PriceGate gate = {}) { return {L, L, price, 0, gate}; }

// ---- Ambition items with bands.

constexpr B kY1[] = {  // Exp膨胀
    {0, 9, 1, 1},           {10, 19, 13, 3},          {20, 29, 45, 5},
    {30, 39, 110, 10},      {40, 49, 215, 15},        {50, 79, 370, 20, Y(11)},
    {80, 99, 1025, 25, Y(11)}, {100, 129, 1530, 30, Y(21)}, {130, 149, 2440, 40, Y(21)},
    {150, 199, 5100, 100, Y(44)}, {200, 249, 10300, 300, Y(44)}, {250, 299, 50500, 500, Y(44)},
};
constexpr B kY2[] = {  // 等级膨胀: 1, 3, then 5 x (L - 1)
    Lv(0, 1), Lv(1, 3), {2, 9, 5, 5},
};
constexpr B kY3[] = {  // ATK膨胀, MHP膨胀, 黄金饼干
    {0, 9, 1, 1},       {10, 19, 12, 2},    {20, 29, 33, 3},
    {30, 49, 64, 4},    {50, 79, 160, 10},  {80, 99, 465, 15},
    {100, 129, 770, 20, Y(21)}, {130, 149, 1375, 25, Y(21)}, {150, 199, 2100, 100, Y(34)},
    {200, 249, 7200, 200, Y(34)}, {250, 299, 17300, 300, Y(34)},
};
constexpr B kY6[] = {  // 强袭精通
    {0, 9, 2, 2}, {10, 19, 30, 10}, {20, 39, 16500, 1500, Y(25)}, {40, 59, 52500, 2500, Y(33)},
};
constexpr B kY7[] = {  // 阵型精通
    {0, 9, 3, 3}, {10, 14, 40, 10},
};
constexpr B kY8[] = {  // 弱点调查
    {0, 4, 3, 3}, {5, 9, 20, 5}, {10, 19, 1000, 1000, Y(16)},
};
constexpr B kY9[] = {  // 寻宝
    {0, 4, 3, 3},     {5, 9, 20, 5},    {10, 19, 50, 10},  {20, 29, 425, 25},
    {30, 39, 1200, 200, Y(17)}, {40, 49, 3300, 300, Y(17)}, {50, 69, 11000, 1000, Y(29)},
};
constexpr B kY11[] = {  // 信春哥: 5, then 10 x L
    Lv(0, 5), {1, 9, 10, 10},
};
constexpr B kY12[] = {  // 结束
    Lv(0, 5), {1, 9, 10, 10}, {10, 19, 400, 200, Y(14)}, {20, 29, 3000, 500, Y(22)},
    {30, 39, 11000, 1000, Y(29)}, {40, 59, 100000, 100000, Y(42)},
};
constexpr B kY13[] = {  // 水晶之力
    {0, 9, 20, 20}, {10, 19, 300, 100, Y(12)}, {20, 29, 6000, 1000, Y(22)},
    {30, 39, 17000, 2000, Y(29)}, {40, 49, 300000, 300000, Y(42)},
};
constexpr B kY14[] = {  // 训练
    {0, 9, 10, 10}, {10, 19, 120, 20}, {20, 29, 330, 30},
    {30, 39, 1200, 200, Y(17)}, {40, 49, 3300, 300, Y(17)},
};
constexpr B kY16[] = {  // 宝藏
    {0, 9, 30, 30},
};
constexpr B kY18[] = {  // 赢在起跑线
    {0, 9, 1, 1},     {10, 29, 12, 2},  {30, 49, 53, 3},
    {50, 99, 114, 4, Y(11)},    {100, 149, 315, 5, Y(16)},   {150, 199, 568, 8, Y(24)},
    {200, 249, 1000, 10, Y(30)}, {250, 299, 2000, 30, Y(36)}, {300, 349, 7500, 50, Y(44)},
};
constexpr B kY19[] = {  // 熟练技能
    {0, 9, 20, 20}, {10, 19, 240, 40}, {20, 29, 660, 60}, {30, 49, 2200, 200, Y(20)},
};
constexpr B kY20[] = {  // 等级膨胀II
    {0, 19, 50, 50}, {20, 39, 1200, 200, Y(16)}, {40, 59, 5500, 500, Y(24)},
    {60, 99, 11000, 1000, Y(30)}, {100, 149, 100000, 100000, Y(42)},
};
constexpr B kY22[] = {  // 反拳
    {0, 9, 200, 200}, {10, 19, 2400, 400}, {20, 39, 6600, 600, Y(25)},
    {40, 59, 21500, 1500, Y(33)}, {60, 99, 120000, 20000, Y(43)},
};
constexpr B kY23[] = {  // 弱体精通, 坚守
    {0, 9, 500, 500}, {10, 19, 6000, 1000}, {20, 39, 16500, 1500, Y(25)},
    {40, 59, 52500, 2500, Y(33)}, {60, 99, 120000, 20000, Y(43)},
};
constexpr B kY25[] = {  // 超越之力
    {0, 9, 2000, 2000},
};
constexpr B kY26[] = {  // 努力
    {0, 19, 1000, 1000}, {20, 39, 24000, 4000, Y(34)}, {40, 59, 200000, 200000, Y(42)},
};
constexpr B kY27[] = {  // 幸运
    {0, 9, 3000, 3000},
};

// ---- Ambition items with a level table: one price and condition per level.

constexpr B kY0[] = {  // 膨胀的野望 (max 44)
    Lv(0, 1),
    Lv(1, 5, {.round = 3}),
    // Levels 2..24 need BossMaxLv 30 + 20 x (L - 2).
    Lv(2, 10, Boss(30)),       Lv(3, 20, Boss(50)),       Lv(4, 30, Boss(70)),
    Lv(5, 50, Boss(90)),       Lv(6, 100, Boss(110)),     Lv(7, 200, Boss(130)),
    Lv(8, 500, Boss(150)),     Lv(9, 750, Boss(170)),     Lv(10, 1000, Boss(190)),
    Lv(11, 1500, Boss(210)),   Lv(12, 2000, Boss(230)),   Lv(13, 3000, Boss(250)),
    Lv(14, 4000, Boss(270)),   Lv(15, 5000, Boss(290)),   Lv(16, 7500, Boss(310)),
    Lv(17, 10000, Boss(330)),  Lv(18, 12500, Boss(350)),  Lv(19, 15000, Boss(370)),
    Lv(20, 17500, Boss(390)),  Lv(21, 20000, Boss(410)),  Lv(22, 22500, Boss(430)),
    Lv(23, 25000, Boss(450)),  Lv(24, 27500, Boss(470)),
    Lv(25, 30000, {.gameStage = 20}),
    // Level 26 needs BossMaxLvHard 50; levels 27..43 need 100 + 20 x (L - 27).
    Lv(26, 35000, Hard(50)),
    Lv(27, 40000, Hard(100)),    Lv(28, 50000, Hard(120)),    Lv(29, 60000, Hard(140)),
    Lv(30, 80000, Hard(160)),    Lv(31, 100000, Hard(180)),   Lv(32, 120000, Hard(200)),
    Lv(33, 150000, Hard(220)),   Lv(34, 175000, Hard(240)),   Lv(35, 200000, Hard(260)),
    Lv(36, 250000, Hard(280)),   Lv(37, 300000, Hard(300)),   Lv(38, 400000, Hard(320)),
    Lv(39, 500000, Hard(340)),   Lv(40, 750000, Hard(360)),   Lv(41, 1000000, Hard(380)),
    Lv(42, 1500000, Hard(400)),  Lv(43, 2000000, Hard(420)),
};
constexpr B kY10[] = {  // 自动化 (max 14)
    Lv(0, 5),                  Lv(1, 10),                 Lv(2, 20, Boss(50)),
    Lv(3, 50, Boss(80)),       Lv(4, 200, Boss(130)),     Lv(5, 1000, Boss(220)),
    Lv(6, 3000, Boss(280)),    Lv(7, 10000, Boss(330)),   Lv(8, 15000, Boss(380)),
    Lv(9, 20000, Boss(430)),   Lv(10, 30000, Boss(480)),  Lv(11, 100000, Hard(180)),
    Lv(12, 300000, Hard(280)), Lv(13, 1000000, Hard(380)),
};
constexpr B kY15[] = {  // 交涉 (max 14)
    Lv(0, 50),                  Lv(1, 100, Boss(80)),       Lv(2, 200, Boss(110)),
    Lv(3, 500, Boss(160)),      Lv(4, 1000, Boss(210)),     Lv(5, 2000, Boss(270)),
    Lv(6, 3000, Boss(320)),     Lv(7, 10000, Boss(370)),    Lv(8, 15000, Boss(420)),
    Lv(9, 20000, Boss(470)),    Lv(10, 30000, HardStage(120)), Lv(11, 100000, Hard(200)),
    Lv(12, 444444, Hard(300)),  Lv(13, 999999, Hard(400)),
};
// 神抽: level L from 1 to 10 needs summon L + 9 with a level, levels 11..13 summons 23..25.
constexpr PriceGate Draw(int32_t summon, int64_t boss = 0, int64_t hard = 0, int32_t stage = 0) {
    return {.bossMaxLv = boss, .bossMaxLvHard = hard, .gameStage = stage, .summon = summon};
}
constexpr B kY17[] = {  // 神抽 (max 14)
    Lv(0, 50),
    Lv(1, 100, Draw(10)),               Lv(2, 200, Draw(11, 120)),
    Lv(3, 500, Draw(12, 160)),          Lv(4, 1000, Draw(13, 200)),
    Lv(5, 2000, Draw(14, 260)),         Lv(6, 4000, Draw(15, 310)),
    Lv(7, 10000, Draw(16, 360)),        Lv(8, 15000, Draw(17, 410)),
    Lv(9, 20000, Draw(18, 460)),        Lv(10, 30000, Draw(19, 0, 110, 20)),
    Lv(11, 100000, Draw(23, 0, 190)),   Lv(12, 300000, Draw(24, 0, 290)),
    Lv(13, 500000, Draw(25, 0, 390)),
};
constexpr B kY21[] = {  // 宝藏II (max 3)
    Lv(0, 300), Lv(1, 3000, Boss(300)), Lv(2, 30000, Hard(110)),
};

constexpr std::array<std::span<const PriceBand>, kYabouItems> kYabou = {
    kY0,  kY1,  kY2,  kY3,  kY3,  kY3,  kY6,  kY7,  kY8,  kY9,
    kY10, kY11, kY12, kY13, kY14, kY15, kY16, kY17, kY18, kY19,
    kY20, kY21, kY22, kY23, kY23, kY25, kY26, kY27,
};

// ---- Road items (paid in Yabou).

constexpr B kR0[] = {  // 王道路线 (max 9): level L from 1 needs BossMaxLvHard 50 x L
    Lv(0, 10000),              Lv(1, 50000, Hard(50)),     Lv(2, 100000, Hard(100)),
    Lv(3, 300000, Hard(150)),  Lv(4, 500000, Hard(200)),   Lv(5, 1000000, Hard(250)),
    Lv(6, 3000000, Hard(300)), Lv(7, 5000000, Hard(350)),  Lv(8, 10000000, Hard(400)),
};
constexpr B kR1[] = {  // 等级膨胀III
    {0, 19, 2500, 2500}, {20, 49, 55000, 5000},
};
constexpr B kR2[] = {  // Exp膨胀II, ATK膨胀II, MHP膨胀II, 饼干风暴
    {0, 19, 2500, 2500}, {20, 49, 55000, 5000},
    {50, 79, 210000, 10000, Y(37)}, {80, 99, 520000, 20000, Y(37)},
};
constexpr B kR6[] = {  // 封印
    {0, 19, 10000, 10000}, {20, 39, 500000, 500000, Y(41)},
};
constexpr B kR7[] = {  // 连打的追击, 神医圣手
    {0, 9, 20000, 20000}, {10, 19, 1000000, 1000000, Y(41)},
};
constexpr B kR9[] = {  // 训练II, 熟练技能II
    {0, 19, 10000, 10000}, {20, 49, 200000, 200000, Y(44)},
};
constexpr B kR11[] = {  // 团队协作
    {0, 9, 100000, 100000}, {10, 29, 1000000, 1000000, Y(43)},
};
constexpr B kR12[] = {  // 根性, 穿光
    {0, 9, 100000, 100000}, {10, 19, 1200000, 200000},
};
constexpr B kR14[] = {  // 皇脉, 叠甲, 鸣狞, 号咆, 反叫
    {0, 9, 200000, 200000}, {10, 19, 2500000, 500000},
};

constexpr std::array<std::span<const PriceBand>, kRoadItems> kRoad = {
    kR0, kR1, kR2, kR2, kR2, kR2, kR6, kR7, kR7, kR9,
    kR9, kR11, kR12, kR12, kR14, kR14, kR14, kR14, kR14,
};

// ---- Leadership items (paid in Leader).

constexpr B kL0[] = {  // 战术指挥 (max 5)
    Lv(0, 100000), Lv(1, 1000000), {2, 4, 10000000, 0},
};
constexpr B kL1[] = {  // 战术规模
    {0, 99, 10000, 10000},
};
constexpr B kL2[] = {  // 均衡战术, 进攻战术, 防守战术, 强袭战术
    {0, 9, 1000, 1000}, {10, 29, 10000, 10000}, {30, 49, 220000, 20000}, {50, 99, 1100000, 100000},
};
constexpr B kL6[] = {  // 训练战术, 技巧战术, 迂回战术, 搜索战术
    {0, 9, 100000, 100000}, {10, 19, 2000000, 1000000}, {20, 29, 12000000, 2000000},
};
constexpr B kL10[] = {  // 中央突破 .. 见招拆招
    {0, 9, 100000, 100000}, {10, 49, 1200000, 200000},
};
constexpr B kL18[] = {  // 干扰战术; levels 10..19 authored (see the top of this file)
    {0, 9, 1000000, 1000000}, {10, 19, 11000000, 1000000},
};
constexpr B kL19[] = {  // 连协战术
    {0, 9, 2000000, 2000000},
};
constexpr B kL20[] = {  // 练级战术
    {0, 49, 1000000, 1000000},
};

constexpr std::array<std::span<const PriceBand>, kLeaderItems> kLeader = {
    kL0,  kL1,  kL2,  kL2,  kL2,  kL2,  kL6,  kL6,  kL6,  kL6,  kL10,
    kL10, kL10, kL10, kL10, kL10, kL10, kL10, kL18, kL19, kL20,
};

template <size_t N>
std::span<const PriceBand> At(const std::array<std::span<const PriceBand>, N>& items, int32_t ID) {
    if (ID < 0 || static_cast<size_t>(ID) >= N) return {};
    return items[static_cast<size_t>(ID)];
}

}  // namespace

std::span<const PriceBand> YabouBands(int32_t ID) { return At(kYabou, ID); }
std::span<const PriceBand> RoadBands(int32_t ID) { return At(kRoad, ID); }
std::span<const PriceBand> LeaderBands(int32_t ID) { return At(kLeader, ID); }

}  // namespace tq
