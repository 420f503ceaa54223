#pragma once
#include <array>
#include <cstdint>

#include "game/game.h"

namespace tq::sim {

// The party in the editor's terms: the kind kept, the hero of each area 1..8 (0: empty).
using Party = std::array<int32_t, 10>;

// A better party for the current formation kind, found by the look-ahead: each unlocked hero on
// the bench is tried in each area whose row its class fits (the editor's own check), the change
// that raises the party's output (damage, Exp multiplier) most is kept, and so on up to `rounds` changes. Returns the
// record's party when nothing helps. Only reads the game.
Party BetterParty(const Game& game, int rounds = 4);

}  // namespace tq::sim
