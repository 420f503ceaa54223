/*
 * Assembles the full set of statistics for a Hard boss from per-level tables and level bands.
 * Level reads the tables and derives DEF from MHP, while Placeholder fills in fixed values. Both
 * finish in ApplyCommonRules, which sets the critical defences and hit from the level alone.
 */
#include "combat/hard_boss_rules.h"

#include <limits>

#include "combat/boss_bands.h"
#include "combat/boss_content.h"

namespace tq::hard_boss {
namespace {

constexpr int32_t kEnd = std::numeric_limits<int32_t>::max();

// These hold past the last level too, for the placeholder, however far (NearestBandValue).
constexpr ValueBand<CriticalValues> kCritical[] = {
    {1, 50, {7, 400}},     {51, 100, {9, 600}},    {101, 150, {10, 700}},  {151, 200, {11, 800}},
    {201, 250, {12, 900}}, {251, 300, {13, 1000}}, {301, 400, {14, 1100}}, {401, kEnd, {15, 1200}},
};
constexpr ValueBand<float> kHit[] = {
    {1, 100, 1.3f}, {101, 200, 1.4f}, {201, 300, 1.5f}, {301, kEnd, 1.6f}};
// Stops at 450, unlike the open-ended bands above, because Placeholder sets its own Fear.
constexpr ValueBand<int32_t> kFear[] = {{1, 100, 1}, {101, 400, 2}, {401, 450, 3}};

// Defence is a millionth of the boss's MHP.
constexpr double kDEFPerMHP = 1000000;

void ApplyCommonRules(int64_t level, BossTuple& t) {
    CriticalValues c = NearestBandValue<CriticalValues>(kCritical, level);
    // Adjusts the band's own pair, so it must follow the lookup: level 56 starts from {9, 600}.
    if (level % 10 == 6) c = SixthLevelCritical(c);
    t.CriticalDEF = c.CriticalDEF;
    t.CriticalDMGDown = c.CriticalDMGDown;
    t.Hit = NearestBandValue<float>(kHit, level);
}

}  // namespace

BossTuple Level(int64_t level) {
    // Levels count from 1 and the tables from 0; the index is not checked here, so the level must
    // lie within the tables.
    const auto i = static_cast<size_t>(level - 1);
    BossTuple t;
    t.Speed = Speed[i];
    t.MHP = MHP[i];
    t.ATK = kHardBossAuthored[i].ATK;
    t.Death = Death[i];
    t.AtkMode = AtkMode[i];
    t.Range = Range[i];
    t.IMG = kHardBossAuthored[i].IMG;
    // Needs MHP to be filled in first; an MHP of 5e12 gives a DEF of 5e6.
    t.DEF = t.MHP / kDEFPerMHP;
    t.Fear = NearestBandValue<int32_t>(kFear, level);
    ApplyCommonRules(level, t);
    return t;
}

BossTuple Placeholder(int64_t level) {
    BossTuple t;
    t.IMG = 0;
    t.ATK = 4e15;
    t.MHP = 1e60;
    t.DEF = 1e15;
    t.Range = 5;
    t.Speed = 3;
    t.Death = 8;
    t.Fear = 7;
    t.AtkMode = 0;
    ApplyCommonRules(level, t);
    return t;
}

}  // namespace tq::hard_boss
