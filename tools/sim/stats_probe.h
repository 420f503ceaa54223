#pragma once
#include <array>
#include <functional>

#include "game/game.h"
#include "stats/hero_stats.h"
#include "stats/main_stats.h"

namespace tq::sim {

// What the stat pipeline makes of a record: the party's damage (each battle hero's attack, its
// critical hits averaged in) and the Exp multiplier. Ratios of two readings value a purchase.
struct PartyOutput {
    double damage = 0;
    double exp = 0;
};

// The one-step look-ahead: the record copied, a change applied to the copy, the party's
// statistics recomputed there by the game's own computation (no fight is simulated). The live
// game is only read.
class StatsProbe {
public:
    explicit StatsProbe(const Game& game);
    PartyOutput Measure(const std::function<void(GameData&)>& change);

private:
    const Game& game_;
    GameData copy_;
    Help help_;
    MainStats stats_;
    std::array<HeroStats, 9> heroes_{};
};

// How much a change raises the output: the sum of the logarithms of the two ratios (0: no
// change that the statistics show).
double Gain(const PartyOutput& before, const PartyOutput& after);

}  // namespace tq::sim
