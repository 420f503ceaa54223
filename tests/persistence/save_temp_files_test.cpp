// What interrupted or failed saves leave in the save directory, and the start-up clean-up.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/faulty_file_system.h"
#include "support/test_platform.h"

namespace tq {
namespace {

using platform::LogLevel;
namespace fs = std::filesystem;

// Sorted because a directory walk has no fixed order. '.' sorts before letters, so copy
// temporaries come first.
std::vector<std::string> Entries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Saves in a child process that the file size limit kills (SIGXFSZ) as soon as a write passes
// `limitBytes`, as a kill in the middle of a save would. `nameBytes` sets the size of the text.
void SaveKilledPastLimit(const std::string& dataDir, rlim_t limitBytes, size_t nameBytes) {
    // The parent alone checks results; the child builds its own game over the same directory and
    // ends by signal or _exit, so it does not run the rest of the test program.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::DesktopFileSystem files(dataDir);
        platform::ManualClock clock(testing::kTestClockTicks, testing::kTestClockTicks);
        platform::MemoryLog log;
        platform::Platform platform{files, clock, log};
        Game game(platform, 1);
        game.gameData.UserName = std::string(nameBytes, 'n');
        // SIGXFSZ would write a core file by default, so the size allowed for one is set to zero.
        const rlimit noCore{0, 0};
        const rlimit limit{limitBytes, limitBytes};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_DFL);
        game.save.SaveGame();
        ::_exit(0);  // not reached when the limit was passed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A normal exit would mean that the save stayed under the limit and nothing was interrupted.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
}

TEST(SaveTemporaryFilesTest, KilledSavesLeaveTemporariesThatTheCleanUpRemoves) {
    testing::TestGame t;
    Save& save = t.game->save;
    // The name makes the current file pass 20,000 bytes, so a copy of it breaks a limit of 10,000
    // and fits in 40,000.
    t.data().UserName = std::string(20'000, 'o');
    ASSERT_TRUE(save.SaveGame());
    const std::string dir = save.DirectoryPath();
    // Killed while copying the 20 kB current file to the backup.
    SaveKilledPastLimit(t.env.dir.path(), 10'000, 30'000);
    // Killed while writing the 60 kB new text, after the copy went through.
    SaveKilledPastLimit(t.env.dir.path(), 40'000, 60'000);
    // Sorted, the four are the copy temporary with its leading dot, the backup, the current file
    // and the unfinished text. The second run left the first run's temporary alone.
    std::vector<std::string> names = Entries(dir);
    ASSERT_EQ(names.size(), 4u) << ::testing::PrintToString(names);
    EXPECT_TRUE(platform::IsCopyTemporaryName(names[0], Save::kBackupFile)) << names[0];
    EXPECT_EQ(names[1], Save::kBackupFile);
    EXPECT_EQ(names[2], Save::kCurrentFile);
    EXPECT_EQ(names[3], Save::kTempFile);
    const std::string copyTemp = save.PathOf(names[0].c_str());
    const std::string temp = save.PathOf(Save::kTempFile);

    t.Reload();
    EXPECT_EQ(t.game->save.RemoveStaleTemporaryFiles(), 2);
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{Save::kBackupFile, Save::kCurrentFile}));
    EXPECT_TRUE(t.env.log.Contains(LogLevel::Info, "已删除残留的临时文件: " + copyTemp));
    EXPECT_TRUE(t.env.log.Contains(LogLevel::Info, "已删除残留的临时文件: " + temp));
    ASSERT_TRUE(t.game->save.LoadGame());
    // The size is that of the save completed before the two kills; neither 30,000 nor 60,000 came
    // through.
    EXPECT_EQ(t.data().UserName.size(), 20'000u);
}

TEST(SaveTemporaryFilesTest, OnlyTheSaveTemporariesAreRemoved) {
    testing::TestGame t;
    const std::string dir = t.game->save.DirectoryPath();
    fs::create_directories(dir);
    // Stale names are a save file's name plus .tmp, or a dot, a save file's name, another dot and
    // six characters.
    const std::vector<std::string> stale = {"SaveDataV2.sav.tmp", ".SaveDataV2.bak.Ab12Zx",
                                            ".SaveDataV2.sav.x9Y8z7", "SaveData.sav.tmp",
                                            ".SaveData.bak.Q1w2E3"};
    // Near misses: seven characters instead of six, a foreign name in the middle, and .tmp2, which
    // merely begins like a temporary. Files set aside as damaged stay too.
    const std::vector<std::string> kept = {
        ".SaveDataV2.bak.toolong", ".other.Ab12Zx", "SaveData.sav", "SaveDataV2.bak",
        "SaveDataV2.sav", "SaveDataV2.sav.damaged-639159120000", "SaveDataV2.sav.tmp2", "notes.txt"};
    for (const auto& name : stale) std::ofstream(dir + "/" + name) << "x";
    for (const auto& name : kept) std::ofstream(dir + "/" + name) << "x";
    EXPECT_EQ(t.game->save.RemoveStaleTemporaryFiles(), 5);
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(dir), expected);
}

TEST(SaveTemporaryFilesTest, CleanUpFailuresAreLoggedAndSkipped) {
    testing::TestPlatform env;
    platform::FaultyFileSystem faulty{env.files};
    platform::Platform platform{faulty, env.clock, env.log};
    Game game{platform, 1};
    // No save directory yet: nothing to do, nothing logged.
    EXPECT_EQ(game.save.RemoveStaleTemporaryFiles(), 0);
    EXPECT_TRUE(env.log.lines.empty());

    const std::string dir = game.save.DirectoryPath();
    fs::create_directories(dir);
    for (const char* name : {"SaveDataV2.sav.tmp", ".SaveDataV2.bak.Ab12Zx"})
        std::ofstream(dir + "/" + name) << "x";
    // Hits the .tmp file alone; the copy temporary is still deleted, which makes the count 1 and
    // shows that one failure does not end the walk.
    faulty.Add(platform::FaultyFileSystem::Fault(platform::FileOp::Delete)
                   .OnPath(".tmp")
                   .Saying("permission denied"));
    EXPECT_EQ(game.save.RemoveStaleTemporaryFiles(), 1);
    EXPECT_TRUE(env.log.Contains(LogLevel::Warning, "无法删除残留的临时文件: permission denied"));
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"SaveDataV2.sav.tmp"});

    // If the directory cannot be listed nothing is removed, and the result is 0 with a warning
    // instead of an exception.
    faulty.Add(platform::FaultyFileSystem::Fault(platform::FileOp::ListDirectory).Saying("EIO"));
    EXPECT_EQ(game.save.RemoveStaleTemporaryFiles(), 0);
    EXPECT_TRUE(env.log.Contains(LogLevel::Warning, "无法检查存档目录: EIO"));
}

TEST(SaveTemporaryFilesTest, AFailedSaveRemovesItsPartialTextAtOnce) {
    testing::TestPlatform env;
    platform::FaultyFileSystem faulty{env.files};
    platform::Platform platform{faulty, env.clock, env.log};
    Game game{platform, 1};
    ASSERT_TRUE(game.save.SaveGame());
    const std::string temp = game.save.PathOf(Save::kTempFile);
    // The two steps leave different remains: a failing write leaves half a text, a failing move
    // comes after the text was written. In both cases the temporary must be gone when SaveGame
    // returns.
    for (const platform::FileOp op : {platform::FileOp::WriteAllText, platform::FileOp::Move}) {
        SCOPED_TRACE(platform::FileOpName(op));
        faulty.Add(platform::FaultyFileSystem::Fault(op).Saying("No space left on device").WritingHalf());
        EXPECT_FALSE(game.save.SaveGame());
        EXPECT_FALSE(env.files.Exists(temp));
    }
    // A temporary file that cannot be removed is only logged.
    faulty.Add(platform::FaultyFileSystem::Fault(platform::FileOp::Move));
    // Two faults are needed: the move makes the save fail and the delete then stops the tidying.
    faulty.Add(platform::FaultyFileSystem::Fault(platform::FileOp::Delete).Saying("EROFS"));
    EXPECT_FALSE(game.save.SaveGame());
    EXPECT_TRUE(env.log.Contains(LogLevel::Warning, "无法删除临时文件: EROFS"));
}

}  // namespace
}  // namespace tq
