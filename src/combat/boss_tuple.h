#pragma once
#include <cstdint>

namespace tq {

// The statistics of one boss level, as HeroData::Boss能力 answers them; NewBoss and
// 刷新Boss能力 copy them into the Boss record.
struct BossTuple {
    int32_t IMG = 0;  // picture index in BossImg; 0 marks the unbeatable placeholder
    double ATK = 0;
    double MHP = 300;
    double DEF = 0;
    int32_t CriticalDEF = 0;      // taken off the heroes' critical chance
    int32_t CriticalDMGDown = 0;  // taken off the heroes' critical bonus
    int32_t Range = 1;            // targets per attack
    float Speed = 3;              // ticks between attacks
    int32_t Death = 0;            // instant-death chance, percent
    int32_t Fear = 0;             // fear chance, percent
    float Hit = 1;                // base hit factor
    int32_t AtkMode = 0;          // 1: targets drawn regardless of row

    bool operator==(const BossTuple&) const = default;
};

}  // namespace tq
