// The second whole run: the commands that the first run's session cannot reach (cards and rare
// items, the automation menus, the account, the quiz, the reset into Hard and its trees), played
// from a pasted later game with a fixed seed and clock and compared with
// tests/game/golden/second_run.record.json and .screen.json. Regenerate them as the first run's
// (see golden_run_test.cpp).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/screen_dump.h"
#include "golden_files.h"
#include "persistence/save_codec.h"
#include "platform/desktop/desktop_ad_sdk.h"
#include "platform/device_identity.h"
#include "platform/fake_https_client.h"
#include "script_file.h"
#include "session/session.h"
#include "support/test_platform.h"

namespace tq {
namespace {

using Json = nlohmann::ordered_json;
using testing::CompareWithGolden;
using testing::kGoldenDir;

constexpr uint32_t kSeed = 20261224;
// Past the script's last line, where the settings' close button ends the session.
constexpr double kRunSeconds = 2000;
constexpr double kCloseSeconds = 1931;
constexpr const char* kDevice = "0123456789abcdef";

replay::LoadedScript LoadScript(const std::string& name) {
    std::string error;
    auto script = replay::LoadScriptFile(kGoldenDir + name, error);
    if (!script) throw std::runtime_error(error);
    return std::move(*script);
}

struct SecondRun {
    testing::TestPlatform env;
    platform::DesktopAdSdk ads{env.clock};
    platform::FakeHttpsClient https;
    platform::FixedDeviceIdentity device{kDevice};
    std::unique_ptr<session::Session> session;

    SecondRun() {
        auto& online = env.platform.online;
        online.ads = &ads;
        online.https = &https;
        online.webHost = "https://accounts.test:8443";
        online.device = &device;
        // The login's answer (five ad-free uses), the spending's (four left), and the check of
        // the account when the ad menu opens again.
        https.Answer(200, " 登录成功 5");
        https.Answer(200, "4");
        https.Answer(200, " 登录成功 4");
        session = std::make_unique<session::Session>(env.platform, env.clock, kSeed, session::Session::Options{});
        session->Run(LoadScript("second_run.script").lines, kRunSeconds);
    }
    const GameData& d() { return session->game().gameData; }
    Json Record() { return Json::parse(SerializeBody(d())); }
    Json Screens() { return testing::ScreensWithoutDataDir(session->game(), env.dir.path()); }
};

TEST(SecondRun, TheScriptEndsWithTheStoredRecordAndScreens) {
    SecondRun run;
    CompareWithGolden("second_run.record.json", run.Record());
    CompareWithGolden("second_run.screen.json", run.Screens());
    // Every line was taken but the two unpaid summon presses that empty the presence meter (an
    // invalid press is refused and counted), and the close button, the last, ended the session.
    std::vector<std::string> refused;
    for (const auto& line : run.env.log.lines)
        if (line.message.starts_with("拒绝命令")) refused.push_back(line.message);
    EXPECT_EQ(refused, (std::vector<std::string>(2, "拒绝命令 UseSummonSkill 0：持有不足")));
    EXPECT_TRUE(run.session->QuitRequested());
    EXPECT_NEAR(run.session->Seconds(), kCloseSeconds, 0.05);
    EXPECT_EQ(run.session->Reloads(), 1);  // the paste
}

// What the presses did, beyond being taken: each one the script names had its effect.
TEST(SecondRun, ThePressesDidWhatTheScriptSays) {
    SecondRun run;
    const GameData& d = run.d();
    // The card's summon (神抽 1: summon 10) and one 奥利哈康 came from the boxes.
    EXPECT_EQ(d.SummonLv[10], 1);
    EXPECT_EQ(d.RareItem[1], 1);
    // The automation switches.
    EXPECT_EQ(d.HeroAuto[1], 1);
    EXPECT_EQ(d.SkillAuto0[0], 1);
    EXPECT_EQ(d.HideMaxSkill, 1);
    EXPECT_EQ(d.RareSelect, 1);
    EXPECT_EQ(d.AutoTeam[0], -1);
    // The account: a login, one use spent, the account checked as the ad menu opened again, the
    // device number copied, logged out.
    ASSERT_EQ(run.https.urls.size(), 3u);
    for (const auto& url : run.https.urls)
        EXPECT_NE(url.find("?username=%E7%8E%A9%E5%AE%B6&ID=0123456789abcdef"), std::string::npos) << url;
    EXPECT_NE(run.https.urls[1].find("UseAD"), std::string::npos) << run.https.urls[1];
    EXPECT_EQ(run.env.clipboard.GetText(), kDevice);
    EXPECT_EQ(run.session->game().net.VIPtimes, 4);
    EXPECT_TRUE(d.UserName.empty());
    // The reset went to Hard and paid what bought the first Leadership and Road items.
    EXPECT_EQ(d.Hard, 1);
    EXPECT_EQ(d.Round, 4);
    EXPECT_EQ(d.LeaderLv[0], 1);
    EXPECT_EQ(d.RoadLv[0], 1);
    // The quiz: wrong once, then right, which fills the meter and starts the half hour again.
    EXPECT_TRUE(run.env.log.Contains(platform::LogLevel::Info, "答错了！"));
    EXPECT_TRUE(run.env.log.Contains(platform::LogLevel::Info, "答对了！"));
    EXPECT_EQ(run.session->game().main.含人量, 100);
}

// The two scripts together name every command but Quit, the system's close, and CloseHelpList,
// whose level list no rule of the game opens: a command added to the table without a line in
// either script fails here.
TEST(SecondRun, TheTwoScriptsTogetherUseEveryCommandButTwo) {
    std::set<std::string> used;
    for (const char* name : {"whole_run.script", "second_run.script"})
        for (const ScriptLine& line : LoadScript(name).lines) used.emplace(CommandName(line.command));
    std::set<std::string> missing;
    [&]<class... C>(cmd::TypeList<C...>) {
        (void(used.contains(std::string(C::kName)) || missing.emplace(C::kName).second), ...);
    }(cmd::AllCommands{});
    EXPECT_EQ(missing, (std::set<std::string>{"CloseHelpList", "Quit"}));
}

}  // namespace
}  // namespace tq
