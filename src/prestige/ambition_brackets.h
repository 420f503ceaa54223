#pragma once
// The Ambition formula's brackets: by the current boss level, the Ambition of level x is
// slope * x + offset (x being a level plus the zodiac bonus).
#include <array>
#include <cstdint>
#include <limits>

namespace tq {

struct AmbitionBracket {
    int64_t upTo;  // the bracket holds boss levels up to this one (after the previous bracket)
    int64_t slope;
    int64_t offset;
};

inline constexpr int64_t kNoLimit = std::numeric_limits<int64_t>::max();

// Normal: nothing before 15 and from 1000 on.
inline constexpr std::array<AmbitionBracket, 15> kNormalAmbition = {{
    {14, 0, 0},        {20, 1, -5},       {30, 2, -25},      {40, 3, -55},     {70, 4, -95},
    {100, 5, -165},    {150, 6, -265},    {200, 8, -565},    {250, 10, -965},  {300, 12, -1465},
    {350, 14, -2065},  {400, 17, -3115},  {450, 20, -4315},  {999, 23, -5665}, {kNoLimit, 0, 0},
}};

// Hard: nothing up to 30.
inline constexpr std::array<AmbitionBracket, 7> kHardAmbition = {{
    {30, 0, 0},      {50, 40, 0},       {100, 50, -500},      {150, 65, -2000},
    {250, 80, -4250}, {350, 100, -9200}, {kNoLimit, 125, -17950},
}};

}  // namespace tq
