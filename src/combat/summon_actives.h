#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tq {

// The fifteen summon actives: the summon that gives each, its name, its Aether price by
// difficulty, how long a timed one runs at the summon's level, and the boss picture of its
// cut-in.
struct SummonActive {
    int32_t summon;  // SummonLv index of the owning summon
    std::string_view name;
    int32_t aetherNormal;  // Aether price while Hard is 0
    int32_t aetherHard;    // and while Hard is 1
    int32_t per;     // run time: min(per x level + base, cap) ticks; 0 for the instant actives
    int32_t base;
    int32_t cap;
    int32_t cutIn;   // BossImg entry of the cut-in picture
};

inline constexpr int32_t kSummonActiveCount = 15;
// Actives from this id on run for a number of ticks; the ones below act at once.
inline constexpr int32_t kFirstTimedSummonActive = 2;

inline constexpr std::array<SummonActive, kSummonActiveCount> kSummonActives = {{
    {1, "巨鸟冲击", 100, 100, 0, 0, 0, 37},        // one summon strike
    {3, "借猫手", 100, 100, 0, 0, 0, 63},          // a minute of offline Exp
    {4, "地狱之火", 150, 300, 3, 30, 180, 38},
    {5, "钻石星辰", 150, 300, 5, 30, 180, 39},
    {6, "水镜", 150, 300, 3, 15, 120, 87},
    {7, "狂啸之岚", 150, 300, 3, 15, 120, 40},
    {8, "重生之炎", 150, 300, 3, 15, 120, 88},
    {9, "大地之盾", 150, 300, 3, 30, 180, 41},
    {20, "裁决之雷", 150, 300, 3, 15, 120, 170},
    {21, "斩铁剑", 150, 300, 3, 15, 120, 171},
    {22, "百万火光", 200, 400, 3, 15, 120, 173},
    {28, "杰克布芙拉", 300, 300, 5, 30, 180, 175},
    {29, "黄金苹果", 300, 300, 5, 30, 180, 139},
    {30, "死愿", 300, 300, 3, 30, 120, 140},
    {31, "夜魔旋涡", 300, 300, 3, 30, 120, 142},
}};

// The Aether price of summon active ActID on difficulty `hard` (GameData::Hard); 0 for an unknown
// id or a difficulty other than 0 and 1. Summon::SummonAetherCost reads it, and so does the
// battle when an active is fired.
constexpr int32_t SummonActiveAetherCost(int32_t ActID, int32_t hard) {
    if (ActID < 0 || ActID >= kSummonActiveCount) return 0;
    const SummonActive& a = kSummonActives[static_cast<size_t>(ActID)];
    switch (hard) {
        case 0: return a.aetherNormal;
        case 1: return a.aetherHard;
        default: return 0;
    }
}

// The ticks a timed active adds to its counter at the owning summon's level.
constexpr int32_t SummonActiveRunTicks(const SummonActive& a, int32_t level) {
    const int32_t t = a.per * level + a.base;
    return t < a.cap ? t : a.cap;
}

}  // namespace tq
