/*
 * Clamps the levels of a loaded record in place, so that later arithmetic on them stays within its
 * integer types. BringLevelsIntoRange walks the level fields and passes each value to Bound, which
 * changes and logs only those out of range.
 */
#include "persistence/level_bounds.h"

#include <string>

namespace tq {

namespace {

// Moves a value outside low..high to the nearer bound.
template <class Int>
void Bound(Int& value, int64_t low, int64_t high, const std::string& what, const RepairLog& log) {
    // Both limits must fit Int, or the cast below would change them.
    if (value >= low && value <= high) return;
    const auto bounded = static_cast<Int>(value < low ? low : high);
    // Logged before the assignment, while the old value is still there: 2500000 is reported as
    // becoming 1000000. The log is called without a test for empty, so callers must supply one.
    log("存档数值越界，已修正: " + what + " " + std::to_string(value) + " → " + std::to_string(bounded));
    value = bounded;
}

// A template because HeroLv holds 64-bit values and the arrays in the table 32-bit ones.
template <class Int>
void BoundEach(std::vector<Int>& values, const char* key, const RepairLog& log) {
    for (size_t i = 0; i < values.size(); ++i)
        Bound(values[i], 0, kMaxLoadedLevel, std::string(key) + "[" + std::to_string(i) + "]", log);
}

}  // namespace

void BringLevelsIntoRange(GameData& d, const RepairLog& log) {
    // Pointers, so that repairs reach the record itself. A new 32-bit level array needs a row here
    // to be bounded.
    const std::pair<const char*, Int32Array*> levelArrays[] = {
        {"SkillLv0", &d.SkillLv0},       {"SkillLv1", &d.SkillLv1},
        {"SkillLv2", &d.SkillLv2},       {"YabouLv", &d.YabouLv},
        {"RoadLv", &d.RoadLv},           {"LeaderLv", &d.LeaderLv},
        {"ArtifactsLv", &d.ArtifactsLv}, {"SummonLv", &d.SummonLv},
        {"BlueMagicLv", &d.BlueMagicLv}, {"UrsaMajorLv", &d.UrsaMajorLv},
        {"ZodiacLv", &d.ZodiacLv},       {"PtolemyLv", &d.PtolemyLv},
    };
    for (const auto& [key, values] : levelArrays) BoundEach(*values, key, log);
    BoundEach(d.HeroLv, "HeroLv", log);
    for (size_t r = 0; r < d.HeroSkill.size(); ++r)
        for (size_t c = 0; c < d.HeroSkill[r].size(); ++c)
            Bound(d.HeroSkill[r][c], 0, kMaxLoadedLevel,
                  "HeroSkill[" + std::to_string(r) + "," + std::to_string(c) + "]", log);
    // A treasure's owned count is its level.
    for (auto& [id, count] : d.TreasureList)
        Bound(count, 0, kMaxLoadedLevel, "TreasureList[" + std::to_string(id) + "]", log);

    // Each boss level is bounded on its own, without comparing one with another.
    Bound(d.BossLv, 1, kMaxLoadedBossLevel, "BossLv", log);
    Bound(d.BossMaxLv, 1, kMaxLoadedBossLevel, "BossMaxLv", log);
    Bound(d.BossStartLv, 1, kMaxLoadedBossLevel, "BossStartLv", log);
    Bound(d.BossMaxLvHard, 0, kMaxLoadedBossLevel, "BossMaxLvHard", log);
}

}  // namespace tq
