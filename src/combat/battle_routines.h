#pragma once
// The three routines of the battle: each runs over several frames and is owned by the node it
// moves (the hero's battle area, the boss), so that destroying the node ends it.
#include <cstdint>

#include "engine/routine.h"

namespace tq {

class War;

// A hero's attack after its action: hesitation, dash, projectile, then the main strike.
engine::Routine HeroAtkRoutine(War& war, int32_t ID, int32_t AddAtTimes);
// A healer's action: every heal lands at once, then the healer dashes as a gesture.
engine::Routine HeroHealRoutine(War& war, int32_t AreaID, int32_t firstTarget, int32_t addTimes);
// The boss's attack: a lunge, its effect, the hits on its targets.
engine::Routine BossAttackRoutine(War& war);

}  // namespace tq
