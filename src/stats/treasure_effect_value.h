#pragma once
#include <cstdint>

#include "core/game_data.h"

namespace tq {

// Owned count (level) of treasure ID in the current run: TreasureList[ID], 0 when absent. The
// same rule as the treasure manager's ItemLv; the stat computation reads the record directly.
int32_t TreasureLv(const GameData& d, int32_t ID);

// 宝物效果值: the per-level effect value of base treasure ID (1..8) on the current difficulty,
// decided by the highest owned tier of the treasure's upgrade chain; 0 for any other ID, for
// ids 1, 2, 3 and 7 on Hard, and for a Hard value other than 0 and 1. A pure function of the
// record, kept here beside its first readers (the hero statistics) until the treasure
// subsystem that owns it exists.
double 宝物效果值(const GameData& d, int32_t ID);

}  // namespace tq
