/*
 * Prices a summon's next level and reports how much of a currency is held. SummonPriceOf finds the
 * id's group, rejects levels that cannot be bought, then prices the band holding the current
 * level; HeldAmount turns the same currency codes into amounts from the record. Both only read the
 * GameData.
 */
#include "summons/summon_prices.h"

#include "core/price_rules.h"
#include "summons/summon_price_table.h"
#include "summons/summon_table.h"

namespace tq {

namespace {

const SummonPriceGroup* GroupOf(int32_t ID) {
    for (const SummonPriceGroup& g : kSummonPriceGroups)
        if (ID >= g.firstID && ID <= g.lastID) return &g;
    return nullptr;
}

bool GateOpen(const GameData& d, int32_t L) {
    for (const SummonGate& gate : kSummonGates)
        if (gate.level == L) return d.YabouLv[0] >= gate.yabou0;
    return true;
}

int64_t BandPrice(const SummonPriceBand& b, int32_t L) {
    switch (b.rule) {
        case SummonPriceRule::叠加: return price::叠加(L, b.base);
        case SummonPriceRule::从等级开始叠加:
            // Summon 20 at level 31 counts from level 21: (31 - 21 + 1) x 3000 + 10000 = 43000.
            return static_cast<int64_t>(price::从等级开始叠加(L, static_cast<double>(b.base), b.baseLv,
                                                               static_cast<double>(b.start)));
        case SummonPriceRule::Gate: return b.base;
    }
    return 0;
}

}  // namespace

SummonPrice SummonPriceOf(const GameData& d, int32_t ID) {
    if (ID < 1 || ID > kSummonCount) return {};
    const SummonPriceGroup* group = GroupOf(ID);
    const int32_t L = d.SummonLv[static_cast<size_t>(ID)];
    // L is the level already reached, so at level 20 a YabouLv[0] of 13 gives the empty price,
    // while 14 goes on to the Gate band.
    if (!group || L < 0 || L >= kSummonMaxLevel || !GateOpen(d, L)) return {};
    for (const SummonPriceBand& b : group->bands)
        if (L >= b.from && L <= b.to) return {BandPrice(b, L), b.currency};
    return {};
}

double HeldAmount(const GameData& d, int32_t currency) {
    if (currency == 0) return d.Yabou;
    if (currency >= 1 && currency <= 10) return static_cast<double>(d.TomeStone[static_cast<size_t>(currency)]);
    if (currency > 1000 && currency - 1000 < static_cast<int32_t>(d.RareItem.size()))
        return static_cast<double>(d.RareItem[static_cast<size_t>(currency - 1000)]);
    return 0;
}

}  // namespace tq
