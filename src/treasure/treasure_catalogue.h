#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/game_data.h"
#include "stats/party_sums.h"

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

// What the owned counts add to the party-wide sums that are tables of rows. The treasures whose
// value per count is their effect value (宝物效果值) are factors of their own in the stats.
namespace treasure_effects {
using namespace stats;
inline constexpr std::array kRows = {
    Adds(T(15), Sum::AmbitionRate, 5),
    Adds(T(23), Sum::Assault, 20), Adds(T(23), Sum::Strike, 20),
};
static_assert(WholeWeights(kRows));
}  // namespace treasure_effects
inline constexpr std::span<const stats::SumRow> kTreasureEffects = treasure_effects::kRows;

}  // namespace tq
