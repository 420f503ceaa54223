// The time-sand reset's batch of boxes, headless: ten thousand regular boxes opened and taken
// from a new game's record, reported as time per box.
#include <benchmark/benchmark.h>

#include "support/test_platform.h"

namespace tq {
namespace {

constexpr int32_t kBoxes = 10000;

void BM_ReStartOpenAllTreasure(benchmark::State& state) {
    testing::TestGame t;
    Game& g = *t.game;
    g.main.NewGame();
    g.gameData.Seed = "BENCH001";
    g.gameData.TreasureAll[0] = 1;  // past the box tutorial
    const GameData start = g.gameData;
    for (auto _ : state) {
        state.PauseTiming();
        g.gameData = start;
        state.ResumeTiming();
        auto tally = g.treasure.ReStartOpenAllTreasure(kBoxes);
        benchmark::DoNotOptimize(tally);
    }
    state.counters["per_box"] = benchmark::Counter(
        kBoxes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReStartOpenAllTreasure)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tq
