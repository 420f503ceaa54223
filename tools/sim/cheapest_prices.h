#pragma once
#include "game/game.h"
#include "spending.h"

namespace tq::sim {

// The cheapest price, per currency of spending.h, of anything the game lists for sale now (0:
// nothing to buy in it): the party heroes' and offered skills' levels, listed artifacts, special
// artifacts and tree items, listed summons, the party heroes' hero skills, blue magic, and the
// actives of owned summons. Only read; nothing need be on screen.
Amounts CheapestPrices(const Game& game);

}  // namespace tq::sim
