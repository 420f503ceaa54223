#pragma once
#include "stats/party_sums.h"

namespace tq {

// Every content table's effect rows grouped by sum, as the scene hands them to the statistics.
const stats::SumGroups& ContentEffects();

}  // namespace tq
