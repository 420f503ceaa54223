// The session driver: how a run starts, what it records, when a reload happens and what it does
// with the data directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "session/recorder.h"
#include "session/session.h"
#include "support/test_platform.h"

namespace tq {
namespace {

namespace fs = std::filesystem;
using session::Session;

// Binary mode keeps the line endings exactly as written, which the search for a header line with
// its newline depends on. A file that cannot be opened gives an empty string, so a positive search
// on it fails.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream b;
    b << in.rdbuf();
    return b.str();
}

TEST(Session, OnlyASessionThatHoldsTheDataDirectoryRemovesWhatAnInterruptedSaveLeft) {
    for (const bool owns : {false, true}) {
        // Each pass gets a platform and directory of its own, so the file removed or kept in one
        // pass cannot affect the other.
        testing::TestPlatform env;
        const std::string leftover = env.dir.path() + "/Save/SaveDataV2.sav.tmp";
        fs::create_directories(env.dir.path() + "/Save");
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the session is built.
        std::ofstream(leftover) << "half a save";
        Session::Options options;
        options.ownsDataDirectory = owns;
        Session s(env.platform, env.clock, 1, options);
        // No step or start comes in between, so the clean-up is the constructor's work.
        EXPECT_EQ(fs::exists(leftover), !owns) << "owns " << owns;
    }
}

TEST(Session, ARunStartsThroughTheTitlePressesWhichTheRecordingLeavesToItsHeader) {
    testing::TestPlatform env;
    const std::string path = env.dir.path() + "/run.rec";
    std::string error;
    session::RecordingHeader header;
    header.start = "new";
    auto recorder = session::Recorder::Open(path, header, error);
    ASSERT_TRUE(recorder) << error;
    Session::Options options;
    options.recorder = recorder.get();
    Session s(env.platform, env.clock, 1, options);
    // The refused start leaves the title up, and the same session can still start a new game
    // below.
    EXPECT_FALSE(s.StartContinuedGame());  // an empty directory: nothing to continue
    EXPECT_TRUE(s.game().main.screen.开始界面Visible);
    ASSERT_TRUE(s.StartNewGame());
    EXPECT_FALSE(s.game().main.screen.开始界面Visible);
    EXPECT_FALSE(s.game().save.screen.AllowMenuVisible);  // closed first, as a player does
    EXPECT_TRUE(s.Apply(cmd::CloseTeach{}));
    // The recorder is still open here, so its lines must reach the file as they are recorded and
    // not only when it closes.
    const std::string recording = ReadFile(path);
    EXPECT_NE(recording.find("#@ start new\n"), std::string::npos) << recording;
    EXPECT_NE(recording.find("0 CloseTeach"), std::string::npos) << recording;
    EXPECT_EQ(recording.find("NewGame"), std::string::npos) << recording;
    EXPECT_EQ(recording.find("CloseAllowMenu"), std::string::npos) << recording;

    // Once a save is there, the title offers to continue it and no new game.
    ASSERT_TRUE(s.game().save.SaveGame());
    // This session shares the platform, and so the data directory, with the first one, which is
    // how it finds the save. It has no recorder.
    Session next(env.platform, env.clock, 1, {});
    EXPECT_FALSE(next.StartNewGame());
    EXPECT_TRUE(next.game().main.screen.开始界面Visible);
    EXPECT_TRUE(next.StartContinuedGame());
    EXPECT_FALSE(next.game().main.screen.开始界面Visible);
}

TEST(Session, AStartFromARecordTakesAWholeRecordOrNothing) {
    testing::TestPlatform env;
    Session s(env.platform, env.clock, 1, {});
    std::string error;
    // PlayTime has the wrong type while BossLv is valid. The boss level still being 1 afterwards
    // shows that the good field was not taken on its own.
    EXPECT_FALSE(s.StartFromRecord(R"({"PlayTime":"soon","BossLv":40})", error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(s.game().main.screen.开始界面Visible);
    EXPECT_EQ(s.game().gameData.BossLv, 1);

    // The text begins with the three bytes of a UTF-8 byte order mark, which must not stop the
    // parse. HeroLv is indexed by hero, so its second entry puts hero 1 at level 5.
    ASSERT_TRUE(s.StartFromRecord("\xEF\xBB\xBF" R"({"PlayTime":100,"BossLv":40,"HeroLv":[0,5]})", error));
    EXPECT_FALSE(s.game().main.screen.开始界面Visible);
    EXPECT_EQ(s.game().gameData.PlayTime, 100);
    EXPECT_EQ(s.game().war.screen.boss.BossLvTxt, "Lv 40");
    EXPECT_TRUE(s.game().war.screen.heroVisible[1]);  // hero 1 at level 5
}

TEST(Session, AReloadComesAfterTheStepThatAskedAndTheOldGameIsShownItFirst) {
    testing::TestPlatform env;
    const Game* old = nullptr;
    int seen = 0;
    Session::Options options;
    // The hook captures by reference because the game to compare with is known only after the
    // start. A reload before that assignment would meet a null pointer and fail the comparison.
    options.beforeReload = [&](const Game& g) {
        ++seen;
        EXPECT_EQ(&g, old);
        EXPECT_TRUE(g.ReloadRequested());
    };
    Session s(env.platform, env.clock, 1, options);
    ASSERT_TRUE(s.StartNewGame());
    // Kept for its address alone: it is compared, never read through, as the reload replaces the
    // game.
    old = &s.game();
    s.game().ui.RequestReload();
    EXPECT_EQ(&s.game(), old);  // nothing happens before the step
    s.Step();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(s.Reloads(), 1);
    EXPECT_TRUE(s.game().main.screen.开始界面Visible);  // the next scene starts at its title
    // The session counts the frames, not the game, so the one step still counts after the reload.
    EXPECT_EQ(s.Frames(), 1u);
}

}  // namespace
}  // namespace tq
