#include "stats/treasure_effect_value.h"

#include <array>

namespace tq {

namespace {

using Chain = std::array<int32_t, 9>;

// The four upgrade chains, lowest tier first.
constexpr Chain kPointers = {1001, 1004, 1007, 1010, 1025, 1032, 1036, 1048, 1052};
constexpr Chain kGravel = {1002, 1005, 1008, 1011, 1026, 1033, 1037, 1049, 1053};
constexpr Chain kFood = {1003, 1006, 1009, 1012, 1027, 1034, 1038, 1050, 1054};
constexpr Chain kReading = {1013, 1014, 1015, 1016, 1028, 1035, 1039, 1051, 1055};

// Value with no tier owned, then tiers 1..9. Fractional tier values are single-precision
// constants widened to double (0.15 is 0.15000000596046448), as the game has always used them;
// the "none" values 0.1, 0.03 and 0.05 are double constants.
using Values = std::array<double, 10>;
constexpr double F(float v) { return static_cast<double>(v); }

struct BaseTreasure {
    const Chain* chain;
    Values normal;
    Values hard;  // all zero: no value on Hard
    int32_t artifact;  // artifact that raises the Normal value by its level, or -1
};

constexpr Values kNoValue{};

constexpr BaseTreasure kBase[9] = {
    {nullptr, kNoValue, kNoValue, -1},
    // 1 "指针"
    {&kPointers, {5, 7, 10, 15, 20, 30, 40, 50, 75, 100}, kNoValue, 35},
    // 2 "砾石"
    {&kGravel, {1, 2, 4, 7, 10, 12, 14, 17, 20, 25}, kNoValue, 36},
    // 3 "补给"
    {&kFood, {1, 2, 4, 7, 10, 15, 20, 25, 30, 40}, kNoValue, 37},
    // 4 "鼠标"
    {&kPointers,
     {0.1, F(0.15f), F(0.2f), 0.25, F(0.3f), F(0.35f), F(0.4f), F(0.45f), 0.5, F(0.6f)},
     {0.1, F(0.2f), F(0.3f), F(0.4f), 0.5, F(0.6f), F(0.7f), F(0.8f), F(0.9f), 1},
     -1},
    // 5 "刀刃"
    {&kGravel, {10, 15, 20, 25, 30, 35, 40, 45, 50, 60}, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50},
     -1},
    // 6 "医疗箱"
    {&kFood, {10, 15, 20, 25, 30, 40, 50, 60, 80, 100}, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50},
     -1},
    // 7 "轻小说"
    {&kReading, {1, 3, 5, 10, 20, 30, 40, 50, 75, 100}, kNoValue, 38},
    // 8 "漫画"
    {&kReading,
     {0.03, F(0.05f), F(0.075f), F(0.1f), 0.125, F(0.15f), F(0.175f), F(0.2f), 0.25, F(0.3f)},
     {0.05, F(0.1f), F(0.15f), F(0.2f), F(0.25f), F(0.3f), F(0.35f), F(0.4f), F(0.45f), 0.5},
     -1},
};

// 0 when no tier of the chain is owned, else the highest owned tier (1..9).
int HighestTier(const GameData& d, const Chain& chain) {
    for (int t = 9; t >= 1; --t)
        if (TreasureLv(d, chain[static_cast<size_t>(t - 1)]) > 0) return t;
    return 0;
}

}  // namespace

int32_t TreasureLv(const GameData& d, int32_t ID) {
    const auto it = d.TreasureList.find(ID);
    return it == d.TreasureList.end() ? 0 : it->second;
}

double 宝物效果值(const GameData& d, int32_t ID) {
    if (ID < 1 || ID > 8 || (d.Hard != 0 && d.Hard != 1)) return 0;
    const BaseTreasure& b = kBase[ID];
    const int tier = HighestTier(d, *b.chain);
    if (d.Hard == 1) return b.hard[static_cast<size_t>(tier)];
    double value = b.normal[static_cast<size_t>(tier)];
    if (b.artifact >= 0 && static_cast<size_t>(b.artifact) < d.ArtifactsLv.size()) {
        const int32_t lv = d.ArtifactsLv[static_cast<size_t>(b.artifact)];
        if (lv >= 1) value += lv;
    }
    return value;
}

}  // namespace tq
