#pragma once
#include <cstdint>
#include <string>

#include "core/game_data.h"

namespace tq {

// The race tuple of a job, in the order the game lists it.
struct RaceTuple {
    int32_t raceATK = 0;
    int32_t raceMHP = 1;
    int32_t revive = 10;    // ticks a knocked-out hero needs to come back
    int32_t position = 1;   // 1 front, 2 middle, 3 back, 4 front or middle, 5 middle or back
    int32_t magic = 0;      // 1 magic, 0 physical
    int32_t heavy = 0;      // 1 heavy armour, 0 light
    int32_t baseJob = 0;    // 1..8 for the 40 jobs; the id itself for any other id
    bool operator==(const RaceTuple&) const = default;
};

// Race values of job ID; heroes 9..24 read their star weapon's level from d.
RaceTuple 种族值(const GameData& d, int32_t ID);
// The job name; "未定义" outside 1..40.
std::string HeroJob(int32_t ID);
// The trait name followed by one space ("干扰 "), or "" for a job without a trait.
std::string HeroCharacteristic(int32_t ID);
// The full job description shown by the job information popup; "未定义" outside 1..40.
std::string JobInfText(int32_t ID);
// Growth rate of hero HeroID: Type 1 ATK, 2 MHP; any other type gives the base-job part alone.
double 成长率(const GameData& d, int32_t HeroID, int32_t BaseJob, int32_t Type);

}  // namespace tq
