/*
 * Lists skills by the level a Hard run starts them at; Hard难度初始化 walks the groups and writes each
 * level into the game data.
 */
#include "prestige/hard_preset.h"

namespace tq {

namespace {

constexpr int16_t kLevel1[] = {56, 60, 63, 68, 72, 78, 84, 89, 107};
constexpr int16_t kLevel10[] = {0, 1, 2, 3, 4, 6, 26, 31, 36, 54, 55, 74, 79, 88, 91, 109, 121, 122};
constexpr int16_t kLevel20[] = {7, 49, 53, 59, 66};
// Skills 18, 24, 33, 39, 46 and 50 are in no group: 全角色初始化, called just before, sets them to 1.
constexpr int16_t kLevel100[] = {
    5,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  19,  20,  21,  22,  23,  25,  27,
    28,  29,  30,  32,  34,  35,  37,  38,  40,  41,  42,  43,  44,  45,  47,  48,  51,  52,
    57,  58,  61,  62,  64,  65,  67,  69,  70,  71,  73,  75,  76,  77,  80,  81,  82,  83,
    85,  86,  87,  90,  92,  93,  94,  95,  96,  97,  98,  99,  100, 101, 102, 103, 104, 105,
    106, 108, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120,
};

}  // namespace

const std::array<HardPresetGroup, 4> kHardPreset = {{
    {1, kLevel1},
    {10, kLevel10},
    {20, kLevel20},
    {100, kLevel100},
}};

}  // namespace tq
