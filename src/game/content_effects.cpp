/*
 * Joins the effect rows of the summon, blue magic, skill, artifact and treasure tables through one
 * template instantiation and returns its static groups by reference.
 */
#include "game/content_effects.h"

#include "summons/blue_magic_table.h"
#include "summons/summon_table.h"
#include "treasure/treasure_catalogue.h"
#include "upgrades/artifact_catalogue.h"
#include "upgrades/skill_table.h"

namespace tq {

const stats::SumGroups& ContentEffects() {
    return stats::GroupedSums<kSummonEffects, kBlueMagicEffects, kSkillEffects, kArtifactEffects,
                              kTreasureEffects>::groups;
}

}  // namespace tq
