/*
 * Runs the headless runner as a child process and judges it from outside: by its exit code, its
 * output and the files it leaves. RunSim starts the binary through the shell, and the tests mostly
 * parse the JSON record that "--dump -" prints or search the log for a message. Each test that
 * runs a game gives it a temporary data directory, and tests that need a second session over the
 * same save reuse that directory in order. The exit codes pinned here are 0 for success, 1 for a
 * refused start or a bad state, 2 for bad arguments or input files, 3 for unusable saves and 4 for
 * a directory in use.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/game_data_fields.h"
#include "platform/desktop/data_directory_lock.h"
#include "platform/digest.h"
#include "support/test_platform.h"

namespace tq {
namespace {

// exitCode is -1 when the pipe could not be opened or the child did not exit normally, for
// instance when a signal ended it, so a crash matches none of the codes the tests expect.
struct RunResult {
    int exitCode;
    std::string out;
};

// Runs the real headless runner binary; stderr (the game's log) is dropped unless asked for.
RunResult RunSim(const std::string& args, bool keepStderr = false) {
    // The arguments reach the shell unquoted, so paths in them must hold no spaces or shell
    // characters. With keepStderr the log is mixed into the output, so such a result is good for
    // searching but not for parsing as JSON.
    const std::string command =
        std::string(TOMEQUEST_SIM_PATH) + " " + args + (keepStderr ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string out;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    // The loop has read to the end of the output before this waits for the child. Closing earlier
    // could cut the child off in the middle of a large dump.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison in the caller. Binary mode keeps the bytes as they are, which the digest check needs.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SimRunTest, NewGameDumpsEveryKeyInOrderAndWritesAVerifiableSave) {
    testing::TempDir dir;
    const auto r = RunSim("--data-dir " + dir.path() + " --new --seconds 10 --dt 0.015625 --save --dump -");
    ASSERT_EQ(r.exitCode, 0);
    // ordered_json keeps the keys in the order they were written, whereas plain json would sort
    // them and defeat the comparison with the field order.
    const auto dump = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> expected;
    GameData d;
    // The expected keys come from the field visitor itself, so a field added there is expected in
    // the dump without a change here.
    ForEachField(d, [&](const char* key, auto&) { expected.push_back(key); });
    std::vector<std::string> keys;
    for (const auto& item : dump.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, expected);
    // 0.015625 is 1/64, exact in binary, so 640 frames add up to 10 seconds with no rounding
    // drift.
    EXPECT_EQ(dump["PlayTime"], 10);
    EXPECT_EQ(dump["HeroLv"][1], 1);

    // The save is a three-byte UTF-8 byte order mark, the JSON body, the word "Check" and then the
    // digest in hex.
    const std::string raw = ReadFile(dir.path() + "/Save/SaveDataV2.sav");
    ASSERT_TRUE(raw.starts_with("\xEF\xBB\xBF"));
    // Searched from the end, since the body could contain the same word.
    const size_t at = raw.rfind("Check");
    ASSERT_NE(at, std::string::npos);
    // The body starts at offset 3 and is at - 3 bytes long, so neither the mark nor "Check" enters
    // the digest. The digest starts 5 bytes after at, the length of "Check".
    const std::string body = raw.substr(3, at - 3);
    EXPECT_EQ(raw.substr(at + 5), platform::Md5Hex(body + TOMEQUEST_SAVE_SALT));
    EXPECT_EQ(nlohmann::ordered_json::parse(body), dump);
}

TEST(SimRunTest, SameSeedAndClockReplayExactly) {
    // Each run has its own directory: a save left by the first would make the second's --new be
    // refused.
    testing::TempDir a, b;
    const std::string common = " --new --seconds 30 --seed 7 --clock 2026-06-01T08:00:00 --dump -";
    const auto first = RunSim("--data-dir " + a.path() + common);
    const auto second = RunSim("--data-dir " + b.path() + common);
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, second.out);
}

TEST(SimRunTest, ContinueAndStateStartWhereTheRecordLeftOff) {
    testing::TempDir dir;
    ASSERT_EQ(RunSim("--data-dir " + dir.path() + " --new --seconds 4 --dt 0.25 --save").exitCode, 0);
    const auto resumed = RunSim("--data-dir " + dir.path() + " --continue --seconds 3 --dt 0.25 --dump -");
    ASSERT_EQ(resumed.exitCode, 0);
    // 4 seconds saved by the first run and 3 more after continuing. Frames of 0.25 s are exact, so
    // the sum is exactly 7.
    EXPECT_EQ(nlohmann::json::parse(resumed.out)["PlayTime"], 7);

    const std::string state = dir.path() + "/state.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the child reads it.
    std::ofstream(state) << R"({"PlayTime":100,"BossLv":40,"HeroLv":[0,5]})";
    const auto fromState = RunSim("--data-dir " + dir.path() + " --state " + state +
                                  " --seconds 2 --dt 0.25 --dump - --screen " + dir.path() + "/screen.json");
    ASSERT_EQ(fromState.exitCode, 0);
    const auto dump = nlohmann::json::parse(fromState.out);
    EXPECT_EQ(dump["PlayTime"], 102);
    EXPECT_EQ(dump["BossLv"], 40);
    // The state gives only two hero levels, yet the dumped array has its full length: a short
    // array in a state file does not shrink the record's.
    EXPECT_EQ(dump["HeroLv"].size(), 100u);
    const auto screen = nlohmann::json::parse(ReadFile(dir.path() + "/screen.json"));
    EXPECT_EQ(screen["Main"]["开始界面Visible"], false);
    EXPECT_EQ(screen["Main"]["ExpTxt"], "EXP 0");
    EXPECT_EQ(screen["War"]["boss"]["BossLvTxt"], "Lv 40");
    EXPECT_EQ(screen["War"]["heroes"][0]["ID"], 1);
    EXPECT_EQ(screen["War"]["heroVisible"][1], true);   // hero 1 at level 5
    EXPECT_EQ(screen["War"]["heroVisible"][2], false);  // hero 6 is not owned
    EXPECT_EQ(screen["Setting"]["versionText"], "V0.34 VersionCode 34");
}

TEST(SimRunTest, NewAndContinueStartOnlyWhereTheTitleScreenOffersThem) {
    testing::TempDir dir;
    // The reason for the refusal is in the log, so stderr is kept. This run must come first, while
    // the directory still holds no save.
    auto r = RunSim("--data-dir " + dir.path() + " --continue --no-autosave --dump -", true);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("--continue: no save to continue in " + dir.path()), std::string::npos) << r.out;
    ASSERT_EQ(RunSim("--data-dir " + dir.path() + " --new --seconds 1 --save").exitCode, 0);
    // A save is there: the title screen offers to continue it, and no new game over it.
    r = RunSim("--data-dir " + dir.path() + " --new --no-autosave --dump -", true);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("--new: the title screen offers no new game"), std::string::npos) << r.out;
    EXPECT_EQ(RunSim("--data-dir " + dir.path() + " --continue --no-autosave --dump -").exitCode, 0);
}

TEST(SimRunTest, AScriptedRunRecordsWhatItWasGivenAndTheRecordingReplaysToTheSameRecord) {
    testing::TempDir first, replay;
    const std::string script = first.path() + "/run.txt";
    // Each line is a time in seconds, a command and its arguments, and a # starts a comment. The
    // times never decrease.
    std::ofstream(script) << "0 CloseAllowMenu\n"
                             "0.5 NewGame\n"
                             "2 CloseTeach\n"
                             "2 MainMenuSelect 3   # not unlocked: refused, recorded as such\n"
                             "3 MainMenuSelect 2\n"
                             "4 Pause\n"
                             "20 Resume\n"
                             "21 CloseHelp\n";
    const std::string recording = first.path() + "/rec.txt";
    const auto original = RunSim("--data-dir " + first.path() + " --title --seed 9 --clock 2026-06-01T08:00:00" +
                                 " --script " + script + " --seconds 40 --record " + recording + " --dump -");
    ASSERT_EQ(original.exitCode, 0);
    const std::string rec = ReadFile(recording);
    EXPECT_NE(rec.find("#@ seed 9\n"), std::string::npos) << rec;
    EXPECT_NE(rec.find("#@ start title\n"), std::string::npos) << rec;
    // The frame is the time multiplied by the default 60 frames a second: 3 s gives frame 180, and
    // the press at 2 s gives frame 120. A refused press is kept too, with its reason in the
    // comment.
    EXPECT_NE(rec.find("3 MainMenuSelect 2  # frame 180\n"), std::string::npos) << rec;
    EXPECT_NE(rec.find("2 MainMenuSelect 3  # frame 120 refused NotShown\n"), std::string::npos) << rec;

    // The recording alone gives the seed, the clock, the start and the frame time.
    const auto replayed = RunSim("--data-dir " + replay.path() + " --script " + recording + " --seconds 40 --dump -");
    ASSERT_EQ(replayed.exitCode, 0);
    EXPECT_EQ(replayed.out, original.out);
    const auto dump = nlohmann::json::parse(original.out);
    EXPECT_EQ(dump["Set2"], 0);
    // Two runs in which no game ever got going would also match each other, so this makes sure
    // time was really played.
    EXPECT_GT(dump["PlayTime"], 20);
}

// A recording from before refused presses were recorded: every press is there as accepted,
// among them five level-ups without Exp, taps too soon after the last and active skills not
// learned, which did nothing (or, the skills, only counted as invalid presses).
const std::string kOldRecording = std::string(TOMEQUEST_SOURCE_DIR) + "/tests/session/recordings/presses.rec.txt";
// The replay must match this stored dump byte for byte, so a change to the record's fields, to its
// formatting or to the outcome of these presses shows up here.
const std::string kOldRecordingDump = std::string(TOMEQUEST_SOURCE_DIR) + "/tests/session/recordings/presses.dump.json";

TEST(SimRunTest, AnOlderRecordingReplaysToItsRecordAndIsRecordedAgainWithItsRefusals) {
    testing::TempDir first, second;
    const std::string again = first.path() + "/again.txt";
    const auto replayed = RunSim("--data-dir " + first.path() + " --script " + kOldRecording +
                                 " --seconds 30 --record " + again + " --dump -");
    ASSERT_EQ(replayed.exitCode, 0);
    EXPECT_EQ(replayed.out, ReadFile(kOldRecordingDump));
    const std::string rec = ReadFile(again);
    // The old file lists these presses as accepted. Replaying runs them through the game again,
    // and the new recording notes what the game answered: 2.05 s at 60 frames a second is frame
    // 123, too soon after the tap at frame 120.
    EXPECT_NE(rec.find("1 HeroLvUp 1  # frame 60 refused NotAffordable\n"), std::string::npos) << rec;
    EXPECT_NE(rec.find("2.05 TouchDmg  # frame 123 refused OnCooldown\n"), std::string::npos) << rec;
    EXPECT_NE(rec.find("3 UseActiveSkill 1  # frame 180 refused NotLearned\n"), std::string::npos) << rec;
    EXPECT_NE(rec.find("2 TouchDmg  # frame 120\n"), std::string::npos) << rec;
    // The new recording, comments and all, replays to the same record.
    const auto twice = RunSim("--data-dir " + second.path() + " --script " + again + " --seconds 30 --dump -");
    ASSERT_EQ(twice.exitCode, 0);
    EXPECT_EQ(twice.out, replayed.out);
}

TEST(SimRunTest, ABadScriptNamesItsLineAndExitsWithTwo) {
    testing::TempDir dir;
    const std::string script = dir.path() + "/bad.txt";
    std::ofstream(script) << "0 NewGame\n# fine\n1 Dance 3\n";
    const auto r = RunSim("--data-dir " + dir.path() + " --title --script " + script, true);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.out.find("line 3: unknown command Dance"), std::string::npos) << r.out;
}

TEST(SimRunTest, ScriptsArgumentFilesAndStatesAreReadOnlyFromRegularFilesWithinTheirCaps) {
    testing::TempDir dir;
    const std::string d = dir.path();
    // Sparse files: the sizes cost no disk and read as zeros.
    const auto sized = [&d](const std::string& name, uintmax_t bytes) {
        const std::string path = d + "/" + name;
        // Creates the empty file first, because resize_file works only on a file that exists.
        std::ofstream(path, std::ios::binary);
        std::filesystem::resize_file(path, bytes);
        return path;
    };
    const auto script = [&d](const std::string& name, const std::string& text) {
        const std::string path = d + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    };
    // Each oversized file is one byte over its cap: 64 MiB for a script, 1 MiB for a text argument
    // and 16 MiB for a state. Together with exact.txt this pins the argument's limit from both
    // sides.
    const std::string bigScript = sized("big.script", (uintmax_t{64} << 20) + 1);
    const std::string bigArgument = sized("big.txt", (uintmax_t{1} << 20) + 1);
    sized("exact.txt", uintmax_t{1} << 20);
    const std::string bigState = sized("big.json", (uintmax_t{16} << 20) + 1);
    std::filesystem::create_directory(d + "/folder");
    // /dev/zero never ends, so a runner that read it without first checking the file type would
    // not come back. For @ arguments the message carries the script's line number and the name as
    // the script wrote it.
    const struct {
        std::string args;
        int exitCode;
        std::string says;
    } cases[] = {
        {"--title --script /dev/zero", 2, "cannot read /dev/zero: not a regular file"},
        {"--title --script " + d + "/folder", 2, "cannot read " + d + "/folder: not a regular file"},
        {"--title --script " + bigScript, 2, "cannot read " + bigScript + ": larger than 64 MiB"},
        {"--title --script " + script("zero.script", "1 InPortSave @/dev/zero\n"), 2,
         "line 1: cannot read /dev/zero: not a regular file"},
        {"--title --script " + script("folder.script", "1 InPortSave @folder\n"), 2,
         "line 1: cannot read folder: not a regular file"},
        {"--title --script " + script("big-argument.script", "1 InPortSave @big.txt\n"), 2,
         "line 1: cannot read big.txt: larger than 1 MiB"},
        // A text of exactly the cap is read (and, being no save, refused by the game).
        {"--title --script " + script("exact.script", "1 InPortSave @exact.txt\n"), 0, ""},
        {"--state /dev/zero", 2, "cannot read --state /dev/zero: not a regular file"},
        {"--state " + d + "/folder", 2, "cannot read --state " + d + "/folder: not a regular file"},
        {"--state " + bigState, 2, "cannot read --state " + bigState + ": larger than 16 MiB"},
    };
    for (const auto& c : cases) {
        // Names the failing case, since the checks are shared by the whole table.
        SCOPED_TRACE(c.args);
        const auto r = RunSim("--data-dir " + d + " --no-autosave " + c.args, true);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}

TEST(SimRunTest, ARunThatMayWriteNeedsTheDataDirectoryToItself) {
    testing::TempDir dir;
    // The test process holds the lock while the child tries to take it. It must stay in scope to
    // the end of the test, so that the last run really meets a held lock.
    platform::DataDirectoryLock held(dir.path());
    ASSERT_TRUE(held.Acquired());
    const auto r = RunSim("--data-dir " + dir.path() + " --new --seconds 1", true);
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_NE(r.out.find("another game is using"), std::string::npos) << r.out;
    // Writing nothing, it takes no lock.
    EXPECT_EQ(RunSim("--data-dir " + dir.path() + " --new --seconds 1 --no-autosave --dump -").exitCode, 0);
}

TEST(SimRunTest, NoAutosaveComputesTheSameRecordAndWritesNothing) {
    testing::TempDir saving, quiet;
    const std::string state = saving.path() + "/state.json";
    std::ofstream(state) << R"({"BossLv":3,"GameStage":5,"HeroLv":[0,2,1,1]})";
    // Both runs read the one state file in the saving directory and share seed and clock, which
    // leaves the autosave as their only difference in behaviour.
    const std::string common = " --state " + state + " --seconds 12 --seed 3 --clock 2026-06-01T08:00:00 --dump -";
    const auto written = RunSim("--data-dir " + saving.path() + common);
    const auto unwritten = RunSim("--data-dir " + quiet.path() + common + " --no-autosave");
    ASSERT_EQ(written.exitCode, 0);
    ASSERT_EQ(unwritten.exitCode, 0);
    EXPECT_EQ(unwritten.out, written.out);
    // No --save was given, so the file comes from the autosave within the 12 seconds. The quiet
    // run must not even create the Save folder.
    EXPECT_TRUE(std::filesystem::exists(saving.path() + "/Save/SaveDataV2.sav"));
    EXPECT_FALSE(std::filesystem::exists(quiet.path() + "/Save"));
}

TEST(SimRunTest, ContinuingOverSavesThatCannotBeUsedExitsWithThree) {
    testing::TempDir dir;
    std::filesystem::create_directories(dir.path() + "/Save");
    // Both the save and its .bak are unreadable as saves. The run still goes on with a new game
    // and prints its dump, and only the exit code tells a caller that the old progress was not
    // used.
    std::ofstream(dir.path() + "/Save/SaveDataV2.sav") << "not a save";
    std::ofstream(dir.path() + "/Save/SaveDataV2.bak") << "nor this";
    const auto r = RunSim("--data-dir " + dir.path() + " --continue --dump -");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(nlohmann::json::parse(r.out)["BossLv"], 1);  // a new game
}

TEST(SimRunTest, BadArgumentsPrintUsageAndExitWithTwo) {
    // No case names a data directory, and the default is the current one. A case added here must
    // be refused while parsing, or the runner would play in the directory the test was started
    // from.
    for (const char* args : {"", "--new --dt 0", "--bogus", "--continue --new"}) {
        const auto r = RunSim(args, true);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.out.find("usage: tomequest-sim"), std::string::npos) << args;
    }
}

TEST(SimRunTest, ABadStateFileFailsWithALogLine) {
    testing::TempDir dir;
    const std::string state = dir.path() + "/state.json";
    // The file can be read and is valid JSON, but PlayTime has the wrong type. That ends with 1,
    // while a state file that cannot be read at all ends with 2.
    std::ofstream(state) << R"({"PlayTime":"soon"})";
    const auto r = RunSim("--data-dir " + dir.path() + " --state " + state, true);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("状态文件无效"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace tq
