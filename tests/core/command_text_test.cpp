/*
 * Commands are turned into text and back, alone and as timed script lines, and the results are
 * compared both as text and as values. Single commands go through ParseCommand and FormatCommand,
 * whole scripts through ParseScript, which returns either the parsed lines or one error that
 * carries its line number. Long text arguments can live in side files, so reading and writing them
 * goes through callbacks that the tests replace with lambdas, and no real file is touched.
 */
#include "core/command_text.h"

#include <gtest/gtest.h>

#include <map>

#include "core/date_time.h"

namespace tq {
namespace {

// Every command in its text form, with arguments that exercise its fields; each must read back as
// itself. (Texts rather than a list of command values: GCC 12 needs gigabytes for a braced list of
// many variants.)
const char* const kSamples[] = {
    "NewGame",
    "ContinueGame",
    "CloseAllowMenu",
    "MainMenuSelect 5",
    "ShowSetMenu",
    "CloseSetMenu",
    "Set1 1",
    "Set2 2",
    "Set3 0",
    "SwitchHelpName \"基本操作\"",
    "SwitchHelpName \"a \\\"quoted\\\" # not a comment\"",
    "OnCloseGame",
    "CloseHelp",
    "PressRelationButton",
    "CloseTeach",
    "CloseHelpList",
    "SetFormation 2",
    "ShowHeroFormationMenu 8",
    "SetFormationHero 40",
    "FormationOnChange",
    "DoFormationSet",
    "TeamMenuOpen 4",
    "TeamOnClick 2",
    "TeamAutoOff",
    "CloseTeamMenu",
    "ShowDamageRecord",
    "TouchDmg",
    "UseActiveSkill 5",
    "UseSummonSkill 14",
    "ShowSaveTextMenu",
    "CloseSaveTextMenu",
    "OutPutSave",
    "InPortSave \"{\\\"Exp\\\":1}Check0123456789abcdef0123456789abcdef\"",
    "InPortSaveOld \"line one\\nline two\"",
    "LoadGameOld",
    "SaveGameOld",
    "ADPageSelect 1",
    "外部资本介入",
    "Exp填充",
    "ADUseAllow",
    "ADUseNOAllow",
    "CloseADAllowMenu",
    "showAutoAd",
    "Do消耗次数",
    "CloseADMenu",
    "CloseAdVideo",
    "ShowLoginMenu",
    "Do登录 \"玩家_01\"",
    "退出登录",
    "复制设备号",
    "CloseLoginMenu",
    "OnTreasureBoxClicked 2",
    "OnSelectTreasure 1",
    "GetCard",
    "GetRare",
    "OpenNext 1",
    "AutoOpenAllTreasure 0",
    "CloseTreasureBox",
    "CloseAutoOpenList",
    "TreasureInf 1053",
    "稀有掉落help 9001",
    "ShowAllTreasureList",
    "Pause",
    "Resume",
    "Resume \"2026-06-01T12:00:00.1234567\" \"2026-06-01T04:00:00Z\"",
    "Quit",
    "Clock \"2026-06-01T12:00:00\" \"2026-06-01T04:00:00.0000001Z\"",
    "HeroLvUp 40",
    "HeroAutoSet 3",
    "HeroMenuSelect 1",
    "JobInfOpen 7",
    "JobInf 12",
    "JobInfClose",
    "SkillLvUp 208",
    "SkillAutoSet 20",
    "SkillMenuSelect 5",
    "SkillHelp 33",
    // the trees, the time-sand reset and the quiz
    "TacticsMenuSelect 4",
    "YabouMenuSelect 3",
    "YabouLvUp 27",
    "RoadLvUp 18",
    "LeaderLvUp 20",
    "YabouHelp 0",
    "RoadHelp 1",
    "LeaderHelp 2",
    "AutoSetChange 2 \"-5\"",
    "HideMaxSkillChange",
    "RareSelectChange",
    "ShowBossInf",
    "ShowReStartMenu",
    "难度选择时 1",
    "BossStartLvSet 4",
    "DoReStart",
    "CloseReStartMenu",
    "OnCorrectAnswer 3",
    "OnWrongAnswer 0",
    // Artifacts, tome stones and hero skills.
    "ArtifactsMenuSelect 8",
    "ArtifactsSPMenuSelect 3",
    "神器种类下拉菜单",
    "ArtifactsLvUp 118",
    "ArtifactsSPLvUp 17 1",
    "ArtifactsHelp 35",
    "ArtifactsSPHelp 11 3",
    "StoneListMenuOpen",
    "TomeStoneChange 4 100",
    "ShowAllHeroSkillList",
    "HeroSkillLvUp 8",
    "HeroSkillHelp 6",
    "CloseHeroSkillList",
    // The summon page.
    "SummonMenuSelect 3",
    "SummonPage 2",
    "SummonLvUp 31",
    "SummonHelp 10",
    "SummonAutoSet 14",
    "BlueMagicLvUp 7",
    "BlueMagicAutoSet 3",
    "BlueMagicHelp 0",
};

// Each sample has to be written exactly as FormatCommand writes it, since the text is compared as
// well as the value. A sample with extra spaces or another number format would parse and still
// fail here.
TEST(CommandText, EveryCommandReadsBackAsItself) {
    std::map<std::string_view, bool> covered;
    for (const char* sample : kSamples) {
        std::string error;
        // No sample has an @path argument, so an empty reader is enough.
        const auto c = ParseCommand(sample, {}, error);
        ASSERT_TRUE(c) << sample << ": " << error;
        const std::string text = FormatCommand(*c);
        EXPECT_EQ(text, sample);
        const auto back = ParseCommand(text, {}, error);
        ASSERT_TRUE(back) << text << ": " << error;
        EXPECT_TRUE(*back == *c) << text;
        // The map keys are views that stay in use after c is gone, so CommandName must return text
        // that outlives the command. Two samples of one command, such as Resume with and without
        // its clock readings, share a key and count once.
        covered[CommandName(*c)] = true;
    }
    // A new command joins the table here too.
    EXPECT_EQ(covered.size(), std::variant_size_v<Command>);
}

TEST(CommandText, WritesTheFormADesignerReads) {
    EXPECT_EQ(FormatCommand(cmd::MainMenuSelect{2}), "MainMenuSelect 2");
    EXPECT_EQ(FormatCommand(cmd::Set1{true}), "Set1 1");
    EXPECT_EQ(FormatCommand(cmd::SwitchHelpName{"基本操作"}), "SwitchHelpName \"基本操作\"");
    constexpr int64_t kNoon = 639'159'120'000'000'000;  // 2026-06-01T12:00:00
    // The second reading is 8 * 3600 = 28,800 seconds before noon, which gives 04:00. The local
    // reading is written without a suffix and the UTC one with Z, and a fraction of zero is left
    // out.
    EXPECT_EQ(FormatCommand(cmd::Resume{ClockReading{kNoon, kNoon - 8 * 3600 * kTicksPerSecond}}),
              "Resume \"2026-06-01T12:00:00\" \"2026-06-01T04:00:00Z\"");
}

TEST(CommandText, AScriptHasTimesCommentsAndBlankLines) {
    const std::string text =
        "# a new game, then the skills page\n"
        "\n"
        "0 NewGame\n"
        "  2.5   CloseTeach   # the opening tutorial\n"
        "2.5 MainMenuSelect 1\n"
        "10 SwitchHelpName \"#1\"  # a '#' inside a string is text\n";
    const auto parsed = ParseScript(text, {});
    // The message is evaluated only when the assertion fails, so std::get<ScriptError> does not
    // throw after a successful parse.
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptLine>>(parsed))
        << std::get<ScriptError>(parsed).message;
    const auto& lines = std::get<std::vector<ScriptLine>>(parsed);
    // Of the six lines of text, the comment and the blank one produce no entry.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].command == Command(cmd::NewGame{}));
    EXPECT_EQ(lines[1].seconds, 2.5);
    EXPECT_EQ(lines[1].lineNumber, 4);
    // This command has the same time as the one before it, 2.5, which is allowed; only a smaller
    // time is refused.
    EXPECT_TRUE(lines[2].command == Command(cmd::MainMenuSelect{1}));
    EXPECT_TRUE(lines[3].command == Command(cmd::SwitchHelpName{"#1"}));
}

TEST(CommandText, AnAtPathArgumentIsTheFilesContents) {
    // Stands in for the file system: it returns the contents, or nullopt with an optional reason
    // in why. For an unknown path why stays as it was, so the parser has to report a failure that
    // has no reason too.
    auto read = [](const std::string& path, std::string& why) -> std::optional<std::string> {
        if (path == "save.txt") return std::string("{\"Exp\":1}Check0123");
        if (path == "big.txt") why = "larger than 1 MiB";
        return std::nullopt;
    };
    std::string error;
    const auto c = ParseCommand("SwitchHelpName @save.txt", read, error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(std::get<cmd::SwitchHelpName>(*c).name, "{\"Exp\":1}Check0123");
    EXPECT_FALSE(ParseCommand("SwitchHelpName @missing.txt", read, error));
    // Without a reason from the reader, the error must still name the path.
    EXPECT_NE(error.find("missing.txt"), std::string::npos);
    // Emptied so that the exact comparison below sees only the message of the next parse.
    error.clear();
    EXPECT_FALSE(ParseCommand("SwitchHelpName @big.txt", read, error));
    EXPECT_EQ(error, "cannot read big.txt: larger than 1 MiB");
}

// The callback receives the text and returns what is written in its place, with the @ included.
// Its result goes in unquoted, since a quoted "@rec.1.txt" would read back as plain text and not
// as a path.
TEST(CommandText, ATextArgumentMayBeWrittenToASideFile) {
    const std::string text = FormatCommand(cmd::SwitchHelpName{"long"},
                                           [](const std::string&) { return std::string("@rec.1.txt"); });
    EXPECT_EQ(text, "SwitchHelpName @rec.1.txt");
}

// The says field holds only a fragment of the expected message, so the rest of the wording can
// change without touching the table. Lines are numbered from 1.
struct BadLine {
    const char* script;
    int line;
    const char* says;
};

TEST(CommandText, RefusesBadScriptsNamingTheLine) {
    // The refusals are strict where a lenient parser would guess: a quoted "2" is not a number,
    // 99999999999 is refused and not wrapped, and a switch accepts nothing but 0 and 1. A time
    // must be present, not negative and not nan, and may not be smaller than the one before it, as
    // with 5 followed by 4.
    const BadLine cases[] = {
        {"0 NewGame\n1 Dance", 2, "unknown command Dance"},
        {"0 MainMenuSelect", 1, "missing argument"},
        {"0 MainMenuSelect 1 2", 1, "too many arguments"},
        {"0 MainMenuSelect two", 1, "not a whole number"},
        {"0 MainMenuSelect \"2\"", 1, "not a whole number"},
        {"0 MainMenuSelect 2.5", 1, "not a whole number"},
        {"0 MainMenuSelect 99999999999", 1, "not a whole number"},
        {"0 Set1 2", 1, "a switch is 0 or 1"},
        {"0 SwitchHelpName 基本操作", 1, "JSON string or @path"},
        {"0 SwitchHelpName \"open", 1, "unterminated string"},
        {"0 SwitchHelpName \"bad \\q escape\"", 1, "bad string literal"},
        {"5 NewGame\n4 CloseTeach", 2, "time goes backwards"},
        {"NewGame", 1, "starts with its time"},
        {"-1 NewGame", 1, "starts with its time"},
        {"nan NewGame", 1, "starts with its time"},
        {"3", 1, "missing command name"},
        {"0 Resume \"2026-06-01T12:00:00\"", 1, "missing argument"},
        {"0 Resume \"2026-06-01T12:00:00Z\" \"2026-06-01T04:00:00Z\"", 1, "local clock reading"},
        {"0 Clock \"2026-06-01T12:00:00\" \"2026-06-01T04:00:00\"", 1, "ends in Z"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseScript(c.script, {});
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.script;
        const auto& e = std::get<ScriptError>(parsed);
        EXPECT_EQ(e.lineNumber, c.line) << c.script;
        EXPECT_NE(e.message.find(c.says), std::string::npos) << c.script << " -> " << e.message;
        // Calling rfind with position 0 can match only at the start, so the message must begin
        // with its line number and not merely contain it.
        EXPECT_EQ(e.message.rfind("line " + std::to_string(c.line) + ":", 0), 0u) << e.message;
    }
}

TEST(CommandText, SecondsReadBackExactly) {
    // The comparison is exact on purpose. 751.0 / 60 is 12.51666..., which no short decimal hits,
    // so FormatSeconds must write enough digits for std::stod to find the same double again;
    // rounding to a few places would fail.
    for (double s : {0.0, 12.5, 751.0 / 60, 1e7 / 60, 0.1})
        EXPECT_EQ(std::stod(FormatSeconds(s)), s) << FormatSeconds(s);
}

}  // namespace
}  // namespace tq
