#include "game/content_effects.h"

#include <array>

#include "summons/blue_magic_table.h"
#include "summons/summon_table.h"
#include "treasure/treasure_catalogue.h"
#include "upgrades/artifact_catalogue.h"
#include "upgrades/skill_table.h"

namespace tq {

stats::EffectTables ContentEffects() {
    static constexpr std::array<std::span<const stats::SumRow>, 5> kTables = {
        kSummonEffects, kBlueMagicEffects, kSkillEffects, kArtifactEffects, kTreasureEffects};
    return kTables;
}

}  // namespace tq
