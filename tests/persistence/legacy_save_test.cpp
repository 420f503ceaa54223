// The first save format: its conversion into the current record, the migration of
// "SaveData.sav" when a game is continued, and the settings panel's first-format buttons.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <type_traits>

#include "core/game_data_fields.h"
#include "persistence/save_codec.h"
#include "persistence/save_text_messages.h"
#include "save_text_fixtures.h"

namespace tq {
namespace {

using platform::LogLevel;
using testing::Checked;
using testing::DirectoryBytes;
using testing::LegacyText;
using testing::ReadFile;
using testing::TestGame;
using testing::WriteFile;

// Copies out a short run of one hero's row for comparison. Nothing is range-checked: hero must be
// a row of the table and n at most the row's length.
std::vector<int32_t> FirstSlots(const GameData& d, size_t hero, size_t n) {
    return {d.HeroSkill[hero].begin(), d.HeroSkill[hero].begin() + static_cast<std::ptrdiff_t>(n)};
}

// Each text is split at '|' and entry i lands in slot i. An entry that is no 32-bit whole number
// leaves 0 in its own slot and does not shift the rest, so "4|x|6" gives 4, 0, 6. Spaces around a
// number and a leading plus are accepted; 9.5 and 2147483648 become 0, while -2147483648, the
// lowest value, is kept. Entries after the tenth are cut off.
TEST(LegacyConvertTest, HeroSkillTextsBecomeTheHeroSkillTable) {
    struct Case {
        const char* text;
        std::vector<int32_t> slots;  // the first ten
    };
    const Case cases[] = {
        {"3|0|5", {3, 0, 5, 0, 0, 0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"4|x|6", {4, 0, 6, 0, 0, 0, 0, 0, 0, 0}},
        {"1|2|3|4|5|6|7|8|9|10|11|12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {" 7 |+8||9.5|2147483648|-2147483648", {7, 8, 0, 0, 0, INT32_MIN, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        GameDataOld old;
        old.HeroSkillStrings[6] = c.text;
        EXPECT_EQ(FirstSlots(Save::ConvertOldToNew(old), 6, 10), c.slots) << c.text;
    }
    // Heroes beyond the table's 41 rows are dropped; a short list converts what it has.
    GameDataOld old;
    // Rows run from 0 to 40, so index 40 fills the last one and the "9" at index 41 has no row to
    // go to. The size check shows that the table did not grow for it.
    old.HeroSkillStrings[40] = "2";
    old.HeroSkillStrings[41] = "9";
    EXPECT_EQ(Save::ConvertOldToNew(old).HeroSkill[40][0], 2);
    EXPECT_EQ(Save::ConvertOldToNew(old).HeroSkill.size(), 41u);
    old.HeroSkillStrings = {"1", "2|3"};
    EXPECT_EQ(FirstSlots(Save::ConvertOldToNew(old), 1, 2), (std::vector<int32_t>{2, 3}));
}

// The text is split at commas and each piece must be number, colon, number. So 17, 3:4:5, a:1,
// 2:b, 6: and the empty piece are dropped without spoiling their neighbours. When an id comes
// twice the later count wins: 8 : 9 followed by 8:10 leaves 8 with 10.
TEST(LegacyConvertTest, TreasureTextEntriesNeedExactlyTwoNumbers) {
    struct Case {
        const char* text;
        std::map<int32_t, int32_t> entries;
    };
    const Case cases[] = {
        {"12:1,15:2,17", {{12, 1}, {15, 2}}},
        {"", {}},
        {"3:4:5,a:1,2:b,,6:", {}},
        {" 8 : 9 ,1057:3,8:10", {{8, 10}, {1057, 3}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Save::ConvertOldToNew([&] {
                      GameDataOld old;
                      old.TreasureList = c.text;
                      return old;
                  }()).TreasureList,
                  c.entries)
            << c.text;
}

// Gives every field of the first format a value of its own, different from its default.
GameDataOld Distinct() {
    GameDataOld old;
    // The counter is raised before each use, so the first field visited works with 2 and, if it is
    // a number, gets 6. One counter for the whole walk keeps numeric fields apart, so a mix-up of
    // two shows.
    int n = 1;
    ForEachOldField(old, [&n](const char*, auto& f) {
        using T = std::decay_t<decltype(f)>;
        ++n;
        if constexpr (std::is_same_v<T, bool>) f = true;
        else if constexpr (std::is_arithmetic_v<T>) f = static_cast<T>(n * 3);
        else if constexpr (std::is_same_v<T, std::string>) f = "text" + std::to_string(n);
        else if constexpr (std::is_same_v<T, TextArray>) f = {"1|2", "3"};
        else {
            // Arrays come out one element longer than their default, which shows whether a
            // conversion keeps the stored length: ArtifactsLv goes from 100 to 101.
            f.assign(f.size() + 1, static_cast<typename T::value_type>(n));
        }
    });
    old.TreasureList = "1:2";
    // The walk's value could exceed 34, and SaveGame refuses a record with a higher version, so a
    // migration could not be saved.
    old.VSCode = 30;  // one this program may write over
    return old;
}

TEST(LegacyConvertTest, EveryFieldOfTheSameNameAndTypeIsCarriedWithItsLegacyLength) {
    const GameDataOld old = Distinct();
    const GameData converted = Save::ConvertOldToNew(old);
    std::vector<std::string> carried, notCarried;
    // For each old field the inner walk looks for a new field with the same key. A missing name,
    // another type or another value puts the key in notCarried, in the order of the outer walk.
    ForEachOldField(old, [&](const char* key, const auto& oldField) {
        bool same = false, found = false;
        ForEachField(converted, [&](const char* k, const auto& field) {
            if (std::string_view(k) != key) return;
            found = true;
            // Decided at compile time because values of unrelated types, such as the text and the
            // map both named TreasureList, cannot be compared with ==.
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::decay_t<decltype(oldField)>>)
                same = field == oldField;
        });
        (found && same ? carried : notCarried).push_back(key);
    });
    EXPECT_EQ(notCarried, (std::vector<std::string>{"HeroSkillStrings", "TreasureList", "DateYMD"}));
    EXPECT_EQ(carried.size(), 46u);
    EXPECT_EQ(converted.ArtifactsLv.size(), 101u);  // the legacy length, lengthened by the next load
    EXPECT_TRUE(converted.DateYMD.IsEmpty());
    // Fields the first format did not have keep the current defaults.
    const GameData fresh;
    EXPECT_EQ(converted.Leader, fresh.Leader);
    EXPECT_EQ(converted.RareSelect, fresh.RareSelect);
    EXPECT_EQ(converted.Set3, fresh.Set3);
    EXPECT_EQ(converted.AutoTeam, fresh.AutoTeam);
}

// Fixture over a real save directory. The helpers go through t.game at each call instead of
// holding a reference, so tests may use them on both sides of t.Reload().
class LegacyFileTest : public ::testing::Test {
protected:
    Save& save() { return t.game->save; }
    std::string legacy() { return save().PathOf(Save::kLegacyFile); }
    std::string legacyBackup() { return save().PathOf(Save::kLegacyBackupFile); }
    std::string current() { return save().PathOf(Save::kCurrentFile); }
    bool Logged(LogLevel level, const std::string& line) { return t.env.log.Contains(level, line); }
    void WriteLegacy(const std::string& text) {
        std::filesystem::create_directories(save().DirectoryPath());
        WriteFile(legacy(), text);
    }
    TestGame t;
};

// The suffix is "Check" plus 32 digest characters, 37 in all, and is cut off by position from the
// end. So "{}Check12" with its 9 characters is too short, and one space after a good text moves
// the window by one and fails although the marker is there.
TEST_F(LegacyFileTest, TryLoadOldSaveRefusesWhatFailsItsChecks) {
    const std::string good = LegacyText(Distinct());
    struct Case {
        const char* what;
        std::string text;
        std::string logLine;  // "" for a silent refusal
    };
    const Case cases[] = {
        {"no marker", std::string(good.size(), 'x'), ""},
        {"shorter than the suffix", "{}Check12", "旧版存档MD5校验失败"},
        {"only the marker", "Check", "旧版存档MD5校验失败"},
        {"wrong digest", good.substr(0, good.size() - 1) + (good.back() == '0' ? "1" : "0"), "旧版存档MD5校验失败"},
        {"digest by position, not by marker", good + " ", "旧版存档MD5校验失败"},
        {"not JSON", Checked("{\"Exp\":"), "旧版存档解析失败："},
        {"a wrong type", Checked("{\"HeroLv\":\"many\"}"), "旧版存档解析失败：HeroLv: 应为数组"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t.env.log.lines.clear();
        GameDataOld old;
        // No case holds this value; it must survive each refusal, so the caller never sees a
        // half-filled record.
        old.Exp = 5;
        EXPECT_FALSE(save().TryLoadOldSave(c.text, old));
        EXPECT_EQ(old.Exp, 5);
        if (c.logLine.empty()) {
            EXPECT_TRUE(t.env.log.lines.empty());
        } else {
            ASSERT_EQ(t.env.log.lines.size(), 1u);
            EXPECT_EQ(t.env.log.lines[0].level, LogLevel::Error);
            EXPECT_TRUE(t.env.log.lines[0].message.starts_with(c.logLine)) << t.env.log.lines[0].message;
        }
    }
    GameDataOld old;
    // A leading byte order mark is removed before the digest is checked, since good was digested
    // without it. Distinct() builds equal records at every call, so a second call serves as the
    // expectation.
    ASSERT_TRUE(save().TryLoadOldSave("\xEF\xBB\xBF" + good, old));
    EXPECT_EQ(old, Distinct());
}

// The fixture pair: "SaveData.sav" and "SaveData.bak" as this game's SaveGameOld writes them.
void WriteFixturePair(Game& g) {
    testing::PlayAndSave(g);
    g.gameData.Exp = 111;
    // This file becomes SaveData.bak at the next SaveGameOld. Exp 111 in the backup and 222 in the
    // main file tell later tests which of the two was read.
    ASSERT_TRUE(g.save.SaveGameOld());
    g.gameData.Exp = 222;
    g.gameData.HeroLv[4] = 17;
    g.gameData.Seed = "Ab3dEf7h";
    ASSERT_TRUE(g.save.SaveGameOld());
}

TEST_F(LegacyFileTest, SaveGameOldWritesTheFirstFormWithThePreviousFileAsItsBackup) {
    WriteFixturePair(*t.game);
    const std::string text = ReadFile(legacy());
    ASSERT_GE(text.size(), 37u);
    EXPECT_EQ(text, Checked(text.substr(0, text.size() - 37)));
    const auto body = nlohmann::json::parse(text.substr(0, text.size() - 37));
    EXPECT_EQ(body["Exp"], 222);
    EXPECT_EQ(body["VSCode"], 34);
    // The written form has no key for these four. For TreasureList this is why LoadGameOld, tested
    // below, leaves the running game's table as it finds it.
    for (const char* absent : {"HeroSkill", "Team", "TreasureList", "DateYMD"}) EXPECT_FALSE(body.contains(absent)) << absent;
    EXPECT_EQ(nlohmann::json::parse(ReadFile(legacyBackup()).substr(0, ReadFile(legacyBackup()).size() - 37))["Exp"], 111);
    EXPECT_FALSE(t.env.files.Exists(save().PathOf(Save::kLegacyTempFile)));
    EXPECT_EQ(t.game->help.screen.popup.text, save_text::kOldSaved + legacy());
}

TEST_F(LegacyFileTest, AFirstFormatFileMigratesOnceAndTheGameReloadsOverTheNewSave) {
    WriteFixturePair(*t.game);
    // Loading tries the current file and its backup before the first format, so both must go for
    // the migration to start.
    for (const char* file : {Save::kCurrentFile, Save::kBackupFile}) std::filesystem::remove(save().PathOf(file));
    const std::string legacyBytes = ReadFile(legacy());
    t.Reload();
    ASSERT_TRUE(save().screen.continueButtonVisible);  // the first-format file counts as a save
    ASSERT_TRUE(t.game->Apply(cmd::ContinueGame{}));
    EXPECT_TRUE(Logged(LogLevel::Info, "读取旧版存档成功，开始迁移…"));
    EXPECT_TRUE(Logged(LogLevel::Info, "旧版存档迁移 → 新版格式成功"));
    // ContinueGame saves the converted record and then asks for a reload, so the game starts from
    // the new file. SaveChange, left true when LoadGame is called directly, is false again by now.
    EXPECT_TRUE(t.game->ReloadRequested());
    EXPECT_EQ(save().screen.reloadNotice, save_text::kMigratedNotice);
    EXPECT_FALSE(save().SaveChange);
    ASSERT_TRUE(t.env.files.Exists(current()));

    t.Reload();
    t.env.log.lines.clear();
    ASSERT_TRUE(t.game->Apply(cmd::ContinueGame{}));
    EXPECT_TRUE(Logged(LogLevel::Info, "加载新版存档成功"));
    EXPECT_FALSE(Logged(LogLevel::Info, "读取旧版存档成功，开始迁移…"));
    EXPECT_FALSE(t.game->ReloadRequested());
    EXPECT_FALSE(t.game->main.screen.开始界面Visible);
    EXPECT_EQ(t.data().HeroLv[4], 17);
    EXPECT_EQ(t.data().Seed, "Ab3dEf7h");
    EXPECT_EQ(t.data().ArtifactsLv.size(), 200u);
    // The daily reset ran: the first format's date is not carried over.
    EXPECT_EQ(t.data().DateYMD.ticks, t.env.clock.UtcTicks());
    // The first-format file stays as it was.
    EXPECT_EQ(ReadFile(legacy()), legacyBytes);
}

TEST_F(LegacyFileTest, AFirstFormatRecordMigratesWithItsHeroSkillsAndTreasures) {
    GameDataOld old = Distinct();
    // Distinct() leaves just two texts in this list, so index 2 needs a longer list first.
    old.HeroSkillStrings.assign(100, "");
    old.HeroSkillStrings[2] = "3|0|5";
    old.TreasureList = "12:1,15:2,17";
    old.HeroSet = {0, 1, 6, 8, 4, 2, 5, 3, 7, 0};
    old.Formation = 1;
    WriteLegacy(LegacyText(old));
    ASSERT_TRUE(save().LoadGame());
    // Called directly, LoadGame migrates, writes the new save and sets SaveChange, and the test
    // does the reload itself. The values below have therefore passed through the converted record,
    // the new file and its loader.
    EXPECT_TRUE(save().SaveChange);
    t.Reload();
    ASSERT_TRUE(save().LoadGame());
    EXPECT_EQ(FirstSlots(t.data(), 2, 3), (std::vector<int32_t>{3, 0, 5}));
    EXPECT_EQ(t.data().TreasureList, (std::map<int32_t, int32_t>{{12, 1}, {15, 2}}));
    EXPECT_EQ(t.data().Exp, old.Exp);
}

TEST_F(LegacyFileTest, AFirstFormatFileThatFailsIsKeptAndLogged) {
    const std::string text = LegacyText(Distinct());
    // Swaps the last digest character for another hex digit, so length and marker stay right and
    // the digest comparison is what fails.
    WriteLegacy(text.substr(0, text.size() - 1) + (text.back() == 'a' ? "b" : "a"));
    const auto files = DirectoryBytes(save().DirectoryPath());
    t.Reload();
    ASSERT_TRUE(t.game->Apply(cmd::ContinueGame{}));
    EXPECT_TRUE(Logged(LogLevel::Error, "旧版存档MD5校验失败"));
    EXPECT_TRUE(Logged(LogLevel::Error, "旧版存档校验失败，无法迁移"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "未找到可用存档，使用默认数据"));
    EXPECT_TRUE(save().startedOverDamagedSave);
    EXPECT_FALSE(t.game->ReloadRequested());
    EXPECT_EQ(DirectoryBytes(save().DirectoryPath()), files);
    EXPECT_FALSE(t.game->help.screen.popup.visible);  // load failures show no popup
    EXPECT_EQ(t.data().HeroLv[1], 1);  // a new game
}

TEST_F(LegacyFileTest, DamagedCurrentFilesAreSetAsideBeforeTheMigrationWritesItsSave) {
    WriteLegacy(LegacyText(Distinct()));
    // With the current file damaged and no backup present, loading falls through to the first
    // format. The damaged text must be set aside first, as the migration's own save takes over the
    // current name.
    WriteFile(current(), "damaged");
    ASSERT_TRUE(save().LoadGame());
    EXPECT_TRUE(Logged(LogLevel::Warning, "新版存档损坏，尝试读取备份……"));
    EXPECT_TRUE(save().SaveChange);
    int kept = 0;
    for (const auto& e : std::filesystem::directory_iterator(save().DirectoryPath()))
        kept += e.path().filename().string().starts_with("SaveDataV2.sav.damaged-") && ReadFile(e.path()) == "damaged";
    EXPECT_EQ(kept, 1);
}

TEST_F(LegacyFileTest, AMigrationThatCannotBeSavedPlaysOnWithoutReloading) {
    testing::FaultyGame g;
    std::filesystem::create_directories(g.game.save.DirectoryPath());
    WriteFile(g.game.save.PathOf(Save::kLegacyFile), LegacyText(Distinct()));
    // WriteFile goes round the faulty file system, so the legacy file is in place; from here each
    // text the game writes fails.
    g.faulty.Add(platform::FaultyFileSystem::Fault(platform::FileOp::WriteAllText).Forever());
    g.game.save.SaveCheck();
    ASSERT_TRUE(g.game.Apply(cmd::ContinueGame{}));
    // A reload would drop the converted record, which exists in memory alone.
    EXPECT_FALSE(g.game.ReloadRequested());
    EXPECT_FALSE(g.game.main.screen.开始界面Visible);
    EXPECT_EQ(g.game.gameData.Seed, Distinct().Seed);  // the migrated record, played on
    EXPECT_TRUE(g.env.log.Contains(LogLevel::Warning, "旧版存档迁移后未能保存，本次直接使用迁移的数据"));
}

class LoadGameOldTest : public LegacyFileTest {
protected:
    void SetUp() override {
        WriteFixturePair(*t.game);  // .sav holds Exp 222, .bak Exp 111
        t.game->help.CloseHelp();
        t.game->Apply(cmd::ShowSetMenu{});
        t.game->Apply(cmd::ShowSaveTextMenu{});
        // Neither file holds Exp 5 or this treasure table, so the tests can tell loaded values
        // from kept ones.
        t.data().Exp = 5;
        t.data().TreasureList = {{3, 1}};
        t.env.log.lines.clear();
    }
};

TEST_F(LoadGameOldTest, ReadsTheFirstFormatFileSavesItAndReloads) {
    ASSERT_TRUE(t.game->Apply(cmd::LoadGameOld{}));
    EXPECT_TRUE(Logged(LogLevel::Info, "存档校验成功"));
    EXPECT_TRUE(t.game->ReloadRequested());
    EXPECT_EQ(save().screen.reloadNotice, save_text::kLoadedOldNotice);
    EXPECT_EQ(t.data().Exp, 222);
    // What the first form does not carry stays as the running game had it.
    EXPECT_EQ(t.data().TreasureList, (std::map<int32_t, int32_t>{{3, 1}}));
    // The 222 seen so far was in memory; loading after a reload shows that it also reached the
    // current-format file.
    t.Reload();
    ASSERT_TRUE(save().LoadGame());
    EXPECT_EQ(t.data().Exp, 222);
}

TEST_F(LoadGameOldTest, FallsBackToTheBackupThenGivesUp) {
    // Three stages follow on one fixture: a damaged main file falls back to the backup with Exp
    // 111, two damaged files change nothing and bring up a popup, and two missing ones are logged
    // as a warning.
    WriteFile(legacy(), "damaged");
    ASSERT_TRUE(t.game->Apply(cmd::LoadGameOld{}));
    EXPECT_TRUE(Logged(LogLevel::Error, "存档校验失败"));
    EXPECT_TRUE(Logged(LogLevel::Error, "加载主存档失败: 主存档校验失败，尝试读取备份存档"));
    EXPECT_TRUE(Logged(LogLevel::Info, "成功恢复存档自: 备份存档"));
    EXPECT_EQ(t.data().Exp, 111);

    t.Reload();
    t.game->Apply(cmd::ContinueGame{});
    t.game->Apply(cmd::ShowSetMenu{});
    t.game->Apply(cmd::ShowSaveTextMenu{});
    WriteFile(legacyBackup(), "damaged too");
    const GameData before = t.data();
    const auto files = DirectoryBytes(save().DirectoryPath());
    t.env.log.lines.clear();
    ASSERT_TRUE(t.game->Apply(cmd::LoadGameOld{}));
    EXPECT_TRUE(Logged(LogLevel::Error, "加载备份存档失败: 备份存档校验失败"));
    EXPECT_EQ(t.game->help.screen.popup.text, save_text::kOldLoadFailed);
    EXPECT_FALSE(t.game->ReloadRequested());
    EXPECT_EQ(t.data(), before);
    EXPECT_EQ(DirectoryBytes(save().DirectoryPath()), files);

    std::filesystem::remove(legacy());
    std::filesystem::remove(legacyBackup());
    t.game->help.CloseHelp();
    ASSERT_TRUE(t.game->Apply(cmd::LoadGameOld{}));
    EXPECT_TRUE(Logged(LogLevel::Warning, "存档不存在，无法加载"));
    EXPECT_EQ(t.data(), before);
}

// LegacyText writes the text fields that SaveGameOld leaves out, and the whole record is
// converted. TreasureList is replaced, not merged: the {3, 1} from SetUp is gone and {9, 4} alone
// remains.
TEST_F(LoadGameOldTest, AFirstFormatRecordIsConvertedNotReadFieldByField) {
    GameDataOld old;
    old.Exp = 42;
    old.HeroSkillStrings[1] = "6|7";
    old.TreasureList = "9:4";
    WriteFile(legacy(), LegacyText(old));
    ASSERT_TRUE(t.game->Apply(cmd::LoadGameOld{}));
    EXPECT_EQ(t.data().Exp, 42);
    EXPECT_EQ(FirstSlots(t.data(), 1, 2), (std::vector<int32_t>{6, 7}));
    EXPECT_EQ(t.data().TreasureList, (std::map<int32_t, int32_t>{{9, 4}}));
}

}  // namespace
}  // namespace tq
