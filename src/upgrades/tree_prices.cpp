#include "upgrades/tree_prices.h"

#include "core/price_rules.h"

namespace tq {

namespace {

int32_t LevelAt(const Int32Array& levels, int32_t ID) {
    return ID >= 0 && static_cast<size_t>(ID) < levels.size() ? levels[static_cast<size_t>(ID)] : 0;
}

}  // namespace

bool PriceGate::Open(const GameData& d) const {
    if (d.YabouLv[0] < yabou0) return false;
    if (d.BossMaxLv < bossMaxLv || d.BossMaxLvHard < bossMaxLvHard) return false;
    if (d.GameStage < gameStage || d.Round < round) return false;
    return summon < 0 || LevelAt(d.SummonLv, summon) >= 1;
}

double BandPrice(std::span<const PriceBand> bands, int32_t L, const GameData& d) {
    for (const PriceBand& b : bands) {
        if (L < b.first) return 0;
        if (L > b.last) continue;
        if (!b.gate.Open(d)) return 0;
        // A band "P +s from level a" is 从等级开始叠加(s, a, P - s); the first band of most
        // items (level 0, P = s) is 叠加(s), which gives the same figure.
        return price::从等级开始叠加(L, b.step, b.first, b.start - b.step);
    }
    return 0;
}

double YabouPrice(const GameData& d, int32_t ID) {
    return BandPrice(YabouBands(ID), LevelAt(d.YabouLv, ID), d);
}

double RoadPrice(const GameData& d, int32_t ID) {
    return BandPrice(RoadBands(ID), LevelAt(d.RoadLv, ID), d);
}

double LeaderPrice(const GameData& d, int32_t ID) {
    return BandPrice(LeaderBands(ID), LevelAt(d.LeaderLv, ID), d);
}

}  // namespace tq
