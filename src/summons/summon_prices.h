#pragma once
#include <cstdint>

#include "core/game_data.h"

namespace tq {

// The price of a summon's next level and what it is paid in (summon_price_table.h). A price of
// 0 means nothing can be bought now: level 50, a closed gate, an unknown id.
struct SummonPrice {
    int64_t price = 0;
    int32_t currency = 0;  // 0 Ambition, 1..10 tome stone kind, 1001/1002 rare item 1/2
    bool operator==(const SummonPrice&) const = default;
};

SummonPrice SummonPriceOf(const GameData& d, int32_t ID);

// How much of a currency the player holds.
double HeldAmount(const GameData& d, int32_t currency);

}  // namespace tq
