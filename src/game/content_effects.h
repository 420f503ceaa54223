#pragma once
#include "stats/party_sums.h"

namespace tq {

// Every content table's effect rows, as the scene hands them to the statistics.
stats::EffectTables ContentEffects();

}  // namespace tq
