// A pasted save text in a script: the import reloads the scene, the script continues from the
// title screen, and a recording of it (the text in a side file) replays to the same game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "session/session.h"
#include "persistence/save_codec.h"
#include "session/recorder.h"
#include "script_file.h"
#include "support/test_platform.h"

namespace tq {
namespace {

constexpr uint32_t kSeed = 7;

std::string ImportedText() {
    GameData d;
    d.Exp = 5e6;
    d.BossLv = 25;
    d.BossMaxLv = 25;
    d.HeroLv[1] = d.HeroLv[2] = d.HeroLv[3] = 30;
    d.UserName = "从文本来的玩家";
    d.VSCode = 34;
    const std::string body = SerializeBody(d);
    return MakeSaveText(body, TOMEQUEST_SAVE_SALT);
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::vector<ScriptLine> Load(const std::filesystem::path& path) {
    std::string error;
    auto script = replay::LoadScriptFile(path.string(), error);
    if (!script) ADD_FAILURE() << error;
    return script ? script->lines : std::vector<ScriptLine>{};
}

TEST(SaveTextReplay, AnImportInAScriptReloadsAndTheScriptContinuesFromTheTitle) {
    testing::TempDir scripts;
    const std::filesystem::path folder = scripts.path();
    Write(folder / "import.txt", ImportedText() + "\n");  // as an editor saves it
    Write(folder / "run.script",
          "0 CloseAllowMenu\n"
          "0.5 NewGame\n"
          "1 CloseTeach\n"
          "6 ShowSetMenu\n"
          "7 ShowSaveTextMenu\n"
          "8 InPortSave @import.txt\n"
          "9 ContinueGame\n"
          "12 MainMenuSelect 0\n");

    testing::TestPlatform env;
    testing::TempDir recordingDir;
    const std::string recording = recordingDir.path() + "/session.rec";
    session::RecordingHeader header;
    header.seed = kSeed;
    header.clock = ClockReading{env.clock.LocalTicks(), env.clock.UtcTicks()};
    header.start = "title";
    header.step = 1.0 / 60;
    std::string error;
    auto recorder = session::Recorder::Open(recording, header, error);
    ASSERT_TRUE(recorder) << error;

    session::Session::Options options;
    options.recorder = recorder.get();
    session::Session session(env.platform, env.clock, kSeed, options);
    session.Run(Load(folder / "run.script"), 15);

    EXPECT_EQ(session.Reloads(), 1);
    Game& g = session.game();
    EXPECT_FALSE(g.main.screen.开始界面Visible);  // continued after the reload
    EXPECT_EQ(g.gameData.UserName, "从文本来的玩家");
    EXPECT_EQ(g.gameData.BossMaxLv, 25);
    EXPECT_TRUE(env.log.Contains(platform::LogLevel::Info, "加载新版存档成功"));
    const GameData played = g.gameData;

    // The recording keeps the pasted text beside it and replays to the same game.
    recorder.reset();
    EXPECT_TRUE(std::filesystem::exists(recording + ".1.txt"));
    testing::TestPlatform again;
    session::Session replayed(again.platform, again.clock, kSeed, {});
    replayed.Run(Load(recording), 15);
    EXPECT_EQ(replayed.Reloads(), 1);
    EXPECT_EQ(replayed.game().gameData, played);
}

}  // namespace
}  // namespace tq
