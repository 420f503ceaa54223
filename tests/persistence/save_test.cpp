/*
 * Checks how a game record becomes a checked text on disk and comes back, and what happens when
 * that text is edited, damaged, short, out of range or cannot be written. SaveTest cases share a
 * fixture holding one game: they set fields or plant a handmade text, save or load, then compare
 * fields, log lines and files. Planted texts mostly go through Checked, so the digest matches and
 * the loader reaches the parsing or repair under test. Round trips reload the game or overwrite a
 * field before loading, so a value left in memory cannot pass for a loaded one. Cases with a
 * failing disk use a game over a faulty file system instead.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/game_data_fields.h"
#include "persistence/save_codec.h"
#include "platform/digest.h"
#include "platform/faulty_file_system.h"
#include "save_fixtures.h"
#include "support/bits.h"
#include "support/test_platform.h"

namespace tq {
namespace {

using platform::LogLevel;
using testing::TestGame;

// The digest covers the body with this appended, while the file holds the body, the marker and the
// digest without it.
constexpr std::string_view kSalt = TOMEQUEST_SAVE_SALT;

using testing::Checked;
using testing::FaultyGame;
using testing::ReadFile;
using testing::WriteFile;

// A record that exercises every kind of field.
void FillRich(GameData& d) {
    // Doubles must come back bit for bit, so a writer that cut digits would break the round trip
    // here.
    d.Exp = 1.2345678901234567e89;
    d.BossHP = 0.1;
    d.BossLv = 321;
    d.BossMaxLvHard = 449;
    d.Hard = 1;
    d.Formation = 2;
    // 40 is the highest hero number the loader accepts (41 is cleared to 0), so the upper edge is
    // covered.
    d.HeroLv[40] = 1000;
    d.TomeStone[19] = 123456789012LL;  // 64-bit counts beyond 32 bits
    d.ADCD1 = 9'000'000'000LL;
    d.HeroSkill[40][9] = 7;
    // The first entry is the formation kind and the rest name heroes, none twice. A repeated hero
    // or a value out of range would be repaired on load, and the round trip would then differ.
    d.Team[2] = {1, 3, 4, 5, 0, 0, 0, 0, 40, 0};
    // -1 marks an entry without a choice; 0 and 2 are valid values, so loading leaves this list as
    // it is.
    d.AutoTeam = {0, 2, -1, -1, -1};
    // Over the zeros the treasure catalogue writes for every treasure when a game starts.
    d.TreasureList[0] = 1;
    d.TreasureList[33] = 2;
    d.TreasureList[1057] = 3;
    d.Seed = "Ab3dEf7h";
    // Puts the marker word, quotes, a backslash and non-ASCII text into the body, so both the
    // escaping and the split at the last marker are put to work.
    d.UserName = "玩家\"Check\"\\名";
    d.DateYMD = {639'139'824'845'000'000, true};
    d.ADAllow = true;
    d.DamageRecordData = {1.5, 2.5, 3.5, 0, 0};
    d.HeroAutoMaxCost = 5e300;
    d.Set2 = 2;
}

// gtest builds a new fixture for each test, so fields and log lines do not carry over from one to
// the next. The accessors go through t on each call instead of keeping references, so they stay
// right even if a reload replaces the game.
class SaveTest : public ::testing::Test {
protected:
    Save& save() { return t.game->save; }
    GameData& d() { return t.data(); }
    std::string current() { return save().PathOf(Save::kCurrentFile); }
    std::string backup() { return save().PathOf(Save::kBackupFile); }
    bool Logged(LogLevel level, const std::string& line) { return t.env.log.Contains(level, line); }
    TestGame t;
};

TEST_F(SaveTest, WritesTheCheckedTextWithBomThatAThirdPartyCanVerify) {
    ASSERT_TRUE(save().SaveGame());
    EXPECT_TRUE(Logged(LogLevel::Info, "创建目录: " + save().DirectoryPath()));
    const std::string raw = ReadFile(current());
    ASSERT_TRUE(raw.starts_with("\xEF\xBB\xBF"));
    const std::string text = raw.substr(3);
    // Searches from the end because the body may contain the marker word too, for example in a
    // player name.
    const size_t at = text.rfind("Check");
    ASSERT_NE(at, std::string::npos);
    const std::string body = text.substr(0, at);
    // 5 is the length of the marker. Everything after it must equal the digest, so stray bytes at
    // the end of the file would fail here as well.
    EXPECT_EQ(text.substr(at + 5), platform::Md5Hex(body + std::string(kSalt)));
    EXPECT_EQ(text.find_first_of(" \n\r\t"), std::string::npos);  // one compact line

    // ordered_json keeps the keys in the order of the text; the plain json type would sort them
    // and make the first and last key checks below meaningless.
    const auto json = nlohmann::ordered_json::parse(body);
    // Pins the number of stored fields, so adding or dropping one in the record has to be matched
    // here.
    ASSERT_EQ(json.size(), 71u);
    EXPECT_EQ(json.begin().key(), "Exp");
    EXPECT_EQ((--json.end()).key(), "Set3");
    EXPECT_EQ(json["VSCode"], 34);
    EXPECT_EQ(json["DateYMD"], "0001-01-01T00:00:00");
    // Rows 0 to 40, so that a hero number can be used directly as the index; 0 stands for no hero.
    EXPECT_EQ(json["HeroSkill"].size(), 41u);
    // A count of 0 for each of the 91 treasures of the catalogue.
    ASSERT_EQ(json["TreasureList"].size(), 91u);
    EXPECT_EQ(json["TreasureList"]["0"], 0);
    EXPECT_EQ(json["TreasureList"]["1057"], 0);
    // A finished save must leave no temporary file next to the current one.
    EXPECT_FALSE(t.env.files.Exists(save().PathOf(Save::kTempFile)));
}

// Runs the same steps over both savers through a pointer to member. Each case builds its own game,
// because the directory made by the first would otherwise already be there for the second.
TEST(SaveDirectoryTest, BothSaveFormatsCreateAMissingDirectoryOnce) {
    struct Case {
        const char* what;
        bool (Save::*save)();
        const char* file;
    };
    for (const Case& c : {Case{"current", &Save::SaveGame, Save::kCurrentFile},
                          Case{"first format", &Save::SaveGameOld, Save::kLegacyFile}}) {
        SCOPED_TRACE(c.what);
        TestGame t;
        Save& save = t.game->save;
        const std::string dir = save.DirectoryPath();
        ASSERT_FALSE(t.env.files.Exists(dir));
        // The outer parentheses are required, since a call binds tighter than the .* operator.
        ASSERT_TRUE((save.*c.save)());
        EXPECT_TRUE(t.env.files.Exists(dir));
        EXPECT_TRUE(t.env.files.Exists(save.PathOf(c.file)));
        EXPECT_TRUE(t.env.log.Contains(LogLevel::Info, "创建目录: " + dir));
        // A second save finds it there.
        t.env.log.lines.clear();
        // The log was emptied first, so a creation line found now could come from this second save
        // alone.
        ASSERT_TRUE((save.*c.save)());
        EXPECT_FALSE(t.env.log.Contains(LogLevel::Info, "创建目录: " + dir));
    }
}

TEST_F(SaveTest, FilesAreReadableByTheUserOnly) {
    // Two saves are needed: the first makes the current file, and the second turns that one into
    // the backup.
    ASSERT_TRUE(save().SaveGame());
    ASSERT_TRUE(save().SaveGame());
    for (const std::string& path : {current(), backup()}) {
        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0) << path;
        // The mask drops the file type bits that st_mode also carries, leaving the permissions.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << path;
    }
}

TEST_F(SaveTest, RoundTripKeepsEveryField) {
    FillRich(d());
    ASSERT_TRUE(save().SaveGame());
    // Copied after the save, because saving can change the record itself: it sets VSCode to 34 in
    // an older one. A copy taken earlier could differ for that reason alone.
    const GameData written = d();
    t.Reload();
    ASSERT_TRUE(save().LoadGame());
    EXPECT_TRUE(Logged(LogLevel::Info, "加载新版存档成功"));
    EXPECT_EQ(d(), written);
}

// Writes, reads into a default record and writes again. Comparing texts also catches a change in
// key order or number format, which comparing fields would miss.
TEST_F(SaveTest, BodyIsStableAcrossReloads) {
    FillRich(d());
    const std::string body = SerializeBody(d());
    GameData again;
    PopulateFromBody(body, again);
    EXPECT_EQ(SerializeBody(again), body);
}

TEST_F(SaveTest, DoublesAreWrittenInTheShortestFormThatReadsBackExactly) {
    struct Case {
        double value;
        const char* text;
    };
    // Covers the forms where number writers tend to slip: whole values without a fraction,
    // exponents, values past 64-bit integers, the smallest and largest magnitudes and negative
    // zero. The last keeps its fraction, since a reader that took -0 as an integer would lose the
    // sign.
    const Case cases[] = {
        {300, "300"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {3.4840604866914067e210, "3.484060486691407e+210"},  // 16 digits are enough here
        {1e20, "1e+20"},
        {123456789012345680.0, "123456789012345680"},
        {18446744073709551616.0, "18446744073709551616"},  // 2^64: beyond 64-bit integers
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {-0.0, "-0.0"},
    };
    for (const auto& c : cases) {
        GameData written;
        written.BossHP = c.value;
        const std::string body = SerializeBody(written);
        // The comma ends the match, so 300 cannot be satisfied by 300.0 or 3000.
        EXPECT_NE(body.find(std::string("\"BossHP\":") + c.text + ","), std::string::npos)
            << c.text << " in " << body.substr(0, 80);
        GameData read;
        // A value none of the cases uses, so a field that was never read cannot pass.
        read.BossHP = 7;
        PopulateFromBody(body, read);
        // Compares bits because == treats 0.0 and -0.0 as equal.
        EXPECT_EQ(testing::BitCast<uint64_t>(read.BossHP), testing::BitCast<uint64_t>(c.value)) << c.text;
    }
}

// A whole-number field takes 5.0 because nothing is lost by it; 1.5 in the same field is refused,
// as RefusedTextsAreLoggedAndChangeNothing shows.
TEST_F(SaveTest, OlderTextsWithAFractionOnWholeNumbersStillLoad) {
    WriteFile(t.env.dir.path() + "/old", Checked("{\"Exp\":12.0,\"BossHP\":300.0,\"BossLv\":5.0}"));
    ASSERT_TRUE(save().TryLoadNewSave(t.env.dir.path() + "/old"));
    EXPECT_EQ(d().Exp, 12);
    EXPECT_EQ(d().BossHP, 300);
    EXPECT_EQ(d().BossLv, 5);
}

TEST_F(SaveTest, HandEditedSaveFallsBackToTheBackup) {
    d().Exp = 111;
    ASSERT_TRUE(save().SaveGame());
    d().Exp = 222;
    ASSERT_TRUE(save().SaveGame());  // the 111 save is now the backup
    std::string text = ReadFile(current());
    const size_t at = text.find("\"Exp\":222");
    ASSERT_NE(at, std::string::npos);
    // Replaces nine characters with nine others and leaves the old digest in place, so the text is
    // still well formed and fails on the digest alone.
    text.replace(at, 9, "\"Exp\":999");
    WriteFile(current(), text);

    t.Reload();
    ASSERT_TRUE(save().LoadGame());
    EXPECT_EQ(d().Exp, 111);
    EXPECT_TRUE(Logged(LogLevel::Error, "V2存档MD5校验失败"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "新版存档损坏，尝试读取备份……"));
    EXPECT_TRUE(Logged(LogLevel::Info, "从新版备份读取成功（自动恢复）"));
    // The recovery saved at once: the current file is good again, and the damaged text did not
    // replace the only good copy.
    EXPECT_TRUE(save().TryLoadNewSave(current()));
    EXPECT_TRUE(save().TryLoadNewSave(backup()));
    EXPECT_EQ(d().Exp, 111);
}

TEST_F(SaveTest, RefusedTextsAreLoggedAndChangeNothing) {
    d().Exp = 42;
    const GameData before = d();
    const std::string good = SerializeBody(GameData{});
    std::string wrongType = good;
    // Set3 is the last key written, so the fields before it have valid values when the reader
    // meets the wrong type. A loader writing straight into the live record would already have
    // turned Exp from 42 to 0.
    wrongType.replace(wrongType.find("\"Set3\":1"), 8, "\"Set3\":\"x\"");
    struct Case {
        std::string text;
        LogLevel level;
        std::string line;  // prefix of the logged line
    };
    // The cases go through the loader's stages: no marker, a wrong digest, then texts with a right
    // digest whose content is refused. X is not a hexadecimal digit, so that digest can never
    // match. 2147483648 is one more than a 32-bit integer holds and is refused for Round, whereas
    // BossLv takes the same number and lowers it to its limit.
    const Case cases[] = {
        {good, LogLevel::Error, "V2存档缺少 Check 标记"},
        {good + "Check" + std::string(32, '0'), LogLevel::Error, "V2存档MD5校验失败"},
        {Checked(good).substr(0, Checked(good).size() - 1) + "X", LogLevel::Error, "V2存档MD5校验失败"},
        {Checked("{\"Exp\":5,"), LogLevel::Error, "V2存档读取异常："},
        {Checked("[1,2]"), LogLevel::Error, "V2存档读取异常："},
        // Exp comes first and is valid: a refusal later in the text must not leave it applied.
        {Checked(wrongType), LogLevel::Error, "V2存档读取异常："},
        {Checked("{\"Round\":2147483648}"), LogLevel::Error, "V2存档读取异常："},
        {Checked("{\"BossLv\":1.5}"), LogLevel::Error, "V2存档读取异常："},
        {Checked("{\"DateYMD\":\"yesterday\"}"), LogLevel::Error, "V2存档读取异常："},
    };
    for (const auto& c : cases) {
        t.env.log.lines.clear();
        WriteFile(t.env.dir.path() + "/candidate", c.text);
        EXPECT_FALSE(save().TryLoadNewSave(t.env.dir.path() + "/candidate")) << c.text.substr(0, 60);
        // One refusal gives exactly one line; a second would mean that loading went on after the
        // first failure.
        ASSERT_EQ(t.env.log.lines.size(), 1u) << c.line;
        EXPECT_EQ(t.env.log.lines[0].level, c.level);
        EXPECT_TRUE(t.env.log.lines[0].message.starts_with(c.line)) << t.env.log.lines[0].message;
        EXPECT_EQ(d(), before);
    }
}

TEST_F(SaveTest, SplitsAtTheLastMarkerAndAcceptsTextWithoutBom) {
    GameData named;
    // The marker word stands twice in the body before the real one, so a split at the first would
    // cut the text inside the name. The digest cannot add a false match, since h and k are not
    // hexadecimal digits.
    named.UserName = "CheckCheck";
    named.Exp = 7;
    WriteFile(t.env.dir.path() + "/named", Checked(SerializeBody(named)));
    ASSERT_TRUE(save().TryLoadNewSave(t.env.dir.path() + "/named"));
    EXPECT_EQ(d().UserName, "CheckCheck");
    EXPECT_EQ(d().Exp, 7);
}

TEST_F(SaveTest, KeysNameFieldsOthersAreIgnoredAbsentOnesKept) {
    d().Exp = 5;
    d().TreasureList = {{1, 1}, {2, 2}};
    WriteFile(t.env.dir.path() + "/partial",
              Checked("{\"BossLv\":9,\"NoSuchField\":[1],\"TreasureList\":{\"2\":7,\"3\":8}}"));
    ASSERT_TRUE(save().TryLoadNewSave(t.env.dir.path() + "/partial"));
    EXPECT_EQ(d().BossLv, 9);
    EXPECT_EQ(d().Exp, 5);
    // A stored map is merged by key into the one in memory and does not replace it: 1 keeps its
    // count, 2 goes from 2 to 7, and 3 is added.
    EXPECT_EQ(d().TreasureList, (std::map<int32_t, int32_t>{{1, 1}, {2, 7}, {3, 8}}));
}

TEST_F(SaveTest, ShortOrMissingArraysAreLengthenedKeepingTheirValues) {
    // Each list is short in its own way: UrsaMajorLv lacks one entry of 21, HeroSkill lacks both
    // rows and entries within a row, and TomeStone is null.
    const std::string body =
        "{\"UrsaMajorLv\":[" + std::string("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20") +
        "],\"HeroSkill\":[[1,2,3,4,5,6,7,8,9,10],[4]],\"ArtifactsLv\":[5],\"HeroLv\":[0,1,1],"
        "\"TomeStone\":null,\"Team\":[[1,2]],\"AutoTeam\":[1],\"HeroSet\":[0,1]}";
    WriteFile(t.env.dir.path() + "/short", Checked(body));
    ASSERT_TRUE(save().TryLoadNewSave(t.env.dir.path() + "/short"));
    ASSERT_EQ(d().UrsaMajorLv.size(), 21u);
    EXPECT_EQ(d().UrsaMajorLv[19], 20);
    EXPECT_EQ(d().UrsaMajorLv[20], 0);
    ASSERT_EQ(d().HeroSkill.size(), 41u);
    EXPECT_EQ(d().HeroSkill[0][9], 10);
    EXPECT_EQ(d().HeroSkill[1], (Int32Array{4, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d().HeroSkill[40].size(), 10u);
    ASSERT_EQ(d().ArtifactsLv.size(), 200u);
    EXPECT_EQ(d().ArtifactsLv[0], 5);
    EXPECT_EQ(d().HeroLv.size(), 100u);
    EXPECT_EQ(d().HeroLv[2], 1);
    // null counts as an empty list here and is filled up to 20 zeros, not refused as a wrong type.
    EXPECT_EQ(d().TomeStone, Int64Array(20));
    ASSERT_EQ(d().Team.size(), 3u);
    EXPECT_EQ(d().Team[0], (Int32Array{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d().AutoTeam, (Int32Array{1, -1, -1, -1, -1}));  // listed defaults fill the rest
    // The missing tail comes from the same positions of the default party, so the two stored
    // values are followed by 6, 8, 4 and so on, not by zeros.
    EXPECT_EQ(d().HeroSet, (Int32Array{0, 1, 6, 8, 4, 2, 5, 3, 7, 0}));
    EXPECT_TRUE(Logged(LogLevel::Warning, "存档数组长度不足，已补齐: UrsaMajorLv 20 → 21"));
}

TEST_F(SaveTest, IndexValuesAreBroughtBackIntoRange) {
    const std::string body =
        "{\"Formation\":7,\"HeroSet\":[0,41,2,-3,4,5,6,7,8,0],\"Team\":[[3,1,2,3,4,5,6,7,99,0],"
        "[0,0,0,0,0,0,0,0,0,0],[2,0,0,0,0,0,0,0,0,0]],\"AutoTeam\":[5,-2,2,-1,0],\"BossLv\":0,"
        "\"ADBuff\":-40}";
    WriteFile(t.env.dir.path() + "/wild", Checked(body));
    ASSERT_TRUE(save().TryLoadNewSave(t.env.dir.path() + "/wild"));
    EXPECT_EQ(d().Formation, 0);
    EXPECT_EQ(d().HeroSet, (Int32Array{0, 0, 2, 0, 4, 5, 6, 7, 8, 0}));
    // The first entry is the formation kind, where 3 is too high and becomes 0, while the 2 in the
    // third team stays. Hero 99 becomes 0, an empty area.
    EXPECT_EQ(d().Team[0], (Int32Array{0, 1, 2, 3, 4, 5, 6, 7, 0, 0}));
    EXPECT_EQ(d().Team[2][0], 2);
    // Here the repair value is -1, because 0 is a valid entry: 5 and -2 become -1, while 2 and 0
    // are kept.
    EXPECT_EQ(d().AutoTeam, (Int32Array{-1, -1, 2, -1, 0}));
    EXPECT_EQ(d().BossLv, 1);
    EXPECT_EQ(d().ADBuff, 0);
    EXPECT_TRUE(Logged(LogLevel::Warning, "存档数值越界，已修正: Formation 7 → 0"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "存档数值越界，已修正: BossLv 0 → 1"));
}

TEST_F(SaveTest, AHeroNamedInSeveralAreasKeepsOnlyItsFirst) {
    // Areas are read in index order and the first use of a hero wins. In the second case, hero 9
    // stands at 2, 4 and 8 of Team[1], so 4 and 8 are cleared; hero 4 stands at 5 and 6, so 6 is
    // cleared. Zeros may repeat, as they mean an empty area. In the last case both 41s are logged
    // as 41 → 0, so they are gone before repeats matter, and the second 2 is then cleared as a
    // repeat.
    const struct {
        const char* what;
        std::string body;
        Int32Array heroSet, team0, team1;
        std::vector<std::string> repairs;  // the logged repairs, in order
    } cases[] = {
        {"the party", R"({"HeroSet":[0,1,6,1,4,1,5,3,7,0]})", {0, 1, 6, 0, 4, 0, 5, 3, 7, 0},
         Int32Array(10), Int32Array(10), {"HeroSet[3] 1 → 0", "HeroSet[5] 1 → 0"}},
        {"one hero in three areas of a team", R"({"Team":[[0,2,2,2,0,0,0,0,0,0],[1,0,9,0,9,4,4,0,9,0]]})",
         {0, 1, 6, 8, 4, 2, 5, 3, 7, 0}, {0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 9, 0, 0, 4, 0, 0, 0, 0},
         {"Team[0,2] 2 → 0", "Team[0,3] 2 → 0", "Team[1,4] 9 → 0", "Team[1,6] 4 → 0", "Team[1,8] 9 → 0"}},
        {"the formation kind is no hero", R"({"Team":[[2,2,0,0,0,0,0,0,0,0],[1,1,0,0,0,0,0,0,0,0]]})",
         {0, 1, 6, 8, 4, 2, 5, 3, 7, 0}, {2, 2, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
        {"an out-of-range value cleared first", R"({"HeroSet":[0,41,41,2,2,0,0,0,0,0]})",
         {0, 0, 0, 2, 0, 0, 0, 0, 0, 0}, Int32Array(10), Int32Array(10),
         {"HeroSet[1] 41 → 0", "HeroSet[2] 41 → 0", "HeroSet[4] 2 → 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Keys absent from a text keep the values in memory, so without a fresh record the teams
        // of one case would show up in the next. The log is cleared afterwards, so lines from the
        // reload do not count.
        t.Reload();
        t.env.log.lines.clear();
        WriteFile(t.env.dir.path() + "/repeated", Checked(c.body));
        ASSERT_TRUE(save().TryLoadNewSave(t.env.dir.path() + "/repeated"));
        EXPECT_EQ(d().HeroSet, c.heroSet);
        EXPECT_EQ(d().Team[0], c.team0);
        EXPECT_EQ(d().Team[1], c.team1);
        std::vector<std::string> repairs;
        for (const auto& line : t.env.log.lines) {
            const std::string prefix = "存档数值越界，已修正: ";
            // The texts hold two teams of three, and lengthening a list is logged as a warning
            // too. The prefix lets through the value repairs alone.
            if (line.level == LogLevel::Warning && line.message.starts_with(prefix))
                repairs.push_back(line.message.substr(prefix.size()));
        }
        EXPECT_EQ(repairs, c.repairs);
    }
}

// Carries the repair on into the formation code. Hero 1 is named in areas 1, 2 and 3; loading
// keeps area 1, so applying the team places hero 1 once and leaves areas 2 and 3 empty.
TEST_F(SaveTest, ARepairedTeamPutsEachHeroInOneArea) {
    d().HeroLv[1] = d().HeroLv[2] = d().HeroLv[3] = 1;
    d().Team[0] = {0, 1, 1, 1, 2, 3, 0, 0, 0, 0};
    WriteFile(t.env.dir.path() + "/team", Checked(SerializeBody(d())));
    ASSERT_TRUE(save().TryLoadNewSave(t.env.dir.path() + "/team"));
    t.game->heroData.DoFormationSetAuto(0);
    EXPECT_EQ(d().HeroSet, (Int32Array{0, 1, 0, 0, 2, 3, 0, 0, 0, 0}));
}

TEST_F(SaveTest, LevelsAreBroughtIntoTheirRange) {
    struct Case {
        std::string key;  // an array of levels
        std::string stored;
        std::vector<int64_t> loaded;  // the first entries after the load
    };
    const std::string limit32 = "2147483647", limit64 = "9223372036854775807";
    std::vector<Case> cases;
    // The five values try both ends of the range 0 to 1000000: far above, just below zero, exactly
    // at the limit, one over it, and an ordinary level that must stay.
    for (const char* key : {"SkillLv0", "SkillLv1", "SkillLv2", "YabouLv", "RoadLv", "LeaderLv",
                            "ArtifactsLv", "SummonLv", "BlueMagicLv", "UrsaMajorLv", "ZodiacLv",
                            "PtolemyLv"})
        cases.push_back({key, "[" + limit32 + ",-1,1000000,1000001,7]", {1000000, 0, 1000000, 1000000, 7}});
    // Kept apart from the loop because these levels are 64-bit: the large value would not fit the
    // other lists. It stands at index 1 here, hence highAt below.
    cases.push_back({"HeroLv", "[0," + limit64 + ",-9,1000]", {0, 1000000, 0, 1000}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        t.env.log.lines.clear();
        WriteFile(t.env.dir.path() + "/levels", Checked("{\"" + c.key + "\":" + c.stored + "}"));
        ASSERT_TRUE(save().TryLoadNewSave(t.env.dir.path() + "/levels"));
        std::vector<int64_t> first;
        // The lambda is compiled once per field type, so unsuitable fields must be dropped at
        // compile time: a plain number cannot be indexed, and a row of HeroSkill cannot be added
        // to 0. The key comparison then picks the wanted list at run time.
        ForEachField(d(), [&](const char* key, const auto& field) {
            if constexpr (requires { field[0] + 0; })
                if (c.key == key)
                    for (size_t i = 0; i < c.loaded.size(); ++i) first.push_back(field[i]);
        });
        EXPECT_EQ(first, c.loaded);
        const std::string high = c.key == "HeroLv" ? limit64 : limit32;
        const size_t highAt = c.key == "HeroLv" ? 1 : 0;
        EXPECT_TRUE(Logged(LogLevel::Warning, "存档数值越界，已修正: " + c.key + "[" +
                                                  std::to_string(highAt) + "] " + high + " → 1000000"));
    }

    // BossLv gets 2147483648, beyond 32 bits, and is lowered to the limit, not refused. The lower
    // bound differs by field: BossMaxLv rises to 1, but BossMaxLvHard may be 0.
    const std::string body =
        "{\"BossLv\":2147483648,\"BossMaxLv\":-4,\"BossStartLv\":" + limit64 +
        ",\"BossMaxLvHard\":-1,\"HeroSkill\":[[" + limit32 + ",-3,20]],"
        "\"TreasureList\":{\"7\":" + limit32 + ",\"8\":-2,\"9\":3}}";
    WriteFile(t.env.dir.path() + "/boss", Checked(body));
    ASSERT_TRUE(save().TryLoadNewSave(t.env.dir.path() + "/boss"));
    EXPECT_EQ(d().BossLv, 1000000);
    EXPECT_EQ(d().BossMaxLv, 1);
    EXPECT_EQ(d().BossStartLv, 1000000);
    EXPECT_EQ(d().BossMaxLvHard, 0);  // 0: never played on Hard
    EXPECT_EQ(d().HeroSkill[0][0], 1000000);
    EXPECT_EQ(d().HeroSkill[0][1], 0);
    EXPECT_EQ(d().HeroSkill[0][2], 20);
    EXPECT_EQ(d().TreasureList[7], 1000000);
    EXPECT_EQ(d().TreasureList[8], 0);
    EXPECT_EQ(d().TreasureList[9], 3);
    EXPECT_TRUE(Logged(LogLevel::Warning, "存档数值越界，已修正: BossLv 2147483648 → 1000000"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "存档数值越界，已修正: BossMaxLvHard -1 → 0"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "存档数值越界，已修正: HeroSkill[0,0] 2147483647 → 1000000"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "存档数值越界，已修正: TreasureList[7] 2147483647 → 1000000"));
}

TEST_F(SaveTest, AnEditedSaveAtTheLimitsPlaysOnWithoutFault) {
    // Every level and treasure count at the 32-bit limit and a Hard boss far beyond the ladder.
    std::string body = "{\"BossLv\":2147483648,\"GameStage\":40,\"Hard\":1,\"Round\":3";
    const std::string all32 = "2147483647";
    for (const char* key : {"SkillLv0", "SkillLv1", "SkillLv2", "YabouLv", "RoadLv", "LeaderLv",
                            "ArtifactsLv", "SummonLv", "BlueMagicLv", "UrsaMajorLv", "ZodiacLv",
                            "PtolemyLv"}) {
        // 200 entries fill ArtifactsLv, the longest of these lists; shorter ones such as
        // UrsaMajorLv with its 21 get more than they hold.
        body += ",\"" + std::string(key) + "\":[";
        for (int i = 0; i < 200; ++i) body += (i ? "," : "") + all32;
        body += "]";
    }
    body += ",\"HeroLv\":[0";
    for (int i = 1; i <= 40; ++i) body += ",9223372036854775807";
    body += "],\"HeroSkill\":[";
    for (int r = 0; r <= 40; ++r) {
        body += r ? ",[" : "[";
        for (int c = 0; c < 10; ++c) body += (c ? "," : "") + all32;
        body += "]";
    }
    body += "],\"TreasureList\":{";
    // The two ranges hold 34 and 57 ids, together the 91 of the catalogue. A comma can follow each
    // id here because the second range comes next; there the last one, 1057, goes without.
    for (int id = 0; id <= 33; ++id) body += "\"" + std::to_string(id) + "\":" + all32 + ",";
    for (int id = 1001; id <= 1057; ++id)
        body += "\"" + std::to_string(id) + "\":" + all32 + (id < 1057 ? "," : "");
    body += "},\"PlayTime\":9223372036854775807,\"RoundTime\":9223372036854775807}";
    // No save has run yet, so the directory is missing, and WriteFile would fail without a word.
    std::filesystem::create_directories(save().DirectoryPath());
    WriteFile(current(), Checked(body));
    t.game->main.ContinueGame();
    ASSERT_FALSE(t.game->main.screen.开始界面Visible);
    EXPECT_EQ(d().BossLv, 1000000);
    // 200 frames of a quarter second make 50 seconds of play, with the clock moved by the same
    // step as each frame.
    for (int i = 0; i < 200; ++i) {
        t.env.clock.Advance(kTicksPerSecond / 4);
        t.game->Frame(0.25);
    }
    // The stored play time is already the largest 64-bit value, so counting on must stop there; a
    // plain signed addition would overflow, which is undefined behaviour.
    EXPECT_EQ(d().PlayTime, std::numeric_limits<int64_t>::max());
}

// A stored version number, and whether a record carrying it may be saved.
struct VersionCase {
    int32_t stored;
    bool saves;
};

// Adds the parameter to the SaveTest fixture, so the accessors and the game are available in the
// same way.
class SaveVersionTest : public SaveTest, public ::testing::WithParamInterface<VersionCase> {};

// A record newer than the game stays untouched: no file is written, its number is kept and a popup
// tells the player. Any other is saved and marked 34, so a stored 0 becomes 34.
TEST_P(SaveVersionTest, NewerRecordsAreNotWritten) {
    d().VSCode = GetParam().stored;
    EXPECT_EQ(save().SaveGame(), GetParam().saves);
    EXPECT_EQ(t.env.files.Exists(current()), GetParam().saves);
    EXPECT_EQ(t.game->help.screen.popup.visible, !GetParam().saves);
    if (GetParam().saves) {
        EXPECT_EQ(d().VSCode, 34);
    } else {
        EXPECT_EQ(t.game->help.screen.popup.text, "存档版本号大于当前版本，无法存档");
        EXPECT_EQ(d().VSCode, GetParam().stored);
    }
}

// 35 is the first number refused and 34 the last accepted; 0 stands for an older record.
INSTANTIATE_TEST_SUITE_P(Versions, SaveVersionTest,
                         ::testing::Values(VersionCase{35, false}, VersionCase{34, true},
                                           VersionCase{0, true}));

TEST_F(SaveTest, LoneBackupDoesNotCountAsASave) {
    ASSERT_TRUE(save().SaveGame());
    ASSERT_TRUE(save().SaveGame());
    // The second save made the backup, so after this the backup is the only save left.
    std::filesystem::remove(current());
    EXPECT_FALSE(save().SaveExists());
    t.Reload();
    EXPECT_TRUE(save().screen.newGameButtonVisible);
    EXPECT_FALSE(save().screen.continueButtonVisible);
    EXPECT_TRUE(save().screen.AllowMenuVisible);
    save().CloseAllowMenu();
    EXPECT_FALSE(save().screen.AllowMenuVisible);
    EXPECT_TRUE(save().screen.newGameButtonVisible);
}

TEST_F(SaveTest, ContinueButtonShowsWhenASaveExists) {
    ASSERT_TRUE(save().SaveGame());
    t.Reload();
    EXPECT_TRUE(save().screen.continueButtonVisible);
    EXPECT_FALSE(save().screen.newGameButtonVisible);
    EXPECT_FALSE(save().screen.AllowMenuVisible);
    save().ShowSaveWay();
    EXPECT_EQ(save().screen.saveWayText, "存档路径：" + current());
}

TEST_F(SaveTest, UnreadableSavesAreSetAsideAndANewGameStarts) {
    d().Exp = 77;
    ASSERT_TRUE(save().SaveGame());
    ASSERT_TRUE(save().SaveGame());
    WriteFile(current(), "garbage");
    WriteFile(backup(), "garbage too");
    t.Reload();
    t.game->main.ContinueGame();
    EXPECT_TRUE(Logged(LogLevel::Error, "新版备份也损坏"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "未找到可用存档，使用默认数据"));
    EXPECT_FALSE(t.env.files.Exists(current()));
    EXPECT_FALSE(t.env.files.Exists(backup()));
    // Counts the files set aside. Their text must still be there, so damaged saves are renamed and
    // not deleted, and the two must not take the same name and overwrite each other.
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(save().DirectoryPath())) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged-") != std::string::npos) {
            ++kept;
            EXPECT_TRUE(ReadFile(entry.path().string()).starts_with("garbage"));
        }
    }
    EXPECT_EQ(kept, 2);
    EXPECT_TRUE(t.game->help.screen.popup.visible);
    // The player is on a new game that owns its first heroes, not on the empty record.
    EXPECT_EQ(d().HeroLv[1], 1);
    EXPECT_FALSE(t.game->main.screen.开始界面Visible);
}

TEST_F(SaveTest, OversizedFilesAreRefusedWithoutReadingThem) {
    std::filesystem::create_directories(save().DirectoryPath());
    {
        // The enclosing braces close the stream before the load. Seeking to the limit and writing
        // one byte makes a file one byte too large without writing out the rest.
        std::ofstream out(current(), std::ios::binary);
        out.seekp(static_cast<std::streamoff>(Save::kMaxSaveBytes));
        out.put('x');
    }
    EXPECT_FALSE(save().TryLoadNewSave(current()));
    ASSERT_EQ(t.env.log.lines.size(), 1u);
    EXPECT_TRUE(t.env.log.lines[0].message.starts_with("V2存档读取异常："));
}

TEST_F(SaveTest, NonFiniteNumbersAreNeverWritten) {
    d().Exp = std::nan("");
    d().Yabou = std::numeric_limits<double>::infinity();
    d().DamageRecordData[1] = -std::numeric_limits<double>::infinity();
    ASSERT_TRUE(save().SaveGame());
    const std::string text = ReadFile(current());
    EXPECT_EQ(text.find("null"), std::string::npos);
    EXPECT_TRUE(Logged(LogLevel::Warning, "存档数值无效，已替换: Exp"));
    t.Reload();
    ASSERT_TRUE(save().LoadGame());
    EXPECT_EQ(d().Exp, 0);
    EXPECT_EQ(d().Yabou, std::numeric_limits<double>::max());
    // lowest() is the most negative double, whereas min() would be the smallest positive one. NaN
    // has no nearest value and becomes 0.
    EXPECT_EQ(d().DamageRecordData[1], std::numeric_limits<double>::lowest());
}

TEST(SaveFailureTest, WriteFailuresAreLoggedAndLoseNoSave) {
    struct Case {
        platform::FileOp op;
        bool backupRotated;  // the copy to the backup comes before the failing step
    };
    // The cases follow the order of a save: copy the current file to the backup, write the new
    // text, move it into place. With Exp 2 current and 1 in the backup, a failed copy leaves the
    // backup at 1, while a later failure finds it already at 2. The current file stays at 2 in all
    // three.
    const Case cases[] = {{platform::FileOp::Copy, false},
                          {platform::FileOp::WriteAllText, true},
                          {platform::FileOp::Move, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::FileOpName(c.op));
        FaultyGame g;
        g.game.gameData.Exp = 1;
        ASSERT_TRUE(g.game.save.SaveGame());
        g.game.gameData.Exp = 2;
        ASSERT_TRUE(g.game.save.SaveGame());
        const std::string cur = g.game.save.PathOf(Save::kCurrentFile);
        const std::string bak = g.game.save.PathOf(Save::kBackupFile);
        const std::string curText = ReadFile(cur), bakText = ReadFile(bak);

        // The fault strikes once, which is why the retry below succeeds without removing it.
        // Half-written text must not reach the current file.
        g.faulty.Add(platform::FaultyFileSystem::Fault(c.op).Saying("disk full").WritingHalf());
        g.game.gameData.Exp = 3;
        EXPECT_FALSE(g.game.save.SaveGame());
        EXPECT_TRUE(g.env.log.Contains(platform::LogLevel::Error, "存档失败: disk full"));
        EXPECT_EQ(ReadFile(cur), curText);
        EXPECT_EQ(ReadFile(bak), c.backupRotated ? curText : bakText);

        // The next auto-save tries again and succeeds.
        EXPECT_TRUE(g.game.save.SaveGame());
        // Cleared so that the 3 found after the load must come from disk.
        g.game.gameData.Exp = 0;
        ASSERT_TRUE(g.game.save.LoadGame());
        EXPECT_EQ(g.game.gameData.Exp, 3);
    }
}

TEST(SaveFailureTest, OnlyACurrentFileThatLoadsReplacesTheBackup) {
    // Each body carries a correct digest but is refused by the loader.
    const std::string bodies[] = {"{\"Exp\":\"abc\"}", "{\"Round\":2147483648}", "[1,2]",
                                  "{\"Exp\":5,"};
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        FaultyGame g;
        g.game.gameData.Exp = 111;
        ASSERT_TRUE(g.game.save.SaveGame());
        ASSERT_TRUE(g.game.save.SaveGame());
        const std::string cur = g.game.save.PathOf(Save::kCurrentFile);
        const std::string bak = g.game.save.PathOf(Save::kBackupFile);
        const std::string goodBackup = ReadFile(bak);
        // The digest is right, so checking it alone would let this text be copied over the good
        // backup. The saver has to find out whether the current file really loads before rotating
        // it.
        WriteFile(cur, Checked(body));

        // The write fails after the rotation: the good backup must still be there.
        g.faulty.Add(platform::FaultyFileSystem::Fault(platform::FileOp::WriteAllText));
        g.game.gameData.Exp = 222;
        EXPECT_FALSE(g.game.save.SaveGame());
        EXPECT_EQ(ReadFile(bak), goodBackup);
        EXPECT_TRUE(g.env.log.Contains(LogLevel::Warning, "当前存档无法读取，备份保持不变"));

        // A save that goes through replaces the refused file and still keeps the backup.
        EXPECT_TRUE(g.game.save.SaveGame());
        EXPECT_EQ(ReadFile(bak), goodBackup);
        ASSERT_TRUE(g.game.save.TryLoadNewSave(cur));
        EXPECT_EQ(g.game.gameData.Exp, 222);
        // The backup still holds 111 after a failed and a completed save; the refused text never
        // took its place.
        ASSERT_TRUE(g.game.save.TryLoadNewSave(bak));
        EXPECT_EQ(g.game.gameData.Exp, 111);
    }
}

TEST(SaveFailureTest, AFileWhoseExistenceCannotBeCheckedIsTriedRatherThanACrash) {
    FaultyGame g;
    g.game.gameData.Exp = 5;
    ASSERT_TRUE(g.game.save.SaveGame());
    // Lasts for the whole test, because both SaveCheck and LoadGame below have to meet the
    // failure. Treating the file as absent would offer a new game to a player who has a save.
    g.faulty.Add(platform::FaultyFileSystem::Fault(platform::FileOp::Exists)
                     .Saying("permission denied")
                     .Forever());
    // Taken as present: the title screen offers to continue, and the load tries the file.
    EXPECT_NO_THROW(g.game.save.SaveCheck());
    EXPECT_TRUE(g.game.save.screen.continueButtonVisible);
    g.game.gameData.Exp = 0;
    bool loaded = false;
    EXPECT_NO_THROW(loaded = g.game.save.LoadGame());
    EXPECT_TRUE(loaded);
    EXPECT_EQ(g.game.gameData.Exp, 5);
    EXPECT_TRUE(g.env.log.Contains(platform::LogLevel::Warning,
                                   "无法确认存档是否存在: permission denied"));
}

}  // namespace
}  // namespace tq
