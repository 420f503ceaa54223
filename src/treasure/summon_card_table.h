#pragma once
// The summon card of each level of Ambition item 神抽 (YabouLv[17]): its draw weight W and the
// summon (SummonLv index) it unlocks. A level that is not listed offers no card.
#include <array>
#include <cstdint>

namespace tq {

struct SummonCardRow {
    int32_t level;   // YabouLv[17]
    int32_t weight;  // W: the chance is T in W until W picks passed since the last card
    int32_t summon;
    bool needsHard;
};

inline constexpr std::array<SummonCardRow, 14> kSummonCards = {{
    {1, 100, 10, false},  {2, 200, 11, false},  {3, 300, 12, false},  {4, 400, 13, false},
    {5, 500, 14, false},  {6, 750, 15, false},  {7, 1000, 16, false}, {8, 1250, 17, false},
    {9, 1500, 18, false}, {10, 2000, 19, false}, {11, 500, 23, true}, {12, 750, 24, true},
    {13, 1000, 25, true}, {14, 1500, 26, true},
}};

}  // namespace tq
