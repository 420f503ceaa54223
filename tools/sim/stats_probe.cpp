/*
 * Values a change to a game record by trying it on a copy. Measure overwrites the copy from the
 * live game, applies the change, rebuilds the heroes' identities and statistics, and reduces them
 * to two numbers; Gain compares two such readings.
 */
#include "stats_probe.h"

#include <algorithm>
#include <cmath>

namespace tq::sim {

StatsProbe::StatsProbe(const Game& game)
    : game_(game), copy_(game.gameData), help_(copy_, game.platform), stats_(copy_, help_) {
    stats_.TieBattleHeroes(heroes_);
    stats_.treasureEffects = &game.treasure;
    stats_.已初始化 = true;
}

PartyOutput StatsProbe::Measure(const std::function<void(GameData&)>& change) {
    copy_ = game_.gameData;
    change(copy_);
    // The identities first, as the game's setup writes them, then the statistics.
    for (int32_t area = 1; area <= 8; ++area) {
        const int32_t hero = copy_.HeroSet[static_cast<size_t>(area)];
        if (hero > 0) stats_.能力初始化(area, hero);
        else heroes_[static_cast<size_t>(area)] = HeroStats{};
    }
    stats_.刷新角色能力All();
    PartyOutput out;
    for (int32_t area = 1; area <= 8; ++area) {
        const HeroStats& h = heroes_[static_cast<size_t>(area)];
        if (h.ID <= 0 || copy_.HeroLv[static_cast<size_t>(h.ID)] <= 0) continue;
        const double critShare = std::clamp(h.Critical, 0, 100) / 100.0;
        // With ATK 100, Critical 50 and CriticalDMG 200 a hero adds 100 * (1 + 0.5 * (2 - 1)) =
        // 150.
        out.damage += h.ATK * (1 + critShare * (static_cast<double>(h.CriticalDMG) / 100 - 1));
    }
    out.exp = stats_.Exp倍率;
    return out;
}

double Gain(const PartyOutput& before, const PartyOutput& after) {
    auto ratio = [](double a, double b) { return a > 0 && b > 0 ? std::log(b / a) : 0.0; };
    // Damage doubled with Exp unchanged gives log 2, about 0.69; a net fall gives 0.
    return std::max(0.0, ratio(before.damage, after.damage) + ratio(before.exp, after.exp));
}

}  // namespace tq::sim
