// Cost of the real front end under the software renderer, at the portrait size 540 x 960:
// - the time from the program's start to the first title screen on the window,
// - the processor time of one main-screen frame (input, game frame, drawing, presenting),
// - the resident memory.
// Needs a display; run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/<dir>/src/app/tomequest-frame-bench
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/desktop/desktop_file_system.h"
#include "platform/desktop/system_clock.h"
#include "platform/log.h"

namespace {

using Clock = std::chrono::steady_clock;

// Kilobytes of a /proc/self/status line such as "VmRSS:".
double StatusMegabytes(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;
    return -1;
}

struct Session {
    std::string dir;
    tq::platform::MemoryLog log;
    std::unique_ptr<tq::platform::DesktopFileSystem> files;
    tq::platform::SystemClock clock;
    std::unique_ptr<tq::app::App> app;
    double startupMs = 0;
};

Session* gSession = nullptr;  // the one window of this benchmark program

void SetCounters(benchmark::State& state) {
    state.counters["start_to_title_ms"] = gSession->startupMs;
    state.counters["rss_MB"] = StatusMegabytes("VmRSS:");
    state.counters["peak_rss_MB"] = StatusMegabytes("VmHWM:");
}

// Past the first-start panel into a new game, as a player clicks through them.
void StartNewGame() {
    tq::app::App& app = *gSession->app;
    if (!app.game().main.screen.开始界面Visible) return;
    app.Submit(tq::cmd::CloseAllowMenu{});
    app.Submit(tq::cmd::NewGame{});
}

void BM_TitleScreenFrame(benchmark::State& state) {
    for (auto _ : state) gSession->app->Frame(1.0 / 60);
    SetCounters(state);
}

void BM_MainScreenFrame(benchmark::State& state) {
    StartNewGame();
    gSession->app->Submit(tq::cmd::CloseTeach{});  // the bare main screen, battle area and page
    for (auto _ : state) gSession->app->Frame(1.0 / 60);
    SetCounters(state);
}

void BM_MainScreenWithSettingsFrame(benchmark::State& state) {
    gSession->app->Submit(tq::cmd::ShowSetMenu{});
    for (auto _ : state) gSession->app->Frame(1.0 / 60);
    gSession->app->Submit(tq::cmd::CloseSetMenu{});
    SetCounters(state);
}

// The message surfaces with rich text: colours, inline pictures, wrapping, a level list.
void BM_MainScreenWithMessagesFrame(benchmark::State& state) {
    tq::Game& game = gSession->app->game();
    StartNewGame();
    tq::Help& help = game.help;
    help.GetHelp(
        "消耗<sprite index=0>野望提升<color=green>全体攻击力</color>，"
        "当前<color=red>不足</color>\n持有 <sprite name=Leader> 12.5万 与 <sprite name=Ae> 300，"
        "<sprite index=3> 神典石 x7");
    help.RelationHelp("战斗中增益");
    std::vector<std::string> list = {"自动化 等级效果"};
    for (int k = 1; k <= 12; ++k) list.push_back("Lv" + std::to_string(k) + " 每时刻自动升级一次");
    help.GetHelpList(list, 4);
    for (auto _ : state) gSession->app->Frame(1.0 / 60);
    help.CloseHelp();
    help.CloseHelpList();
    SetCounters(state);
}

// Eight heroes fighting a boss whose attack plays an effect, damage numbers in flight.
void BM_BattleFrame(benchmark::State& state) {
    tq::app::App& app = *gSession->app;
    tq::Game& game = app.game();
    StartNewGame();
    app.Submit(tq::cmd::CloseTeach{});
    tq::GameData& d = game.gameData;
    for (int id = 1; id <= 8; ++id) d.HeroLv[static_cast<size_t>(id)] = 40;
    d.BossLv = 14;  // a boss with the hit-mark effect
    d.GameStage = 40;  // past every tutorial, which would stop the battle
    d.BossHP = 1;
    game.war.刷新Boss能力();
    game.main.刷新角色能力All();
    game.war.PlaceParty();
    game.war.全回复();
    for (int i = 0; i < 300; ++i) app.Frame(1.0 / 60);  // the fight under way
    for (auto _ : state) app.Frame(1.0 / 60);
    state.counters["nodes"] = static_cast<double>(game.engine.Tree().Count());
    state.counters["tweens"] = static_cast<double>(game.engine.Tweens().ActiveCount());
    state.counters["turns"] = game.war.AllTurn;
    SetCounters(state);
}

BENCHMARK(BM_TitleScreenFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_MainScreenWithSettingsFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_MainScreenWithMessagesFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    // The renderer that tests and machines without a GPU use.
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);

    Session session;
    char pattern[] = "/tmp/tomequest-bench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    session.dir = pattern;
    session.files = std::make_unique<tq::platform::DesktopFileSystem>(session.dir);
    session.app = std::make_unique<tq::app::App>(*session.files, session.log, session.clock, 1);
    if (!session.app->Open()) {
        std::fprintf(stderr, "no window (is DISPLAY set?)\n");
        return 1;
    }
    session.app->Frame(1.0 / 60);  // the first title screen, presented
    session.startupMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("start to first title screen: %.1f ms\n", session.startupMs);
    gSession = &session;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("resident memory: %.1f MB now, %.1f MB peak\n", StatusMegabytes("VmRSS:"),
                StatusMegabytes("VmHWM:"));
    gSession = nullptr;
    session.app.reset();
    std::error_code ec;
    std::filesystem::remove_all(session.dir, ec);
    return 0;
}
