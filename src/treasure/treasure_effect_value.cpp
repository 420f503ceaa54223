// 宝物效果值: the per-level value of the eight base treasures, raised by the highest owned tier
// of their upgrade chain.
#include <array>

#include "treasure/treasure.h"
#include "treasure/treasure_iteration_config.h"

namespace tq {

namespace {

using Chain = TreasureIterationConfig::Chain9;

// Value with no tier owned, then tiers 1..9. Fractional tier values are single-precision
// constants widened to double (0.15 is 0.15000000596046448), as the game has always used them;
// the "none" values 0.1, 0.03 and 0.05 are double constants.
using Values = std::array<double, 10>;
constexpr double F(float v) { return static_cast<double>(v); }

struct BaseTreasure {
    const Chain* chain;
    Values normal;
    Values hard;       // all zero: no value on Hard
    int32_t artifact;  // artifact that raises the Normal value by its level, or -1
};

constexpr Values kNoValue{};

constexpr BaseTreasure kBase[9] = {
    {nullptr, kNoValue, kNoValue, -1},
    // 1 "指针"
    {&TreasureIterationConfig::kPointers, {5, 7, 10, 15, 20, 30, 40, 50, 75, 100}, kNoValue, 35},
    // 2 "砾石"
    {&TreasureIterationConfig::kGravel, {1, 2, 4, 7, 10, 12, 14, 17, 20, 25}, kNoValue, 36},
    // 3 "补给"
    {&TreasureIterationConfig::kFood, {1, 2, 4, 7, 10, 15, 20, 25, 30, 40}, kNoValue, 37},
    // 4 "鼠标"
    {&TreasureIterationConfig::kPointers,
     {0.1, F(0.15f), F(0.2f), 0.25, F(0.3f), F(0.35f), F(0.4f), F(0.45f), 0.5, F(0.6f)},
     {0.1, F(0.2f), F(0.3f), F(0.4f), 0.5, F(0.6f), F(0.7f), F(0.8f), F(0.9f), 1},
     -1},
    // 5 "刀刃"
    {&TreasureIterationConfig::kGravel,
     {10, 15, 20, 25, 30, 35, 40, 45, 50, 60},
     {5, 10, 15, 20, 25, 30, 35, 40, 45, 50},
     -1},
    // 6 "医疗箱"
    {&TreasureIterationConfig::kFood,
     {10, 15, 20, 25, 30, 40, 50, 60, 80, 100},
     {5, 10, 15, 20, 25, 30, 35, 40, 45, 50},
     -1},
    // 7 "轻小说"
    {&TreasureIterationConfig::kReading, {1, 3, 5, 10, 20, 30, 40, 50, 75, 100}, kNoValue, 38},
    // 8 "漫画"
    {&TreasureIterationConfig::kReading,
     {0.03, F(0.05f), F(0.075f), F(0.1f), 0.125, F(0.15f), F(0.175f), F(0.2f), 0.25, F(0.3f)},
     {0.05, F(0.1f), F(0.15f), F(0.2f), F(0.25f), F(0.3f), F(0.35f), F(0.4f), F(0.45f), 0.5},
     -1},
};

}  // namespace

double Treasure::宝物效果值(int32_t ID) const {
    const GameData& d = gameData;
    if (ID < 1 || ID > 8 || (d.Hard != 0 && d.Hard != 1)) return 0;
    const BaseTreasure& b = kBase[ID];
    // The highest owned tier decides, tested from the top down; 0 with none owned.
    size_t tier = 0;
    for (size_t t = b.chain->size(); t >= 1 && tier == 0; --t)
        if (ItemLv((*b.chain)[t - 1]) > 0) tier = t;
    if (d.Hard == 1) return b.hard[tier];
    double value = b.normal[tier];
    if (b.artifact >= 0 && static_cast<size_t>(b.artifact) < d.ArtifactsLv.size()) {
        const int32_t lv = d.ArtifactsLv[static_cast<size_t>(b.artifact)];
        if (lv >= 1) value += lv;
    }
    return value;
}

}  // namespace tq
