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
};

}  // namespace tq
