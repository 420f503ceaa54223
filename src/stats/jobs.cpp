/*
 * Answers questions about a job from the fixed job table and, where levels matter, from the
 * player's record. Each table lookup goes through one range check, so an id outside 1..40 yields a
 * fallback instead of a bad read. Level reads likewise count a missing array entry as 0.
 */
#include "stats/jobs.h"

#include "stats/job_table.h"

namespace tq {

namespace {

const stats::JobEntry* Job(int32_t ID) {
    if (ID < 1 || ID > 40) return nullptr;
    return &stats::JobTable()[static_cast<size_t>(ID)];
}

int32_t At(const Int32Array& a, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)] : 0;
}

}  // namespace

RaceTuple 种族值(const GameData& d, int32_t ID) {
    const stats::JobEntry* j = Job(ID);
    // The base job is the id itself here, which lies outside 1..8, so 成长率 adds no base-job part
    // for it.
    if (!j) return RaceTuple{0, 1, 10, 1, 0, 0, ID};
    // The sign test is needed: At returns 0 for index -1, which would pass if starLevel were 0 or
    // less.
    const bool star = j->starWeapon >= 0 && At(d.UrsaMajorLv, j->starWeapon) >= j->starLevel;
    return RaceTuple{star ? j->atkStar : j->atk, star ? j->mhpStar : j->mhp, j->revive,
                     j->position, j->magic, j->heavy, j->baseJob};
}

std::string HeroJob(int32_t ID) {
    const stats::JobEntry* j = Job(ID);
    return j ? j->name : "未定义";
}

std::string HeroCharacteristic(int32_t ID) {
    const stats::JobEntry* j = Job(ID);
    if (!j || j->trait[0] == '\0') return "";
    return std::string(j->trait) + " ";
}

std::string JobInfText(int32_t ID) {
    const stats::JobEntry* j = Job(ID);
    if (!j) return "未定义";
    if (ID <= 8) return j->description;
    const std::string base = HeroJob(j->baseJob);
    std::string text = "基础职业：" + base;
    // Jobs 33..40 do not repeat that they share the base job's skill bonuses.
    text += ID <= 32 ? "（这个职业同时也适用" + base + "的技能加成）\n" : "\n";
    if (j->trait[0] != '\0') text += std::string("职业特性：") + j->trait + "\n";
    return text + j->description;
}

double 成长率(const GameData& d, int32_t HeroID, int32_t BaseJob, int32_t Type) {
    double r = 0;
    if (BaseJob >= 1 && BaseJob <= 8) {
        // The three arrays count base jobs from 0 and the artifacts start at 97: base job 3 reads
        // index 2 and artifact 99.
        const int32_t i = BaseJob - 1;
        r = (At(d.UrsaMajorLv, i) >= 7 ? 0.1 : 0) + (At(d.ZodiacLv, i) >= 5 ? 0.2 : 0) +
            (At(d.PtolemyLv, i) >= 5 ? 0.3 : 0) + 0.02 * At(d.ArtifactsLv, 96 + BaseJob);
    }
    if (Type != 1 && Type != 2) return r;
    int32_t v = 0;
    if (HeroID >= 0 && static_cast<size_t>(HeroID) < d.HeroSkill.size())
        v = At(d.HeroSkill[static_cast<size_t>(HeroID)], Type);
    // Levels above 100 count double, and both branches meet at 5: level 100 adds 5, level 120 adds
    // 5 + 2 = 7.
    return v <= 100 ? r + 0.05 * v : r + 5 + 0.1 * (v - 100);
}

}  // namespace tq
