#pragma once
#include <cstdint>

namespace tq::stats {

// What the stat computation reads of the treasures: the level (owned count) of a treasure and the
// per-level effect value of a base treasure. The treasure manager stands above the statistics and
// implements it (Treasure::ItemLv, Treasure::宝物效果值); the scene hands it to MainStats.
class TreasureEffects {
public:
    virtual int32_t ItemLv(int32_t ID) const = 0;
    virtual double 宝物效果值(int32_t ID) const = 0;

protected:
    ~TreasureEffects() = default;
};

}  // namespace tq::stats
