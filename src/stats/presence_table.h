#pragma once
#include <cstdint>

#include "stats/stat_terms.h"

namespace tq::stats {

// The pf:: presence bits a hero of this id sets (its job and trait), 0 for ids without any.
uint32_t HeroPresenceFlags(int32_t heroId);
// The pf:: bit of a base job: 1 战士系, 2 盗贼系, 4 枪兵系; 0 for the others.
uint32_t BaseJobPresenceFlags(int32_t baseJob);

}  // namespace tq::stats
