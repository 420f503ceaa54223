// The time-sand reset and the trees, headless:
//  - the reset's work after its transition (ApplyReset) from boss level 300 to start level 201,
//    which opens the 200 boxes of the skipped levels; it runs inside one frame, whose budget is
//    16.7 ms at 60 frames a second;
//  - the display refresh of the open tree list, run on every tick while the prestige page shows,
//    with every row of the tree listed.
#include <benchmark/benchmark.h>

#include "support/test_platform.h"

namespace tq {
namespace {

// A second run at boss level 300 whose Ambition item 0 offers start level 201 (entry 4).
void PrepareLateRun(Game& g) {
    GameData& d = g.gameData;
    g.main.NewGame();
    g.help.CloseTeach();
    d.Seed = "BENCH001";
    d.Round = 2;
    d.BossLv = d.BossMaxLv = 300;
    d.GameStage = 15;
    d.SkillLv0[33] = 1;
    d.YabouLv[0] = 23;
    d.TreasureAll[0] = 1;  // past the box tutorial
}

void BM_ReStartToLevel201(benchmark::State& state) {
    testing::TestGame t;
    Game& g = *t.game;
    PrepareLateRun(g);
    const GameData start = g.gameData;
    for (auto _ : state) {
        state.PauseTiming();
        g.gameData = start;
        g.reStart.ShowReStartMenu();
        g.reStart.SetBossStartLv(4);
        state.ResumeTiming();
        g.reStart.ApplyReset();
        benchmark::DoNotOptimize(g.gameData.BossLv);
    }
    if (g.gameData.BossLv != 201) state.SkipWithError("the reset did not start at level 201");
}
BENCHMARK(BM_ReStartToLevel201)->Unit(benchmark::kMillisecond);

// range(0): the prestige page's tab (1 Ambition, 2 Leadership, 3 Road).
void BM_TreeListRefresh(benchmark::State& state) {
    testing::TestGame t;
    Game& g = *t.game;
    PrepareLateRun(g);
    GameData& d = g.gameData;
    d.Yabou = 1.5e12;
    d.Leader = 123456789;
    for (auto& row : g.tactics.trees.yabou) row.visible = true;
    for (auto& row : g.tactics.trees.leader) row.visible = true;
    for (auto& row : g.tactics.trees.road) row.visible = true;
    g.main.screen.openPage = 5;
    g.tactics.YabouMenuSelect(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        g.tactics.ShowVisibleTreeList();
        benchmark::DoNotOptimize(g.tactics.trees);
    }
}
BENCHMARK(BM_TreeListRefresh)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tq
