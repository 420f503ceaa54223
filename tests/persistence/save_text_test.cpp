// Moving a game by text: the export to the clipboard and the two imports of a pasted text.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "persistence/save_codec.h"
#include "persistence/save_text_messages.h"
#include "save_text_fixtures.h"

namespace tq {
namespace {

using platform::LogLevel;
using testing::Checked;
using testing::DirectoryBytes;
using testing::LegacyText;
using testing::OnSaveTextPanel;
using testing::TestGame;

// A game on the save-text panel, and what a refusal must leave exactly as it was.
struct ImportFixture {
    // The snapshots are taken after OnSaveTextPanel, which changes the record and writes two
    // saves. Taken earlier, they would differ from the game even when a refusal touches nothing.
    ImportFixture() {
        OnSaveTextPanel(*t.game);
        before = t.data();
        files = DirectoryBytes(t.game->save.DirectoryPath());
    }
    Game& game() { return *t.game; }
    bool Logged(LogLevel level, const std::string& line) { return t.env.log.Contains(level, line); }
    const std::string& popup() { return t.game->help.screen.popup.text; }
    // A refusal must neither ask for a reload, nor change the record, nor touch the save
    // directory. The popup and the log are left out, because a refusal is expected to write to
    // both.
    void ExpectUnchanged() {
        EXPECT_FALSE(game().ReloadRequested());
        EXPECT_EQ(game().save.screen.reloadNotice, "");
        EXPECT_EQ(t.data(), before);
        // Comparing maps of name to bytes catches a file that was added or removed as well as one
        // that was rewritten.
        EXPECT_EQ(DirectoryBytes(t.game->save.DirectoryPath()), files);
    }
    TestGame t;
    GameData before;
    std::map<std::string, std::string> files;
};

// A current-format body: the record as the save writes it.
std::string BodyOf(const GameData& d) { return SerializeBody(d); }

// A record whose Exp, BossLv, TreasureList and UserName differ from what PlayAndSave sets, so that
// an import which did not replace the running game shows up.
GameData Another() {
    GameData d;
    d.Exp = 98765;
    d.BossLv = 120;
    d.Leader = 7.25;
    d.HeroLv[5] = 44;
    d.HeroSkill[12][9] = 6;
    d.Team[2] = {1, 3, 4, 5, 0, 0, 0, 0, 40, 0};
    d.TreasureList = {{1, 2}, {40, 5}};
    // The name ends in the same word that marks the start of the digest, so the word also occurs
    // inside the body. An import that split the text at the first "Check" would cut it in the
    // middle of the name.
    d.UserName = "远方的玩家Check";
    d.DateYMD = {639'139'824'845'000'000, true};
    d.VSCode = 34;
    return d;
}

// Line breaks every `width` characters, as a text editor or a chat program wraps a long line.
std::string Wrapped(const std::string& text, size_t width, const std::string& lineBreak) {
    std::string out;
    // The last piece gets a break too, so 130 characters at width 61 become 61, 61 and 8
    // characters with three breaks. The width counts bytes and must not be 0, or the loop would
    // not end.
    for (size_t i = 0; i < text.size(); i += width) out += text.substr(i, width) + lineBreak;
    return out;
}

// Goes the whole way round: export in one game, wrap the text, import it in another, then load
// what the import saved. The digest was made over the unwrapped text, so the import can succeed
// only if it drops the breaks before it checks the digest.
TEST(SaveTextTest, AnExportedTextWrappedByAnEditorImportsAsTheSameRecord) {
    TestGame from;
    OnSaveTextPanel(*from.game);
    // Replaces the record after the panel is open, because OnSaveTextPanel sets fields of its own
    // on the way.
    from.data() = Another();
    from.data().VSCode = 20;  // an older program wrote it; the export stamps this one's
    ASSERT_TRUE(from.game->Apply(cmd::OutPutSave{}));
    const auto copied = from.env.clipboard.GetText();
    ASSERT_TRUE(copied);
    EXPECT_EQ(*copied, from.game->save.BuildSaveText());
    EXPECT_EQ(from.data().VSCode, 34);
    // The last 32 characters of the text are its MD5 digest in hex, and the popup message is built
    // from them.
    EXPECT_EQ(from.game->help.screen.popup.text, save_text::CopiedMessage(copied->substr(copied->size() - 32)));
    // Copied after the export, so it holds the stamped version 34 and not the 20 set above.
    const GameData exported = from.data();

    for (const char* lineBreak : {"\n", "\r\n"}) {
        ImportFixture to;
        ASSERT_TRUE(to.game().Apply(cmd::InPortSave{Wrapped(*copied, 61, lineBreak)}));
        EXPECT_TRUE(to.game().ReloadRequested());
        EXPECT_EQ(to.game().save.screen.reloadNotice, save_text::kImportedNotice);
        EXPECT_EQ(SerializeBody(to.t.data()), SerializeBody(exported));
        EXPECT_TRUE(to.Logged(LogLevel::Info, "校验成功"));
        EXPECT_TRUE(to.Logged(LogLevel::Info, "存档版本号 = 34"));
        // The import was saved: the next scene loads it.
        to.t.Reload();
        ASSERT_TRUE(to.t.game->save.LoadGame());
        EXPECT_EQ(testing::WithoutEmptyTreasures(to.t.data()), testing::WithoutEmptyTreasures(exported));
    }
}

// In both halves Apply still returns true: the command was carried out, and the failed copy is
// told by the popup alone.
TEST(SaveTextTest, AnExportThatTheClipboardCutsShortSaysSo) {
    TestGame t;
    OnSaveTextPanel(*t.game);
    // Declared after the game, so it is destroyed first. The platform's pointer to it is replaced
    // below before the test ends.
    platform::MemoryClipboard small(1000);
    t.env.platform.clipboard = &small;
    ASSERT_TRUE(t.game->Apply(cmd::OutPutSave{}));
    EXPECT_EQ(t.game->help.screen.popup.text, save_text::kCopyFailed);
    t.env.platform.clipboard = nullptr;  // no clipboard at all
    t.game->help.CloseHelp();
    ASSERT_TRUE(t.game->Apply(cmd::OutPutSave{}));
    EXPECT_EQ(t.game->help.screen.popup.text, save_text::kCopyFailed);
}

struct RefusedText {
    const char* what;
    bool oldBox;
    // Called when the case runs. Some of these lambdas capture the signed text by reference, so
    // the table must not outlive it.
    std::function<std::string()> text;
    // Empty when the popup has no fixed text and must instead repeat the message of the last line
    // logged.
    std::string popup;
    LogLevel level;
    std::string logLine;  // a line that must be logged; one that starts so when it ends in "…"
};

// The version is set before the body is signed, so the digest is valid and the version alone is
// the reason for a refusal.
GameData WithVersion(int32_t version) {
    GameData d = Another();
    d.VSCode = version;
    return d;
}

// The cases fall into three groups: the digest fails, the version is below the floor or above 34,
// or the signed body cannot be read. A wrong field type appears under the old box because that box
// refuses the whole text for it, while the current box skips such a field with a warning.
TEST(SaveTextTest, RefusedTextsLeaveTheGameAndTheFilesExactlyAsTheyWere) {
    // A signed text is the body, "Check" and 32 hex digits, and the cases below cut it by those
    // lengths. Dropping 5 characters leaves 27 digits, which is what the log must show. The
    // wrong-digest cases put "0" in place of the last digit, so they need a record whose digest
    // does not already end in 0; check this when changing Another.
    const std::string good = Checked(BodyOf(Another()));
    const RefusedText cases[] = {
        {"no marker", false, [] { return std::string("这不是存档"); }, save_text::kDigestFailed,
         LogLevel::Error, "校验失败：缺少 Check 标记"},
        {"empty box", false, [] { return std::string(); }, save_text::kDigestFailed, LogLevel::Error,
         "校验失败：缺少 Check 标记"},
        {"wrong digest", false, [&] { return good.substr(0, good.size() - 1) + "0"; },
         save_text::kDigestFailed, LogLevel::Error, "校验失败" + good.substr(good.size() - 32, 31) + "0"},
        {"cut short", false, [&] { return good.substr(0, good.size() - 5); }, save_text::kDigestFailed,
         LogLevel::Error, "校验失败" + good.substr(good.size() - 32, 27)},
        {"edited body", false, [&] { return "{\"Exp\":1e300," + good.substr(1); }, save_text::kDigestFailed,
         LogLevel::Error, "校验失败" + good.substr(good.size() - 32)},
        {"version 1", false, [] { return Checked(BodyOf(WithVersion(1))); }, save_text::kBelowV03,
         LogLevel::Info, "旧版本存档，执行额外操作…"},
        {"no version", false, [] { return Checked("{\"Exp\":5}"); }, save_text::kBelowV03, LogLevel::Info,
         "存档版本号 = 0"},
        {"version 35", false, [] { return Checked(BodyOf(WithVersion(35))); }, save_text::kNewerVersion,
         LogLevel::Info, "存档版本号 = 35"},
        // A current text in the old box is imported as a current text, version floor included.
        {"version 1, old box", true, [] { return Checked(BodyOf(WithVersion(1))); }, save_text::kBelowV03,
         LogLevel::Info, "旧版本存档，执行额外操作…"},
        {"version 35, old box", true, [] { return Checked(BodyOf(WithVersion(35))); },
         save_text::kNewerVersion, LogLevel::Info, "存档版本号 = 35"},
        {"unparseable body", false, [] { return Checked("{\"VSCode\":34,"); }, "", LogLevel::Error,
         "版本号解析失败：…"},
        {"body not an object", false, [] { return Checked("[34]"); }, "", LogLevel::Error,
         "版本号解析失败：存档内容不是对象"},
        {"version not a number", false, [] { return Checked("{\"VSCode\":\"34\"}"); }, "",
         LogLevel::Error, "版本号解析失败：VSCode: 应为整数"},
        {"unparseable body, old box", true, [] { return Checked("{\"VSCode\":34,"); }, "",
         LogLevel::Error, "存档解析失败: …"},
        {"a wrong type, old box", true, [] { return Checked("{\"VSCode\":34,\"Exp\":\"many\"}"); }, "",
         LogLevel::Error, "存档解析失败: Exp: 应为数字"},
        {"a first-format record of a wrong type", false,
         [] { return Checked("{\"VSCode\":30,\"HeroSkillStrings\":[1]}"); }, "", LogLevel::Error,
         "存档解析失败: HeroSkillStrings[0]: 应为文本"},
        {"short paste, old box", true, [] { return std::string("Check1234"); }, save_text::kDigestFailed,
         LogLevel::Error, "校验失败：文本过短"},
        {"wrong digest, old box", true, [&] { return good.substr(0, good.size() - 1) + "0"; },
         save_text::kDigestFailed, LogLevel::Error, "校验失败" + good.substr(good.size() - 32, 31) + "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, so that a log line or popup left by one case cannot satisfy
        // the next.
        ImportFixture f;
        const std::string text = c.text();
        const Command command = c.oldBox ? Command(cmd::InPortSaveOld{text}) : Command(cmd::InPortSave{text});
        // A refused text still counts as a command that was carried out, so Apply returns true,
        // and the refusal shows in the popup and the log.
        ASSERT_TRUE(f.game().Apply(command));
        f.ExpectUnchanged();
        EXPECT_TRUE(f.game().help.screen.popup.visible);
        if (c.popup.empty())
            EXPECT_EQ(f.popup(), f.t.env.log.lines.back().message);  // the parse message itself
        else
            EXPECT_EQ(f.popup(), c.popup);
        if (c.logLine.ends_with("…")) {
            // The ellipsis takes three bytes in UTF-8, so its size is measured, not assumed to be
            // 1. The old-version message really ends in one and is therefore matched by its start
            // as well.
            const std::string start = c.logLine.substr(0, c.logLine.size() - std::string("…").size());
            bool found = false;
            for (const auto& line : f.t.env.log.lines)
                found |= line.level == c.level && line.message.starts_with(start);
            EXPECT_TRUE(found) << start;
        } else {
            EXPECT_TRUE(f.Logged(c.level, c.logLine)) << c.logLine;
        }
    }
}

TEST(SaveTextTest, ADigestFailureLogsOnlyWhatWasReceived) {
    // The digest the text should have carried would let anyone sign an edited save.
    const std::string body = "{\"VSCode\":34,\"Exp\":1e300}";
    // Skips the body and the five letters of "Check", which leaves the correct digest.
    const std::string expected = Checked(body).substr(body.size() + 5);
    for (const bool oldBox : {false, true}) {
        ImportFixture f;
        // A digest of full length, so the refusal comes from comparing it and not from the check
        // for a text that is too short.
        const std::string text = body + "Check" + std::string(32, 'f');
        f.game().Apply(oldBox ? Command(cmd::InPortSaveOld{text}) : Command(cmd::InPortSave{text}));
        f.ExpectUnchanged();
        for (const auto& line : f.t.env.log.lines) EXPECT_EQ(line.message.find(expected), std::string::npos);
        EXPECT_TRUE(f.Logged(LogLevel::Error, "校验失败" + std::string(32, 'f')));
    }
}

// Each of the four pastes goes into both boxes. The digest covers neither the line breaks nor the
// three bytes of the byte order mark, so both must be gone before it is checked.
TEST(SaveTextTest, PastesWithCarriageReturnsOrAByteOrderMarkImport) {
    const std::string text = Checked(BodyOf(Another()));
    const std::string bom = "\xEF\xBB\xBF";
    const std::pair<const char*, std::string> pastes[] = {
        {"CRLF", Wrapped(text, 80, "\r\n")},
        {"BOM", bom + text},
        {"BOM and CRLF", bom + Wrapped(text, 50, "\r\n")},
        {"old Mac line breaks", Wrapped(text, 70, "\r")},
    };
    for (const auto& [what, paste] : pastes) {
        for (const bool oldBox : {false, true}) {
            SCOPED_TRACE(std::string(what) + (oldBox ? ", old box" : ""));
            ImportFixture f;
            ASSERT_TRUE(f.game().Apply(oldBox ? Command(cmd::InPortSaveOld{paste}) : Command(cmd::InPortSave{paste})));
            EXPECT_TRUE(f.game().ReloadRequested());
            // Two fields are enough to tell the import from the running game, which held 4321.5
            // and another name.
            EXPECT_EQ(f.t.data().Exp, 98765);
            EXPECT_EQ(f.t.data().UserName, "远方的玩家Check");
        }
    }
}

TEST(SaveTextTest, TheImportStartsFromTheTemplateAndSkipsFieldsThatDoNotRead) {
    ImportFixture f;
    // A value of the running game that the pasted body will not mention. If the import were laid
    // over the running game, 99 would survive where 0 is expected below.
    f.t.data().Yabou = 99;
    ASSERT_EQ(f.t.data().TreasureList, (std::map<int32_t, int32_t>{{7, 3}}));
    nlohmann::ordered_json body = nlohmann::ordered_json::parse(BodyOf(Another()));
    body.erase("Yabou");
    body.erase("UserName");
    body["Exp"] = "很多";
    // One bad element makes the whole array unreadable: HeroLv[5], which is 44 in the body, is
    // expected to fall back to its starting value along with the rest.
    body["HeroLv"][3] = "x";
    body["Team"] = 5;
    // Signed after the edits, since a digest made before them would get the text refused before a
    // field was read.
    ASSERT_TRUE(f.game().Apply(cmd::InPortSave{Checked(body.dump())}));
    const GameData& d = f.t.data();
    for (const char* key : {"Exp", "HeroLv", "Team"})
        EXPECT_TRUE(f.Logged(LogLevel::Warning, std::string("忽略不兼容字段：") + key)) << key;
    // Fields that did not read, or were not there, hold the starting values, not the running game's.
    const GameData fresh;
    EXPECT_EQ(d.Exp, fresh.Exp);
    EXPECT_EQ(d.HeroLv, fresh.HeroLv);
    EXPECT_EQ(d.Team, fresh.Team);
    EXPECT_EQ(d.Yabou, 0);
    EXPECT_EQ(d.UserName, "");
    // The rest was read, and the running game's treasures are not carried into the import.
    EXPECT_EQ(d.BossLv, 120);
    EXPECT_EQ(d.Leader, 7.25);
    EXPECT_EQ(d.HeroSkill[12][9], 6);
    EXPECT_EQ(d.TreasureList, (std::map<int32_t, int32_t>{{1, 2}, {40, 5}}));
    EXPECT_TRUE(f.game().ReloadRequested());
}

// A reset that merged the maps would end with keys 2, 7 and 1000. Only key 2 may remain, and
// comparing the whole record covers Exp too.
TEST(SaveTextTest, ReSetDataRemovesTreasuresTheTemplateLacks) {
    TestGame t;
    t.data().TreasureList = {{7, 3}, {1000, 1}};
    t.data().Exp = 5;
    t.game->Template.TreasureList = {{2, 1}};
    t.game->save.ReSetData();
    EXPECT_EQ(t.data(), t.game->Template);
}

// The first format keeps skills and treasures as text: "3|0|5" has to become the skill levels 3,
// 0, 5 of hero 4, and "12:1,15:2" the treasures 12 and 15 with counts 1 and 2. The date text is
// not carried over; the converted date is expected to be empty.
GameDataOld FirstFormatRecord() {
    GameDataOld old;
    old.Exp = 77;
    old.BossLv = 48;
    old.VSCode = 20;
    old.ArtifactsLv[99] = 2;
    old.HeroSkillStrings[4] = "3|0|5";
    old.TreasureList = "12:1,15:2";
    old.DateYMD = "2020/01/01";
    return old;
}

void ExpectConvertedFirstFormat(const GameData& d) {
    EXPECT_EQ(d.Exp, 77);
    EXPECT_EQ(d.BossLv, 48);
    // Looks at one element more than the text supplies, to show that the levels after it are 0.
    EXPECT_EQ((std::vector<int32_t>(d.HeroSkill[4].begin(), d.HeroSkill[4].begin() + 4)),
              (std::vector<int32_t>{3, 0, 5, 0}));
    EXPECT_EQ(testing::Owned(d.TreasureList), (std::map<int32_t, int32_t>{{12, 1}, {15, 2}}));
    EXPECT_TRUE(d.DateYMD.IsEmpty());
    EXPECT_EQ(d.ArtifactsLv.size(), 200u);  // lengthened before it was saved
    // The old value must keep its index when the list grows to 200.
    EXPECT_EQ(d.ArtifactsLv[99], 2);
}

TEST(SaveTextTest, AFirstFormatTextIsConvertedInEitherBox) {
    for (const bool oldBox : {false, true}) {
        SCOPED_TRACE(oldBox ? "old box" : "current box");
        ImportFixture f;
        const std::string text = LegacyText(FirstFormatRecord());
        ASSERT_TRUE(f.game().Apply(oldBox ? Command(cmd::InPortSaveOld{text}) : Command(cmd::InPortSave{text})));
        EXPECT_TRUE(f.game().ReloadRequested());
        ExpectConvertedFirstFormat(f.t.data());
        // The second check reads the record back from disk, which shows that the converted form
        // was saved and not just held in memory.
        f.t.Reload();
        ASSERT_TRUE(f.t.game->save.LoadGame());
        ExpectConvertedFirstFormat(f.t.data());
    }
}

TEST(SaveTextTest, TheOldBoxImportsACurrentTextAsACurrentText) {
    // Told by its HeroSkill key, as a first-format body is told by HeroSkillStrings: its hero
    // skills, teams, treasures and date are read, not dropped.
    GameData edited = Another();
    edited.HeroSkill[0] = {9, 8, 7, 0, 0, 0, 0, 0, 0, 0};
    edited.DateYMD = {};
    // A hand-made body with three fields. HeroSkill is among them because it is the key that marks
    // a current text; the fields left out are expected at their starting values.
    nlohmann::ordered_json few;
    few["VSCode"] = 34;
    few["Exp"] = 98765;
    few["HeroSkill"] = nlohmann::json::parse(SerializeBody(Another()))["HeroSkill"];
    const struct {
        const char* what;
        std::string text;
        GameData expected;  // over the starting values
    } cases[] = {
        {"an export", Checked(BodyOf(Another())), Another()},
        {"an export wrapped by an editor", Wrapped(Checked(BodyOf(Another())), 64, "\r\n"), Another()},
        {"an edited export", Checked(BodyOf(edited)), edited},
        {"a few fields", Checked(few.dump()), [] {
             GameData d;
             d.VSCode = 34;
             d.Exp = 98765;
             d.HeroSkill = Another().HeroSkill;
             return d;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ImportFixture f;
        ASSERT_TRUE(f.game().Apply(cmd::InPortSaveOld{c.text}));
        ASSERT_TRUE(f.game().ReloadRequested());
        const GameData& d = f.t.data();
        EXPECT_EQ(d.Exp, c.expected.Exp);
        EXPECT_EQ(d.HeroSkill, c.expected.HeroSkill);
        EXPECT_EQ(d.Team, c.expected.Team);
        EXPECT_EQ(testing::Owned(d.TreasureList), testing::Owned(c.expected.TreasureList));
        EXPECT_EQ(d.DateYMD, c.expected.DateYMD);
        EXPECT_EQ(d.UserName, c.expected.UserName);
        // The same game as the current box makes of it.
        ImportFixture g;
        ASSERT_TRUE(g.game().Apply(cmd::InPortSave{c.text}));
        // Compares whole records, so it also covers the fields not listed above, such as VSCode
        // and BossLv.
        EXPECT_EQ(d, g.t.data());
    }
}

TEST(SaveTextTest, TheOldBoxReadsABodyWithoutHeroSkillByTheFirstFormatsRules) {
    // The first-format writer's body of a current record (no HeroSkill, Team, TreasureList or
    // DateYMD): read field by field over the starting values; no version floor applies.
    GameData source = Another();
    // As a current text, version 1 would be refused with kBelowV03, so a successful import shows
    // that the first format's rules were used.
    source.VSCode = 1;
    ImportFixture f;
    ASSERT_TRUE(f.game().Apply(cmd::InPortSaveOld{Checked(SerializeEngineBody(source))}));
    ASSERT_TRUE(f.game().ReloadRequested());
    const GameData& d = f.t.data();
    EXPECT_EQ(d.Exp, 98765);
    EXPECT_EQ(d.Leader, 7.25);
    EXPECT_EQ(d.HeroLv[5], 44);
    const GameData fresh;
    EXPECT_EQ(d.HeroSkill, fresh.HeroSkill);
    EXPECT_EQ(d.Team, fresh.Team);
}

// The running battle is given 50 turns of 1e9 damage each. If that history were still there when
// the import is saved, it could be averaged into the imported record, so both the record in memory
// and the one loaded from disk are compared.
TEST(SaveTextTest, TheRunningBattlesDamageDoesNotReachTheImportedAverages) {
    for (const bool oldBox : {false, true}) {
        ImportFixture f;
        War& war = f.game().war;
        war.AllTurn = 50;
        for (int32_t turn = 1; turn <= 50; ++turn) war.damageHistory.emplace_back(1, 1e9, turn, false);
        const std::string text = Checked(BodyOf(Another()));
        ASSERT_TRUE(f.game().Apply(oldBox ? Command(cmd::InPortSaveOld{text}) : Command(cmd::InPortSave{text})));
        EXPECT_TRUE(war.damageHistory.empty());
        EXPECT_EQ(f.t.data().DamageRecordData, Another().DamageRecordData);
        f.t.Reload();
        ASSERT_TRUE(f.t.game->save.LoadGame());
        EXPECT_EQ(f.t.data().DamageRecordData, Another().DamageRecordData);
    }
}

TEST(SaveTextTest, AnImportThatCannotBeSavedPutsTheGameBack) {
    testing::FaultyGame g;
    OnSaveTextPanel(g.game);
    const GameData before = g.game.gameData;
    // Added after the panel is open, because the two saves made on the way there must succeed.
    g.faulty.Add(platform::FaultyFileSystem::Fault(platform::FileOp::WriteAllText).Saying("No space left on device"));
    ASSERT_TRUE(g.game.Apply(cmd::InPortSave{Checked(BodyOf(Another()))}));
    EXPECT_FALSE(g.game.ReloadRequested());
    EXPECT_EQ(g.game.gameData, before);
    EXPECT_EQ(g.game.help.screen.popup.text, save_text::kImportNotSaved);
    EXPECT_TRUE(g.env.log.Contains(LogLevel::Error, "存档失败: No space left on device"));
}

TEST(SaveTextTest, TheButtonsAreOnTheSaveTextPanelOnly) {
    TestGame t;
    testing::PlayAndSave(*t.game);
    // A valid text, so when the imports below return false it is because the panel is closed and
    // not because of what was pasted.
    const std::string text = Checked(BodyOf(Another()));
    const Command onPanel[] = {cmd::CloseSaveTextMenu{}, cmd::OutPutSave{}, cmd::InPortSave{text},
                               cmd::InPortSaveOld{text}, cmd::LoadGameOld{}, cmd::SaveGameOld{}};
    for (const Command& c : onPanel) EXPECT_FALSE(t.game->Apply(c)) << CommandName(c);
    EXPECT_FALSE(t.game->Apply(cmd::ShowSaveTextMenu{}));  // the settings panel is closed
    ASSERT_TRUE(t.game->Apply(cmd::ShowSetMenu{}));
    ASSERT_TRUE(t.game->Apply(cmd::ShowSaveTextMenu{}));
    EXPECT_EQ(t.game->TopSurface(), InputSurface::SaveText);
    EXPECT_EQ(t.game->BackCommand(), Command(cmd::CloseSaveTextMenu{}));
    EXPECT_FALSE(t.game->Apply(cmd::CloseSetMenu{}));  // under the save-text panel
    ASSERT_TRUE(t.game->Apply(cmd::CloseSaveTextMenu{}));
    // Closing goes back one level, to the settings panel from which the save-text panel was
    // opened.
    EXPECT_EQ(t.game->TopSurface(), InputSurface::Settings);
}

}  // namespace
}  // namespace tq
