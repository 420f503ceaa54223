/*
 * Walks each list of things for sale and keeps, per currency, the lowest price found.
 * CheapestPrices decides which entries count, by the flags of the screens or by the record's
 * levels, and hands each price with its currency code to Offer, which does the comparing. Whether
 * the player can pay plays no part, so a result above the holding means that the currency is
 * short.
 */
#include "cheapest_prices.h"

#include "combat/summon_actives.h"
#include "upgrades/artifact_catalogue.h"

namespace tq::sim {

namespace {

// Since 0 in the result means nothing found yet, a price of 0 or less is dropped, as is a code
// that has no column. Offers of 30, 12 and 20 in one currency leave 12.
void Offer(Amounts& cheapest, int32_t code, double price) {
    const int at = CurrencyIndex(code);
    if (at < 0 || price <= 0) return;
    double& c = cheapest[static_cast<size_t>(at)];
    if (c == 0 || price < c) c = price;
}

}  // namespace

Amounts CheapestPrices(const Game& g) {
    Amounts cheapest{};
    const GameData& d = g.gameData;
    for (int32_t id = 1; id <= UI::HeroMax; ++id)
        if (g.heroData.AreaOf(id) > 0) Offer(cheapest, kExpCode, g.heroData.HeroLvUpCost(id));
    for (int32_t id = 0; id <= UI::SkillMax; ++id)
        if (g.skillData.screen.rows[static_cast<size_t>(id)].offered) Offer(cheapest, kExpCode, g.skillData.SkillLvUpCost(id));
    for (int32_t id = 0; id <= Summon::BlueMagicMax; ++id)
        if (g.summon.screen.BlueMagicGrid[static_cast<size_t>(id)].visible)
            Offer(cheapest, kExpCode, g.summon.BlueMagicLvUpCost(id));
    for (int32_t id = 0; id < kArtifactCount; ++id)
        if (g.tactics.artifactScreen.rows[static_cast<size_t>(id)].visible) {
            const CurrencyPrice p = g.tactics.ArtifactsLvUpCost(id);
            Offer(cheapest, p.code, static_cast<double>(p.amount));
        }
    // Sets count from 1 and rows from 0; the first id that SpecialRowExists denies ends its set,
    // so a set's rows must be numbered without gaps.
    for (int32_t set = 1; set <= kSpecialSets; ++set)
        for (int32_t id = 0; SpecialRowExists(id, set); ++id) {
            const auto* row = g.tactics.artifactScreen.Special(id, set);
            if (!row || !row->visible) continue;
            const CurrencyPrice p = g.tactics.ArtifactsSPLvUpCost(id, set);
            Offer(cheapest, p.code, static_cast<double>(p.amount));
        }
    for (int32_t id = 1; id <= 31; ++id)
        if (g.summon.SummonAvailable(id)) {
            const SummonPrice p = g.summon.SummonLvUpCost(id);
            Offer(cheapest, p.currency, static_cast<double>(p.price));
        }
    for (int32_t area = 1; area <= 8; ++area) {
        const int32_t hero = d.HeroSet[static_cast<size_t>(area)];
        // The test for an empty area comes first, because the hero number is then used as an
        // index.
        if (hero <= 0 || d.HeroLv[static_cast<size_t>(hero)] <= 0) continue;
        for (int32_t skill = 0; skill <= HeroData::HeroSkillMax; ++skill) {
            const CurrencyPrice p = g.heroData.HeroSkillLvUpCost(hero, skill);
            Offer(cheapest, p.code, static_cast<double>(p.amount));
        }
    }
    // Both of these lists are offered under code 0, so they compete for the same slot.
    for (int32_t id = 0; id <= Tactics::YabouMax; ++id)
        if (g.tactics.trees.yabou[static_cast<size_t>(id)].visible) Offer(cheapest, 0, g.tactics.YabouLvUpCost(id));
    for (int32_t id = 0; id <= Tactics::RoadNumMax; ++id)
        if (g.tactics.trees.road[static_cast<size_t>(id)].visible) Offer(cheapest, 0, g.tactics.RoadLvUpCost(id));
    for (int32_t id = 0; id <= Tactics::LeaderNumMax; ++id)
        if (g.tactics.trees.leader[static_cast<size_t>(id)].visible)
            Offer(cheapest, kLeaderCode, g.tactics.LeaderLvUpCost(id));
    // The act's number is its position in kSummonActives, whose entry names the summon that must
    // have a level above 0.
    for (int32_t act = 0; act < static_cast<int32_t>(kSummonActives.size()); ++act)
        if (d.SummonLv[static_cast<size_t>(kSummonActives[static_cast<size_t>(act)].summon)] > 0)
            Offer(cheapest, kAetherCode, g.summon.SummonAetherCost(act));
    return cheapest;
}

}  // namespace tq::sim
