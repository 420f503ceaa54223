#pragma once
#include <cstdint>

#include "core/registry.h"

namespace tq {

// The permanent upgrades: the Ambition, Road and Leadership trees, artifacts, tome stones.
class Tactics {
public:
    explicit Tactics(UI& ui) : ui(ui) {}
    UI& ui;

    // Price of the next level of Ambition item ID (0..27, in Yabou), Road item ID (0..18, in
    // Yabou) and Leadership item ID (0..20, in Leader); 0: nothing to buy (tree_prices.h).
    double YabouLvUpCost(int32_t ID) const;
    double RoadLvUpCost(int32_t ID) const;
    double LeaderLvUpCost(int32_t ID) const;
};

}  // namespace tq
