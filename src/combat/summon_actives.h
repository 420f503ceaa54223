#pragma once
#include <array>
#include <cstdint>

namespace tq {

// The fifteen summon actives: the summon that gives each, how long a timed one runs at the
// summon's level, and the boss picture of its cut-in.
struct SummonActive {
    int32_t summon;  // SummonLv index of the owning summon
    int32_t per;     // run time: min(per x level + base, cap) ticks; 0 for the instant actives
    int32_t base;
    int32_t cap;
    int32_t cutIn;   // BossImg entry of the cut-in picture
};

inline constexpr std::array<SummonActive, 15> kSummonActives = {{
    {1, 0, 0, 0, 37},       // 巨鸟冲击: one summon strike
    {3, 0, 0, 0, 63},       // 借猫手: a minute of offline Exp
    {4, 3, 30, 180, 38},    // 地狱之火
    {5, 5, 30, 180, 39},    // 钻石星辰
    {6, 3, 15, 120, 87},    // 水镜
    {7, 3, 15, 120, 40},    // 狂啸之岚
    {8, 3, 15, 120, 88},    // 重生之炎
    {9, 3, 30, 180, 41},    // 大地之盾
    {20, 3, 15, 120, 170},  // 裁决之雷
    {21, 3, 15, 120, 171},  // 斩铁剑
    {22, 3, 15, 120, 173},  // 百万火光
    {28, 5, 30, 180, 175},  // 杰克布芙拉
    {29, 5, 30, 180, 139},  // 黄金苹果
    {30, 3, 30, 120, 140},  // 死愿
    {31, 3, 30, 120, 142},  // 夜魔旋涡
}};

}  // namespace tq
