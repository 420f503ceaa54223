// The artifact page's full refresh, which the display refresh runs on every tick while the page
// is open: the tome-stone header, every listing condition, and the level and price texts of the
// rows on the tab shown (the widest stone tab, the special sub-lists). Target: under 50 us. Also
// the hero-skill panel's refresh (every tick while it is open) and the artifact prices alone.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "support/test_platform.h"
#include "upgrades/artifact_catalogue.h"

namespace tq {
namespace {

// Late progress: every row listed, levels all along the schedules, stones of every kind.
struct ArtifactPage {
    ArtifactPage() {
        t.game->main.NewGame();
        t.game->help.CloseTeach();
        GameData& d = t.data();
        d.GameStage = 20;
        d.BossMaxLv = 500;
        d.BossMaxLvHard = 400;
        d.Yabou = 3e6;
        for (size_t i = 0; i < d.YabouLv.size(); ++i) d.YabouLv[i] = 44;
        for (size_t k = 1; k <= 7; ++k) d.TomeStone[k] = 123'456'789;
        d.RareItem[1] = 40;
        d.RareItem[2] = 12;
        for (int32_t id = 0; id < kArtifactCount; ++id) d.ArtifactsLv[static_cast<size_t>(id)] = (id * 7) % 70;
        for (size_t k = 0; k < 18; ++k) d.UrsaMajorLv[k] = static_cast<int32_t>(k % 10);
        for (size_t k = 0; k < 13; ++k) d.ZodiacLv[k] = static_cast<int32_t>(k % 10);
        for (size_t k = 0; k < 12; ++k) d.PtolemyLv[k] = static_cast<int32_t>(k % 5);
        t.game->main.ShowSysMenu();
        t.game->main.MainMenuSelect(3);
    }
    testing::TestGame t;
};

void BM_ArtifactListRefresh(benchmark::State& state) {
    ArtifactPage page;
    Tactics& tactics = page.t.game->tactics;
    tactics.ArtifactsMenuSelect(static_cast<int32_t>(state.range(0)));
    if (state.range(1) > 0) tactics.ArtifactsSPMenuSelect(static_cast<int32_t>(state.range(1)));
    // A closed page refreshes no row, which would time nothing.
    if (!tactics.ArtifactRowsOnScreen()) state.SkipWithError("the artifact page is not on screen");
    for (auto _ : state) {
        tactics.ShowAllArtifactsList();
        benchmark::DoNotOptimize(tactics.artifactScreen.TomeStoneTxt.data());
    }
}

void BM_StockListRefresh(benchmark::State& state) {
    ArtifactPage page;
    Tactics& tactics = page.t.game->tactics;
    tactics.StoneListMenuOpen();
    for (auto _ : state) {
        tactics.ShowTomeStone();
        benchmark::DoNotOptimize(tactics.artifactScreen.stones[7].text.data());
    }
}

void BM_PriceAllArtifacts(benchmark::State& state) {
    ArtifactPage page;
    const Tactics& tactics = page.t.game->tactics;
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t id = 0; id < kArtifactCount; ++id) sum += tactics.ArtifactsLvUpCost(id).amount;
        for (int32_t type = 1; type <= kSpecialSets; ++type)
            for (int32_t id = 0; id < kSpecialRows[static_cast<size_t>(type)]; ++id)
                sum += tactics.ArtifactsSPLvUpCost(id, type).amount;
        benchmark::DoNotOptimize(sum);
    }
}

void BM_HeroSkillPanelRefresh(benchmark::State& state) {
    ArtifactPage page;
    HeroData& heroes = page.t.game->heroData;
    page.t.game->main.JobInfOpen(20);
    for (auto _ : state) {
        heroes.ShowAllHeroSkillList();
        benchmark::DoNotOptimize(heroes.skillScreen.holdings.data());
    }
}

// Tab 7 has the most rows (21); tab 5 with each of its three sub-lists.
BENCHMARK(BM_ArtifactListRefresh)
    ->Args({1, 0})
    ->Args({7, 0})
    ->Args({5, 1})
    ->Args({5, 2})
    ->Args({5, 3})
    ->ArgNames({"tab", "sub"});
BENCHMARK(BM_StockListRefresh);
BENCHMARK(BM_PriceAllArtifacts);
BENCHMARK(BM_HeroSkillPanelRefresh);

}  // namespace
}  // namespace tq
