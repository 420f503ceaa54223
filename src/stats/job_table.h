#pragma once
#include <cstdint>
#include <span>

namespace tq::stats {

// One of the 40 jobs (a hero id is its job id). Heroes 9..24 change race ATK and MHP once the
// star weapon `starWeapon` reaches `starLevel`; -1 means the job has no such change.
struct JobEntry {
    const char* name;
    int32_t atk, atkStar;
    int32_t mhp, mhpStar;
    int32_t starWeapon;
    int32_t starLevel;
    int32_t revive;
    int32_t position;  // 1 front, 2 middle, 3 back, 4 front or middle, 5 middle or back
    int32_t magic;     // 1 magic, 0 physical
    int32_t heavy;     // 1 heavy armour, 0 light
    int32_t baseJob;
    const char* trait;        // "" for none
    const char* description;  // the job's own line of its description
};

// Entries 1..40; entry 0 is unused.
std::span<const JobEntry> JobTable();

}  // namespace tq::stats
