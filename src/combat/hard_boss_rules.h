#pragma once
#include <cstdint>

#include "combat/boss_tuple.h"

namespace tq::hard_boss {

// Hard level `level` (1..450): the seven tables at level - 1, DEF from MHP, and the rules that
// hold on every Hard level.
BossTuple Level(int64_t level);

// The boss past the last Hard level: it cannot be beaten.
BossTuple Placeholder(int64_t level);

}  // namespace tq::hard_boss
