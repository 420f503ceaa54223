// The price functions and list refreshes that run on every tick while the hero or skill page is
// open: pricing all 209 skills (the skill list prices each visible row each tick), the three
// trees' items, the hero price, and the refresh of the hero list and of the skill list.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "support/test_platform.h"
#include "upgrades/skill_prices.h"
#include "upgrades/tree_prices.h"

namespace tq {
namespace {

// A late record: every skill somewhere along its rule, reductions bought, on Hard.
GameData LateRecord() {
    GameData d;
    d.Hard = 1;
    d.BossLv = 300;
    d.BossMaxLv = 500;
    d.BossMaxLvHard = 300;
    d.Exp = 1e30;
    for (size_t i = 0; i < d.SkillLv0.size(); ++i) {
        d.SkillLv0[i] = static_cast<int32_t>(i % 60);
        d.SkillLv1[i] = static_cast<int32_t>(i % 45);
        d.SkillLv2[i] = static_cast<int32_t>(i % 30);
    }
    for (size_t i = 0; i < d.YabouLv.size(); ++i) d.YabouLv[i] = 20;
    for (size_t i = 0; i < d.RoadLv.size(); ++i) d.RoadLv[i] = 10;
    for (size_t i = 0; i < d.LeaderLv.size(); ++i) d.LeaderLv[i] = 15;
    d.UrsaMajorLv[8] = 3;
    return d;
}

void BM_PriceAllSkills(benchmark::State& state) {
    const GameData d = LateRecord();
    for (auto _ : state) {
        double sum = 0;
        for (int32_t id = 0; id <= UI::SkillMax; ++id) sum += SkillPrice(d, id, 1.2f);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["per_skill_ns"] = benchmark::Counter(
        209.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PriceAllTreeItems(benchmark::State& state) {
    const GameData d = LateRecord();
    for (auto _ : state) {
        double sum = 0;
        for (int32_t id = 0; id < kYabouItems; ++id) sum += YabouPrice(d, id);
        for (int32_t id = 0; id < kRoadItems; ++id) sum += RoadPrice(d, id);
        for (int32_t id = 0; id < kLeaderItems; ++id) sum += LeaderPrice(d, id);
        benchmark::DoNotOptimize(sum);
    }
}

// A game on its hero page with all 40 heroes unlocked, eight of them in the party.
struct HeroPage {
    HeroPage() {
        t.game->main.NewGame();
        t.game->help.CloseTeach();
        t.data() = LateRecord();
        t.data().HeroSet = {0, 33, 26, 27, 28, 29, 30, 31, 32, 0};
        for (int h = 1; h <= UI::HeroMax; ++h) {
            t.data().HeroLv[static_cast<size_t>(h)] = 100 + 20 * h;
            t.data().HeroSkill[static_cast<size_t>(h)][0] = h % 20;
        }
        t.game->main.刷新角色能力All();
    }
    testing::TestGame t;
};

void BM_HeroPrice(benchmark::State& state) {
    HeroPage page;
    int32_t id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.t.game->heroData.HeroLvUpCost(id));
        id = id == UI::HeroMax ? 1 : id + 1;
    }
}

void BM_HeroListRefresh(benchmark::State& state) {
    HeroPage page;
    HeroData& heroes = page.t.game->heroData;
    heroes.MenuSelect(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        heroes.ShowAllHeroList();
        benchmark::DoNotOptimize(heroes.listScreen.rows[1].Cost.data());
    }
}

void BM_SkillListRefresh(benchmark::State& state) {
    HeroPage page;
    page.t.game->main.MainMenuSelect(1);
    SkillData& skills = page.t.game->skillData;
    skills.MenuSelect(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        skills.ShowAllSkillList();
        benchmark::DoNotOptimize(skills.screen.rows[5].Cost.data());
    }
}

BENCHMARK(BM_PriceAllSkills);
BENCHMARK(BM_PriceAllTreeItems);
BENCHMARK(BM_HeroPrice);
BENCHMARK(BM_HeroListRefresh)->Arg(0)->Arg(1)->ArgName("view");
BENCHMARK(BM_SkillListRefresh)->DenseRange(1, 5)->ArgName("tab");

}  // namespace
}  // namespace tq
