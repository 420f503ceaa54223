#include <benchmark/benchmark.h>

#include <cstdint>

#include "combat/boss_table.h"

namespace tq {
namespace {

// The boss table per call (HeroData::Boss能力 under the record's difficulty and run), walking the whole ladder of a difficulty so that every band is visited.
void RunLadder(benchmark::State& state, int32_t hard, int32_t round, int64_t first, int64_t last) {
    int64_t level = first;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BossAbilities(level, hard, round));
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
