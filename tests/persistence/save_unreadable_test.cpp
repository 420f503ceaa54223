// LoadGame with save files that cannot be read at all (no permission, an I/O error) as opposed
// to files whose text is refused: the unreadable ones are kept, never written over.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "save_fixtures.h"

namespace tq {
namespace {

using platform::FileOp;
using platform::LogLevel;
using Fault = platform::FaultyFileSystem::Fault;
using testing::FaultyGame;
using testing::ReadFile;
using testing::WriteFile;

constexpr const char* kBlockedPopup =
    "存档文件无法读取，也无法另行保留。\n为免覆盖该存档，本次游戏的进度不会保存。\n"
    "请检查存档目录的权限后重新启动游戏。";

// The files set aside in the save directory, by the name they were set aside from.
std::vector<std::string> SetAsideCopies(const std::string& dir, const std::string& name) {
    std::vector<std::string> texts;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().starts_with(name + ".damaged-"))
            texts.push_back(ReadFile(e.path().string()));
    return texts;
}

class SaveUnreadableTest : public ::testing::Test {
protected:
    // Saves Exp 1 then Exp 2: the backup holds 1, the current file 2.
    SaveUnreadableTest() {
        g.game.gameData.Exp = 1;
        EXPECT_TRUE(save().SaveGame());
        g.game.gameData.Exp = 2;
        EXPECT_TRUE(save().SaveGame());
        currentText = ReadFile(current);
        backupText = ReadFile(backup);
        g.game.gameData.Exp = 0;
    }
    Save& save() { return g.game.save; }
    FaultyGame g;
    const std::string current = g.game.save.PathOf(Save::kCurrentFile);
    const std::string backup = g.game.save.PathOf(Save::kBackupFile);
    std::string currentText, backupText;
};

TEST_F(SaveUnreadableTest, AnUnreadableCurrentFileIsSetAsideBeforeTheBackupReplacesIt) {
    g.faulty.Add(Fault(FileOp::ReadAllText).OnPath(current).Saying("Permission denied"));
    ASSERT_TRUE(save().LoadGame());
    EXPECT_EQ(g.game.gameData.Exp, 1);
    EXPECT_TRUE(g.env.log.Contains(LogLevel::Error, "V2存档读取异常：Permission denied"));
    EXPECT_TRUE(g.env.log.Contains(LogLevel::Info, "从新版备份读取成功（自动恢复）"));
    // The newer save is kept whole, and the recovery wrote the backup's record as the current.
    EXPECT_EQ(SetAsideCopies(save().DirectoryPath(), Save::kCurrentFile),
              std::vector<std::string>{currentText});
    EXPECT_EQ(ReadFile(backup), backupText);
    EXPECT_TRUE(save().TryLoadNewSave(current));
    EXPECT_EQ(g.game.gameData.Exp, 1);
    EXPECT_FALSE(save().SavingBlocked());
    EXPECT_FALSE(save().startedOverDamagedSave);
}

TEST_F(SaveUnreadableTest, AFileThatCanBeNeitherReadNorSetAsideIsNeverWrittenOver) {
    g.faulty.Add(Fault(FileOp::ReadAllText).OnPath(current).Saying("Input/output error").Forever());
    g.faulty.Add(Fault(FileOp::Move).OnPath(".damaged-").Saying("Read-only file system").Forever());
    ASSERT_TRUE(save().LoadGame());  // the player goes on from the backup
    EXPECT_EQ(g.game.gameData.Exp, 1);
    EXPECT_TRUE(save().SavingBlocked());
    EXPECT_TRUE(g.env.log.Contains(LogLevel::Error, "无法保留损坏的存档: Read-only file system"));
    EXPECT_TRUE(g.env.log.Contains(LogLevel::Error,
                                   "存档无法读取，也无法另行保留，本次游戏不再存档: " + current));
    EXPECT_EQ(g.game.help.screen.popup.text, kBlockedPopup);

    // Neither the recovery nor the auto-saves of a whole minute of play touch the files.
    g.game.gameData.BossLv = 3;
    g.game.main.screen.开始界面Visible = false;
    for (int i = 0; i < 60; ++i) {
        g.env.clock.Advance(kTicksPerSecond);
        g.game.Frame(1.0);
    }
    EXPECT_FALSE(save().SaveGame());
    g.faulty.Clear();
    EXPECT_EQ(ReadFile(current), currentText);
    EXPECT_EQ(ReadFile(backup), backupText);
    EXPECT_FALSE(g.env.files.Exists(save().PathOf(Save::kTempFile)));
    EXPECT_EQ(g.faulty.Calls(FileOp::WriteAllText), 2);  // the two saves of the fixture only
}

TEST_F(SaveUnreadableTest, AnUnreadableBackupBehindARefusedCurrentFileIsKeptToo) {
    WriteFile(current, "garbage");
    g.faulty.Add(Fault(FileOp::ReadAllText).OnPath(backup).Forever());
    g.faulty.Add(Fault(FileOp::Move).OnPath("SaveDataV2.bak.damaged-").Forever());
    g.game.main.ContinueGame();
    EXPECT_TRUE(save().startedOverDamagedSave);
    EXPECT_TRUE(save().SavingBlocked());
    EXPECT_EQ(g.game.help.screen.popup.text, kBlockedPopup);
    EXPECT_EQ(g.game.gameData.HeroLv[1], 1);  // a new game
    EXPECT_EQ(SetAsideCopies(save().DirectoryPath(), Save::kCurrentFile),
              std::vector<std::string>{"garbage"});
    EXPECT_FALSE(save().SaveGame());
    EXPECT_FALSE(save().SaveGame());
    g.faulty.Clear();
    EXPECT_EQ(ReadFile(backup), backupText);
}

TEST_F(SaveUnreadableTest, AFifoUnderTheCurrentNameIsPassedOverForTheBackup) {
    std::filesystem::remove(current);
    ASSERT_EQ(::mkfifo(current.c_str(), 0600), 0);
    ::alarm(20);  // a read that waits for a writer ends the test run instead of hanging it
    const bool loaded = save().LoadGame();
    ::alarm(0);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(g.game.gameData.Exp, 1);
    EXPECT_TRUE(save().TryLoadNewSave(current));  // a regular file again, from the backup
}

enum class File { Missing, Good, Refused, Unreadable };

struct OutcomeCase {
    File current, backup;
    bool loaded;
    bool startedOver;
};

class SaveOutcomeTest : public SaveUnreadableTest, public ::testing::WithParamInterface<OutcomeCase> {
protected:
    void Prepare(const std::string& path, File kind) {
        if (kind == File::Missing) std::filesystem::remove(path);
        if (kind == File::Refused) WriteFile(path, "garbage");
        if (kind == File::Unreadable) g.faulty.Add(Fault(FileOp::ReadAllText).OnPath(path).Forever());
    }
};

TEST_P(SaveOutcomeTest, ANewGameOverSaveFilesIsReported) {
    const auto c = GetParam();
    Prepare(current, c.current);
    Prepare(backup, c.backup);
    EXPECT_EQ(save().LoadGame(), c.loaded);
    EXPECT_EQ(save().startedOverDamagedSave, c.startedOver);
    EXPECT_FALSE(save().SavingBlocked());
    // Whatever could not be read was kept with its text, and only a lone refusal is replaced.
    const std::string dir = save().DirectoryPath();
    if (c.current == File::Unreadable) {
        EXPECT_EQ(SetAsideCopies(dir, Save::kCurrentFile), std::vector<std::string>{currentText});
    }
    if (c.backup == File::Unreadable && !c.loaded) {
        EXPECT_EQ(SetAsideCopies(dir, Save::kBackupFile), std::vector<std::string>{backupText});
    }
    // A later LoadGame that finds a good file clears the report.
    if (c.startedOver) {
        g.faulty.Clear();
        ASSERT_TRUE(save().SaveGame());
        ASSERT_TRUE(save().LoadGame());
        EXPECT_FALSE(save().startedOverDamagedSave);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveOutcomeTest,
    ::testing::Values(OutcomeCase{File::Missing, File::Missing, false, false},
                      OutcomeCase{File::Good, File::Refused, true, false},
                      OutcomeCase{File::Refused, File::Good, true, false},
                      OutcomeCase{File::Unreadable, File::Good, true, false},
                      OutcomeCase{File::Refused, File::Missing, false, true},
                      OutcomeCase{File::Missing, File::Refused, false, true},
                      OutcomeCase{File::Refused, File::Refused, false, true},
                      OutcomeCase{File::Unreadable, File::Missing, false, true},
                      OutcomeCase{File::Refused, File::Unreadable, false, true},
                      OutcomeCase{File::Unreadable, File::Unreadable, false, true}));

}  // namespace
}  // namespace tq
