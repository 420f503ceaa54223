#pragma once
#include "core/registry.h"

namespace tq {

// Summon beasts, their actives paid in Aether, and blue magic.
class Summon {
public:
    explicit Summon(UI& ui) : ui(ui) {}
    UI& ui;
    // Aether gained per tick and its ceiling, set by the party-wide multipliers.
    double AetherGrow = 0;
    double AetherMax = 0;

    // The Aether price of summon active ActID. The price table comes with the summon page;
    // until then no active has a price, and a press is refused as an invalid one.
    double SummonAetherCost(int32_t /*ActID*/) const { return 0; }
};

}  // namespace tq
