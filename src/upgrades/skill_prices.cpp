/*
 * Works out what a skill's next level costs, reading the game record without changing it.
 * SkillPrice checks the id, gets the level through SkillLevel and hands both to RulePrice, which
 * applies the skill's rule and gives zero when a limit blocks the purchase. From level 10 the
 * reductions follow, bounded below by the level-9 price returned beside the rule's price.
 */
#include "upgrades/skill_prices.h"

#include <algorithm>

#include "core/price_rules.h"
#include "upgrades/skill_table.h"

namespace tq {

namespace {

constexpr int32_t kOrdinaryMaxLevel = 99;  // the skill manager's last level with a price

price::FlooredPrice RulePrice(const GameData& d, int32_t ID, int32_t L, float creepSkill) {
    const SkillPricing& p = SkillPricingOf(ID);
    // Tested ahead of the rules, so the limiting skill must be strictly higher: levels 5 and 5
    // give no price, 5 and 6 do.
    if (p.atMostSkill >= 0 && L >= SkillLevel(d, p.atMostSkill)) return {};
    switch (p.rule) {
        case SkillRule::Ordinary:
            if (p.firstLevelCostsOne && L == 0) return {1, 0};
            if (p.zeroFrom > 0 && L >= p.zeroFrom) return {};
            return price::Skill普通(L, p.base, creepSkill, kOrdinaryMaxLevel);
        case SkillRule::Doubling:
            if (L >= p.cap) return {};
            return price::SkillN倍(L, p.base, 2);
        case SkillRule::FiveFold:
            if (L >= p.cap) return {};
            return price::SkillN倍(L, p.base, 5);
        case SkillRule::Once:
            if (L > 0 || d.BossLv < p.onceBossLv) return {};
            if (p.onceAfterSkill >= 0 && SkillLevel(d, p.onceAfterSkill) <= 0) return {};
            return {p.base, 0};
        case SkillRule::Analysis:
            // Levels 10..19 cost from 1e9 and need star weapon 8 at level 3.
            if (L >= 20) return {};
            if (L < 10) return price::SkillN倍(L, p.base, 2);
            if (d.UrsaMajorLv[8] < 3) return {};
            return price::SkillN倍(L, 1e9, 2);
        case SkillRule::Mist: {
            // With a table cap of 20, one artifact condition gives 40 and both give 60.
            const int32_t cap = p.cap + (d.ZodiacLv[12] >= 5 ? 20 : 0) + (d.UrsaMajorLv[17] >= 4 ? 20 : 0);
            if (L >= cap) return {};
            return price::SkillN倍(L, p.base, 2);
        }
    }
    return {};
}

}  // namespace

// Each bank holds a hundred ids: 148 reads entry 48 of SkillLv1.
int32_t SkillLevel(const GameData& d, int32_t ID) {
    if (ID < 0) return 0;
    if (ID < 100) return d.SkillLv0[static_cast<size_t>(ID)];
    if (ID < 200) return d.SkillLv1[static_cast<size_t>(ID - 100)];
    if (ID < 300) return d.SkillLv2[static_cast<size_t>(ID - 200)];
    return 0;
}

double SkillPrice(const GameData& d, int32_t ID, float creepSkill) {
    // Comes first because SkillPricingOf accepts only ids 0 to 208.
    if (ID < 0 || ID >= kSkillCount) return 0;
    const int32_t L = SkillLevel(d, ID);
    const price::FlooredPrice p = RulePrice(d, ID, L, creepSkill);
    if (L <= 9) return p.price;
    double cost = p.price;
    cost = price::Reduce(cost, 1.0 - 0.01 * d.YabouLv[19]);
    cost = price::Reduce(cost, 1.0 - 0.01 * d.LeaderLv[7]);
    if (d.Hard > 0) cost = price::Reduce(cost, 1.0 - 0.01 * d.RoadLv[10]);
    return std::max(cost, p.level9);
}

}  // namespace tq
