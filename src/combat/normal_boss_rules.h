#pragma once
#include <cstdint>

#include "combat/boss_tuple.h"

namespace tq::normal_boss {

inline constexpr int64_t kLevels = 500;

// The rule-given statistics of Normal level `level` (1..500): every element but ATK and IMG,
// which are authored per level (kNormalBossAuthored).
const BossTuple& Rules(int64_t level);

// The boss past the last Normal level: it cannot be beaten.
BossTuple Placeholder(int64_t level);

}  // namespace tq::normal_boss
