#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "support/test_platform.h"

namespace tq {
namespace {

constexpr int kKills = 200;

// Runs in the forked child: continues from whatever is on disk and saves in a loop, reporting
// the Exp of every save that completed through the pipe. Never returns.
[[noreturn]] void SaveForever(const std::string& dir, int reportFd) {
    platform::DesktopFileSystem files(dir);
    platform::ManualClock clock(testing::kTestClockTicks, testing::kTestClockTicks);
    platform::MemoryLog log;
    platform::Platform platform{files, clock, log};
    Game game(platform, 1);
    game.save.LoadGame();
    int64_t counter = static_cast<int64_t>(game.gameData.Exp);
    for (;;) {
        game.gameData.Exp = static_cast<double>(++counter);
        game.gameData.HeroLv[counter % 40 + 1] = counter;  // vary the body's length
        if (!game.save.SaveGame()) _exit(3);
        if (write(reportFd, &counter, sizeof counter) != sizeof counter) _exit(4);
    }
}

int64_t LastReported(int fd) {
    int64_t last = 0, value = 0;
    while (read(fd, &value, sizeof value) == sizeof value) last = value;
    return last;
}

TEST(SaveCrashTest, AKillAtAnyMomentLeavesTheLatestCompletedSaveLoadable) {
    testing::TempDir dir;
    std::mt19937 rng(20261223);
    int64_t lastCompleted = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            SaveForever(dir.path(), pipeFds[1]);
        }
        close(pipeFds[1]);
        // Let the child finish one save, then kill it somewhere inside a later one.
        int64_t first = 0;
        ASSERT_EQ(read(pipeFds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        usleep(static_cast<useconds_t>(rng() % 4000));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself: " << status;
        const int64_t reported = std::max(first, LastReported(pipeFds[0]));
        close(pipeFds[0]);
        ASSERT_GE(reported, lastCompleted);
        lastCompleted = reported;

        platform::DesktopFileSystem files(dir.path());
        platform::ManualClock clock(testing::kTestClockTicks, testing::kTestClockTicks);
        platform::MemoryLog log;
        platform::Platform platform{files, clock, log};
        Game game(platform, 1);
        ASSERT_TRUE(game.save.LoadGame()) << "kill " << kill;
        // The save in flight at the kill may or may not have landed; nothing older may appear.
        const auto loaded = static_cast<int64_t>(game.gameData.Exp);
        ASSERT_GE(loaded, lastCompleted) << "kill " << kill;
        ASSERT_LE(loaded, lastCompleted + 1) << "kill " << kill;
    }
}

}  // namespace
}  // namespace tq
