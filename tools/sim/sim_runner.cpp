#include "sim_runner.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/game.h"
#include "persistence/save_codec.h"
#include "platform/desktop/desktop_file_system.h"
#include "platform/desktop/stderr_log.h"
#include "platform/desktop/system_clock.h"
#include "screen_dump.h"

namespace tq::sim {

namespace {

bool WriteOutput(const std::string& target, const std::string& text, std::ostream& out,
                 platform::Log& log) {
    if (target == "-") {
        out << text << '\n';
        return true;
    }
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file << text << '\n';
    if (!file) {
        log.Error("无法写入: " + target);
        return false;
    }
    return true;
}

bool StartFromState(Game& game, const std::string& path, platform::Log& log) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        log.Error("无法读取状态文件: " + path);
        return false;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    GameData fresh = game.gameData;
    try {
        const std::string text = buffer.str();
        PopulateFromBody(StripBom(text), fresh);
        NormalizeLoadedRecord(fresh, [&log](const std::string& line) { log.Warning(line); });
    } catch (const std::exception& e) {
        log.Error(std::string("状态文件无效: ") + e.what());
        return false;
    }
    game.gameData = std::move(fresh);
    game.main.StartLoadedGame();
    return true;
}

}  // namespace

int RunSim(const SimOptions& options, std::ostream& out) {
    platform::StderrLog log;
    platform::DesktopFileSystem files(options.dataDir);
    platform::ManualClock clock = options.localClockTicks
                                      ? platform::ManualClockFromLocal(*options.localClockTicks)
                                      : platform::ManualClock(platform::SystemClock().LocalTicks(),
                                                              platform::SystemClock().UtcTicks());
    platform::Platform platform{files, clock, log};
    Game game(platform, options.seed);

    switch (options.start) {
        case StartMode::New:
            game.main.NewGame();
            break;
        case StartMode::Continue:
            game.main.ContinueGame();
            break;
        case StartMode::State:
            if (!StartFromState(game, options.stateFile, log)) return 1;
            break;
        case StartMode::None:
            return 2;
    }

    // Whole frames of dt; the clock moves with the simulated time, in whole 100-ns ticks.
    const auto frames = static_cast<int64_t>(std::floor(options.seconds / options.dt + 1e-9));
    const auto frameTicks = static_cast<int64_t>(std::llround(options.dt * kTicksPerSecond));
    for (int64_t f = 0; f < frames; ++f) {
        clock.Advance(frameTicks);
        game.Frame(options.dt);
    }

    int code = 0;
    if (options.save && !game.save.SaveGame()) code = 1;
    if (!options.dumpFile.empty() && !WriteOutput(options.dumpFile, SerializeBody(game.gameData), out, log))
        code = 1;
    if (!options.screenFile.empty() &&
        !WriteOutput(options.screenFile, DumpScreens(game).dump(2), out, log))
        code = 1;
    return code;
}

}  // namespace tq::sim
