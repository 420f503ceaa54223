// A correctly signed body that is no record: not a JSON object, or an object that names no field
// of the record (nor of the first-format record). Each is damaged wherever a save text is read,
// so the real game is never replaced by a new one, and the backup is never written over by it.
#include <gtest/gtest.h>

#include <filesystem>

#include "persistence/save_codec.h"
#include "save_text_fixtures.h"

namespace tq {
namespace {

using platform::LogLevel;
using testing::Checked;
using testing::DirectoryBytes;
using testing::ReadFile;
using testing::TestGame;
using testing::WriteFile;

// Signed bodies that carry no game.
const char* const kFieldlessBodies[] = {"{}", "{\"x\":1}", "[]", "\"s\"", "null"};

TEST(FieldlessBodyTest, TheLoaderFallsBackToTheBackupAndNeverReplacesIt) {
    for (const std::string body : kFieldlessBodies) {
        SCOPED_TRACE(body);
        TestGame t;
        testing::PlayAndSave(*t.game);  // Exp 4321.5 in the current file and its backup
        const std::string current = t.game->save.PathOf(Save::kCurrentFile);
        const std::string backup = t.game->save.PathOf(Save::kBackupFile);
        const std::string backupBytes = ReadFile(backup);
        WriteFile(current, "\xEF\xBB\xBF" + Checked(body));

        t.Reload();
        ASSERT_TRUE(t.game->save.LoadGame());
        EXPECT_TRUE(t.env.log.Contains(LogLevel::Warning, "新版存档损坏，尝试读取备份……"));
        EXPECT_TRUE(t.env.log.Contains(LogLevel::Info, "从新版备份读取成功（自动恢复）"));
        EXPECT_EQ(t.data().Exp, 4321.5);
        EXPECT_EQ(t.data().BossLv, 37);
        // The recovery saved the game again; the signed body did not become the backup.
        EXPECT_EQ(ReadFile(backup), backupBytes);
        t.Reload();
        ASSERT_TRUE(t.game->save.LoadGame());
        EXPECT_EQ(t.data().Exp, 4321.5);
        EXPECT_EQ(ReadFile(backup), backupBytes);
    }
}

TEST(FieldlessBodyTest, APastedTextOfNoRecordReplacesNothingInEitherBox) {
    for (const std::string body : kFieldlessBodies) {
        for (const bool oldBox : {false, true}) {
            SCOPED_TRACE(body + (oldBox ? ", old box" : ""));
            TestGame t;
            testing::OnSaveTextPanel(*t.game);
            const GameData before = t.data();
            const auto files = DirectoryBytes(t.game->save.DirectoryPath());
            const std::string text = Checked(body);
            ASSERT_TRUE(t.game->Apply(oldBox ? Command(cmd::InPortSaveOld{text}) : Command(cmd::InPortSave{text})));
            EXPECT_FALSE(t.game->ReloadRequested());
            EXPECT_EQ(t.data(), before);
            EXPECT_EQ(DirectoryBytes(t.game->save.DirectoryPath()), files);
            EXPECT_TRUE(t.game->help.screen.popup.visible);
        }
    }
}

TEST(FieldlessBodyTest, TheFirstFormatLoaderAndTheMigrationRefuseIt) {
    for (const std::string body : kFieldlessBodies) {
        SCOPED_TRACE(body);
        {
            // The settings' first-format button: neither file is a game, so nothing changes.
            TestGame t;
            testing::OnSaveTextPanel(*t.game);
            Save& save = t.game->save;
            WriteFile(save.PathOf(Save::kLegacyFile), Checked(body));
            WriteFile(save.PathOf(Save::kLegacyBackupFile), Checked(body));
            const GameData before = t.data();
            const auto files = DirectoryBytes(save.DirectoryPath());
            ASSERT_TRUE(t.game->Apply(cmd::LoadGameOld{}));
            EXPECT_FALSE(t.game->ReloadRequested());
            EXPECT_EQ(t.data(), before);
            EXPECT_EQ(DirectoryBytes(save.DirectoryPath()), files);
            EXPECT_TRUE(t.env.log.Contains(LogLevel::Error, "加载备份存档失败: 备份存档校验失败"));
        }
        {
            // A first-format file found at continue with no current save: not migrated.
            TestGame t;
            Save& save = t.game->save;
            std::filesystem::create_directories(save.DirectoryPath());
            WriteFile(save.PathOf(Save::kLegacyFile), Checked(body));
            GameDataOld old;
            old.Exp = 5;
            EXPECT_FALSE(save.TryLoadOldSave(Checked(body), old));
            EXPECT_EQ(old.Exp, 5);
            EXPECT_FALSE(save.LoadGame());
            EXPECT_TRUE(t.env.log.Contains(LogLevel::Error, "旧版存档校验失败，无法迁移"));
            EXPECT_FALSE(save.SaveChange);
            EXPECT_EQ(ReadFile(save.PathOf(Save::kLegacyFile)), Checked(body));
        }
    }
}

TEST(FieldlessBodyTest, OneKnownFieldIsEnoughAndAFirstFormatNameCounts) {
    for (const std::string body : {"{\"VSCode\":34}", "{\"x\":1,\"Exp\":5}", "{\"HeroSkillStrings\":[]}"}) {
        SCOPED_TRACE(body);
        GameData d;
        EXPECT_NO_THROW(PopulateFromBody(body, d));
    }
}

}  // namespace
}  // namespace tq
