#pragma once
// What tells the three trees apart for the jobs they share: their rows on screen, their levels,
// the currency they are paid in, their prices, their listing, when their list is on screen, the
// currency's sprite and the header drawn after a purchase or with the whole list.
#include <cstdint>
#include <span>
#include <string_view>

#include "core/game_data.h"
#include "upgrades/tactics.h"

namespace tq {

struct Tactics::Tree {
    std::span<TreeRow> rows;
    Int32Array& levels;
    double& currency;
    double (Tactics::*price)(int32_t ID) const;
    bool (Tactics::*listed)(int32_t ID) const;
    bool (Tactics::*onScreen)() const;
    std::string_view sprite;
    // The Leadership header, rather than the Ambition one (which the Road shares).
    bool leaderHeader = false;

    bool Holds(int32_t ID) const { return ID >= 0 && static_cast<size_t>(ID) < rows.size(); }
};

}  // namespace tq
