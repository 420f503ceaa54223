// Hero statistics on a late-game Hard record (every tree high, eight heroes of different jobs,
// treasures and chain tiers held): one hero's refresh, and the full party refresh with GrowSet.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "combat/battle_records.h"
#include "core/game_data.h"
#include "core/help.h"
#include "core/main_counters.h"
#include "core/main_screen.h"
#include "core/screen_refresh.h"
#include "game/content_effects.h"
#include "stats/main_stats.h"
#include "support/test_platform.h"
#include "treasure/treasure.h"

namespace tq {
namespace {

struct LateGame {
    LateGame() {
        // What the statistics write and read of the managers above them, as the scene ties it.
        stats.TieBattleHeroes(heroes);
        stats.treasureEffects = &treasure;
        stats.effectRows = ContentEffects();
        stats.outlets.tapDamageStale = [this] { onceTouchDmg = 0; };
        stats.outlets.aetherRate = [this](double grow, double max) {
            aetherGrow = grow;
            aetherMax = max;
        };
        treasure.Start();
        d.Hard = 1;
        d.Round = 40;
        d.BossLv = 420;
        d.HeroSet = {0, 33, 26, 27, 28, 29, 30, 31, 32, 0};
        for (int h = 1; h <= 40; ++h) d.HeroLv[static_cast<size_t>(h)] = 5000;
        auto fill = [](Int32Array& a, int32_t v) {
            for (auto& x : a) x = v;
        };
        fill(d.SkillLv0, 50);
        fill(d.SkillLv1, 30);
        fill(d.SkillLv2, 10);
        fill(d.YabouLv, 40);
        fill(d.RoadLv, 10);
        fill(d.LeaderLv, 20);
        fill(d.ArtifactsLv, 10);
        fill(d.SummonLv, 20);
        fill(d.BlueMagicLv, 10);
        fill(d.UrsaMajorLv, 10);
        fill(d.ZodiacLv, 10);
        fill(d.PtolemyLv, 10);
        for (auto& row : d.HeroSkill) fill(row, 12);
        for (int32_t id = 1; id <= 33; ++id) d.TreasureList[id] = 10;
        for (int32_t id = 1001; id <= 1057; ++id) d.TreasureList[id] = 1;
        stats.刷新角色能力All();
        stats.刷新角色能力All();
    }
    testing::TestPlatform env;
    GameData d;
    Help help{d, env.platform};
    MainCounters counters;
    MainScreen screen;
    ScreenRefresh refresh;
    std::array<Hero, 9> heroes{};  // the battle's fighters, which the statistics write
    // What the statistics hand to the battle and the summons.
    double onceTouchDmg = 0;
    double aetherGrow = 0;
    double aetherMax = 0;
    MainStats stats{d, help};
    Treasure treasure{d, help, env.platform, stats, counters, screen, refresh};
};

void BM_RefreshOneHero(benchmark::State& state) {
    LateGame g;
    int32_t slot = 1;
    for (auto _ : state) {
        g.stats.刷新单体角色能力(slot);
        benchmark::DoNotOptimize(g.heroes[static_cast<size_t>(slot)].ATK);
        slot = slot == 8 ? 1 : slot + 1;
    }
}

void BM_RefreshAllHeroes(benchmark::State& state) {
    LateGame g;
    for (auto _ : state) {
        g.stats.刷新角色能力All();
        benchmark::DoNotOptimize(g.heroes[1].ATK);
    }
    state.counters["per_hero_ns"] = benchmark::Counter(
        8.0 * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GrowSet(benchmark::State& state) {
    LateGame g;
    for (auto _ : state) {
        g.stats.GrowSet();
        benchmark::DoNotOptimize(g.stats.ATKDB);
    }
}

BENCHMARK(BM_RefreshOneHero);
BENCHMARK(BM_RefreshAllHeroes);
BENCHMARK(BM_GrowSet);

}  // namespace
}  // namespace tq
