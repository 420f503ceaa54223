#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/game.h"
#include "platform/clock.h"
#include "platform/desktop/desktop_file_system.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace tq::testing {

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// 2026-06-01 12:00:00, local and UTC alike unless a test moves one of them.
constexpr int64_t kTestClockTicks = 639'159'120'000'000'000;

// The outside world of one test game: a real file system in a temporary directory, a driven
// clock, a log that keeps every line and a clipboard in memory.
struct TestPlatform {
    TempDir dir;
    platform::DesktopFileSystem files{dir.path()};
    platform::ManualClock clock{kTestClockTicks, kTestClockTicks};
    platform::MemoryLog log;
    platform::MemoryClipboard clipboard;
    platform::Platform platform{files, clock, log, &clipboard};
};

// A game over its own test platform.
struct TestGame {
    explicit TestGame(uint32_t seed = 1) : game(std::make_unique<Game>(env.platform, seed)) {}
    // Builds the next scene over the same files and clock, as a reload does.
    void Reload(uint32_t seed = 1) {
        game.reset();
        game = std::make_unique<Game>(env.platform, seed);
    }
    GameData& data() { return game->gameData; }

    TestPlatform env;
    std::unique_ptr<Game> game;
};

}  // namespace tq::testing
