#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/game_data.h"

namespace tq {

class TreasureManager;

// What an unlock condition reads: the live record and the owned counts.
struct UnlockContext {
    const GameData& d;
    const TreasureManager& m;
    int32_t TR() const { return d.TreasureRound; }
    bool Owns(int32_t id) const;
};
using UnlockRule = bool (*)(const UnlockContext&);

// One row of the catalogue as authored. A belief treasure's weight is not fixed: beliefSlot
// names its entry of the belief weight table (0..7), -1 elsewhere.
struct TreasureEntry {
    int32_t ID;
    std::string_view Name;
    int32_t Rare;
    int32_t Weight;
    int32_t Max;
    UnlockRule unlock;  // nullptr: always unlocked
    int32_t beliefSlot = -1;
};

// The 91 treasures in catalogue order (ids 0..33, then 1001..1057). The draw walks its
// candidates in this order.
extern const std::array<TreasureEntry, 91> kTreasureCatalogue;

}  // namespace tq
