#pragma once
#include <span>

#include "stats/stat_terms.h"

namespace tq::stats {

// Slots of the two sums the enemy reduction rows add to.
inline constexpr uint8_t kReduceAtk = 0;
inline constexpr uint8_t kReduceDef = 1;

const TermTable& EnemyReductionTerms();

}  // namespace tq::stats
