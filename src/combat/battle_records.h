#pragma once
#include <cstdint>

namespace tq {

class War;

// The fighter in one battle area. Statistics are written by the hero stat computation whenever
// the hero is recomputed; the combat state by the battle.
struct Hero {
    int32_t Area = 0;
    int32_t ID = 0;
    int32_t BaseJob = 0;
    int32_t Position = 0;
    int32_t Maho = 0;
    int32_t Heavy = 0;
    int32_t Relive = 3;
    int32_t reliveCount = 0;
    int32_t Critical = 0;
    int32_t Evasion = 0;
    int32_t High = 0;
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
    int32_t CounterBuff = 0;
    int32_t Heat = 0;
    int32_t Illusion = 0;
    bool IsHit = false;
    bool isReviving = false;
    bool IsKnockback = false;
    int32_t 不消耗幻影率 = 0;

    // How many shakes and returns have begun: a routine waiting through a hesitation compares it
    // to tell whether one began meanwhile, without watching every frame.
    uint32_t interruptions = 0;

    // The battle this fighter stands in; set when the scene starts.
    War* war = nullptr;

    // Presentation with gameplay couplings (hero_motion.cpp). Shake sets IsHit for its duration
    // (halved under the time buff) and stops a dash in progress; Knockback flies a fallen hero
    // off to the knock-back point; HeroRelive walks it back in and stands it up again.
    void Shake(float amplitude, double duration);
    void Knockback();
    void HeroRelive();
};

// The current boss. Its remaining HP lives in GameData::BossHP so that it is saved.
struct Boss {
    int64_t Lv = 1;
    int32_t Range = 1;
    int32_t AtkMode = 0;
    int32_t IMG = 1;
    int32_t CriticalDEF = 0;
    int32_t CriticalDMGDown = 0;
    int32_t UseTurn = 0;
    int32_t Death = 0;
    int32_t Fear = 0;
    float Speed = 0;
    float Hit = 1;
    double MHP = 100;
    double ATK = 3;
    double DEF = 0;

    // The battle this boss stands in; set when the scene starts.
    War* war = nullptr;

    // The end of a beaten boss (boss_motion.cpp): Shake plays the death shake and brings the next
    // boss when it ends; Knockback flies a copy off while the next boss comes at once.
    void Shake(float amplitude, double duration);
    void Knockback();
};

}  // namespace tq
