// The summon page's redraws, which the clock's display refresh runs on every tick while the page
// is open: the summon list (30 entries, each priced in its currency) and the actives menu (the
// six party actives and fifteen summon actives), each with the Aether bar, as ShowOpenMenu does;
// and the blue magic menu beside them.
#include <benchmark/benchmark.h>

#include "support/test_platform.h"

namespace tq {
namespace {

// A late game on its summon page: every summon listed and owned, prices in every currency.
struct SummonPage {
    explicit SummonPage(int menu) {
        t.game->main.NewGame();
        t.game->help.CloseTeach();
        GameData& d = t.data();
        d.BossMaxLv = 500;
        d.YabouLv[0] = 45;
        d.YabouLv[10] = 14;
        d.YabouLv[15] = 14;
        d.UrsaMajorLv[13] = 8;
        d.Yabou = 1e7;
        d.Aether = 250.5;
        d.Exp = 1e25;
        for (int id = 1; id <= 31; ++id) d.SummonLv[static_cast<size_t>(id)] = (id * 7) % 50 + 1;
        for (size_t k = 1; k <= 7; ++k) d.TomeStone[k] = 5000;
        d.RareItem[1] = d.RareItem[2] = 4;
        d.SummonAuto[3] = d.SummonAuto[7] = 1;
        t.game->war.ActiveSummonSk[3] = 40;
        t.game->main.刷新角色能力All();
        t.game->main.screen.sysMenu.Menu4 = t.game->main.screen.sysMenu.Menu4_3 = true;
        t.game->main.MainMenuSelect(4);
        t.game->summon.MenuSelect(menu);
    }
    testing::TestGame t;
};

void BM_SummonListRedraw(benchmark::State& state) {
    SummonPage page(1);
    Summon& summon = page.t.game->summon;
    for (auto _ : state) {
        summon.ShowOpenMenu();
        benchmark::DoNotOptimize(summon.screen.SummonGrid[31].Cost.data());
    }
}

void BM_SummonActivesRedraw(benchmark::State& state) {
    SummonPage page(2);
    Summon& summon = page.t.game->summon;
    for (auto _ : state) {
        summon.ShowOpenMenu();
        benchmark::DoNotOptimize(summon.screen.ActiveSummon[14].text.data());
    }
}

void BM_BlueMagicRedraw(benchmark::State& state) {
    SummonPage page(3);
    Summon& summon = page.t.game->summon;
    for (auto _ : state) {
        summon.ShowOpenMenu();
        benchmark::DoNotOptimize(summon.screen.BlueMagicGrid[7].Cost.data());
    }
}

BENCHMARK(BM_SummonListRedraw);
BENCHMARK(BM_SummonActivesRedraw);
BENCHMARK(BM_BlueMagicRedraw);

}  // namespace
}  // namespace tq
