#pragma once
// The price schedules of the three permanent trees: Ambition (YabouLv, paid in Yabou), Road
// (RoadLv, paid in Yabou) and Leadership (LeaderLv, paid in Leader). Pure functions of the
// record: an item outside its tree, a level past the last band or a band whose gate is shut
// prices 0.
#include <cstdint>
#include <span>

#include "core/game_data.h"

namespace tq {

// What a band needs before it has a price: YabouLv[0] ("膨胀的野望"), the highest boss levels
// reached, the story stage, the run number, and a summon with a level (-1: none).
struct PriceGate {
    int32_t yabou0 = 0;
    int64_t bossMaxLv = 0;
    int64_t bossMaxLvHard = 0;
    int32_t gameStage = 0;
    int32_t round = 0;
    int32_t summon = -1;

    bool Open(const GameData& d) const;
};

// Levels first..last: the price at `first` is `start` and rises by `step` per level.
struct PriceBand {
    int32_t first = 0;
    int32_t last = 0;
    double start = 0;
    double step = 0;
    PriceGate gate{};
};

// The price at level L of an item made of `bands` (contiguous, ascending).
double BandPrice(std::span<const PriceBand> bands, int32_t L, const GameData& d);

// The schedules (tree_price_tables.cpp); an empty span outside the tree.
std::span<const PriceBand> YabouBands(int32_t ID);
std::span<const PriceBand> RoadBands(int32_t ID);
std::span<const PriceBand> LeaderBands(int32_t ID);

inline constexpr int32_t kYabouItems = 28;
inline constexpr int32_t kRoadItems = 19;
inline constexpr int32_t kLeaderItems = 21;

// Price of the next level of YabouLv[ID], RoadLv[ID], LeaderLv[ID].
double YabouPrice(const GameData& d, int32_t ID);
double RoadPrice(const GameData& d, int32_t ID);
double LeaderPrice(const GameData& d, int32_t ID);

}  // namespace tq
