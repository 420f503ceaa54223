#pragma once
#include <cstdint>

#include "combat/boss_tuple.h"

namespace tq {

// The statistics of boss level ID on difficulty `hard` (0 Normal, 1 Hard) during run `round`.
// A pure function: the boss ladder of both difficulties, the unbeatable placeholder past each
// ladder's end and from level 20 of the first run, and a weak default for any other difficulty
// or a level below 1.
BossTuple BossAbilities(int64_t ID, int32_t hard, int32_t round);

}  // namespace tq
