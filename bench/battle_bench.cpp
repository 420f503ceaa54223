// The headless battle: simulated seconds of play per wall-clock second at the default frame time
// (the counter "x_real_time"), for a new game and for a late-game Hard record with eight heroes
// and every effect; and a day of play with auto-saves, whose live nodes, tweens and routines and
// resident memory must stay flat.
//   build/release/bench/tomequest-bench --benchmark_filter=Battle
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "session/session.h"
#include "persistence/save_codec.h"
#include "support/test_platform.h"

namespace tq {
namespace {

// Every tree and star artifact at 10, eight heroes at level 3000 on Hard 10: the party wins a
// boss every few minutes, so deaths, drops, shakes and the boss effects all play.
constexpr const char* kLateHardRecord =
    R"({"BossLv":10,"BossMaxLv":500,"BossMaxLvHard":10,"Round":30,"Hard":1,"GameStage":40,"Set3":1,)"
    R"("HeroSet":[0,22,30,38,14,6,24,31,39,0],"HeroLv":[0,3000,3000,3000,3000,3000,3000,3000,3000,3000,)"
    R"(3000,3000,3000,3000,3000,3000,3000,3000,3000,3000,3000,3000,3000,3000,3000,3000,3000,3000,3000,)"
    R"(3000,3000,3000,3000,3000,3000,3000,3000,3000,3000,3000,3000],)"
    R"("YabouLv":[60,20,20,20,20,20,20,20,20,20,20,20,20,20,20,20,20,20,20,20,20,20,20,20,20,20,20,20,20],)"
    R"("UrsaMajorLv":[0,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10],)"
    R"("ZodiacLv":[0,10,10,10,10,10,10,10,10,10,10,10,10],"RoadLv":[10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10],)"
    R"("SkillLv0":[0,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10],)"
    R"("SkillLv1":[10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10],)"
    R"("SkillLv2":[10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10,10]})";

struct Run {
    testing::TestPlatform env;
    std::unique_ptr<session::Session> session;

    explicit Run(bool lateGame, bool autoSaves = false) {
        session::Session::Options o;
        o.autoSavesToDisk = autoSaves;
        o.closeTutorials = true;
        session = std::make_unique<session::Session>(env.platform, env.clock, 7, o);
        Game& g = session->game();
        if (lateGame) {
            GameData fresh = g.gameData;
            PopulateFromBody(kLateHardRecord, fresh);
            NormalizeLoadedRecord(fresh, [](const std::string&) {});
            g.gameData = fresh;
            g.main.StartLoadedGame();
        } else {
            g.main.NewGame();
        }
        session->Apply(cmd::CloseTeach{});
    }
    // Simulated seconds of play.
    void Play(double seconds) {
        const auto frames = static_cast<uint64_t>(seconds * 60);
        for (uint64_t f = 0; f < frames; ++f) session->Step();
    }
};

void SecondsPerSecond(benchmark::State& state, bool lateGame) {
    Run run(lateGame);
    run.Play(60);  // the battle under way
    constexpr double kChunk = 60;
    double simulated = 0;
    for (auto _ : state) {
        run.Play(kChunk);
        simulated += kChunk;
    }
    state.counters["x_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["boss_level"] = static_cast<double>(run.session->game().gameData.BossLv);
}

void BM_BattleNewGame(benchmark::State& state) { SecondsPerSecond(state, false); }
void BM_BattleLateHard(benchmark::State& state) { SecondsPerSecond(state, true); }

double ResidentMegabytes() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

// A day of play with the auto-saves: what is alive after the first hour and after the 24th.
void BM_BattleDayWithAutoSaves(benchmark::State& state) {
    for (auto _ : state) {
        Run run(true, true);
        engine::Engine& e = run.session->game().engine;
        run.Play(3600);
        state.counters["nodes_hour1"] = static_cast<double>(e.Tree().Count());
        state.counters["tweens_hour1"] = static_cast<double>(e.Tweens().ActiveCount());
        state.counters["routines_hour1"] = static_cast<double>(e.Routines().Count());
        state.counters["rss_MB_hour1"] = ResidentMegabytes();
        run.Play(23 * 3600);
        state.counters["nodes_hour24"] = static_cast<double>(e.Tree().Count());
        state.counters["tweens_hour24"] = static_cast<double>(e.Tweens().ActiveCount());
        state.counters["routines_hour24"] = static_cast<double>(e.Routines().Count());
        state.counters["rss_MB_hour24"] = ResidentMegabytes();
        state.counters["boss_level"] = static_cast<double>(run.session->game().gameData.BossLv);
    }
}

BENCHMARK(BM_BattleNewGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleLateHard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleDayWithAutoSaves)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace tq
