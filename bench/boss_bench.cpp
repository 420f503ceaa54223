/*
 * Times the boss ability lookup by itself, without starting a game. Each benchmark gives RunLadder
 * a difficulty, a round and a range of levels, and the loop asks for one level per iteration.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/game_data.h"
#include "core/registry.h"
#include "party/hero_data.h"

namespace tq {
namespace {

// Boss能力 per call, walking the whole ladder of a difficulty so that every band is visited.
void RunLadder(benchmark::State& state, int32_t hard, int32_t round, int64_t first, int64_t last) {
    UI ui;
    GameData d;
    d.Hard = hard;
    d.Round = round;
    // The UI only points at this local record, so both must outlive the timed loop.
    ui.gameData = &d;
    const HeroData heroData(ui);
    int64_t level = first;
    for (auto _ : state) {
        benchmark::DoNotOptimize(heroData.Boss能力(level));
        // Wraps at the end: with 1 to 40, level 40 is followed by 1.
        level = level == last ? first : level + 1;
    }
}

void BM_BossAbilityNormal(benchmark::State& state) {
    RunLadder(state, 0, 2, 1, 500);
}
void BM_BossAbilityHard(benchmark::State& state) {
    RunLadder(state, 1, 2, 1, 450);
}
void BM_BossAbilityPlaceholders(benchmark::State& state) {
    RunLadder(state, 1, 2, 451, 950);
}
void BM_BossAbilityFirstRun(benchmark::State& state) {
    RunLadder(state, 0, 1, 1, 40);
}

BENCHMARK(BM_BossAbilityNormal);
BENCHMARK(BM_BossAbilityHard);
BENCHMARK(BM_BossAbilityPlaceholders);
BENCHMARK(BM_BossAbilityFirstRun);

}  // namespace
}  // namespace tq
