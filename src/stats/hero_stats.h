#pragma once
#include <cstdint>

namespace tq {

// What the hero stat computation writes into the fighter of a battle area, and what the job panel
// reads back: the hero's identity, its figures and its HP. The battle's own record of the fighter
// (Hero, combat/battle_records.h) extends it with the battle's state; the battle stands above the
// statistics, so they reach its fighters through this part alone.
struct HeroStats {
    int32_t ID = 0;
    int32_t BaseJob = 0;
    int32_t Position = 0;
    int32_t Maho = 0;
    int32_t Heavy = 0;
    int32_t Relive = 3;
    int32_t Critical = 0;
    int32_t Evasion = 0;
    int32_t High = 0;  // turns survived (the battle counts them; the job panel shows them)
    int64_t CriticalDMG = 100;
    int32_t Healed = 0;
    int32_t AddAt = 0;
    int32_t AddAt3 = 0;
    int32_t CounterX = 0;
    double HP = 10;
    double MHP = 10;
    double ATK = 1;
    double DEF = 0;
    double HighMax = 0;
    double ATKBuffSK = 100;
    double MHPBuffSK = 100;
    double ATKBuffY = 100;
    double MHPBuffY = 100;
    double ATKBuffRD = 100;
    double MHPBuffRD = 100;
    int32_t 不消耗幻影率 = 0;
};

}  // namespace tq
