// A session that watches an ad on the desktop provider, recorded and replayed headless: the
// video's countdown runs on the platform clock in both, so the replay reaches the same grant.
#include <gtest/gtest.h>

#include <functional>

#include "session/session.h"
#include "persistence/save_codec.h"
#include "platform/desktop/desktop_ad_sdk.h"
#include "session/recorder.h"
#include "script_file.h"
#include "support/test_platform.h"

namespace tq {
namespace {

struct AdSession {
    explicit AdSession(session::Recorder* recorder = nullptr) {
        env.platform.online.ads = &ads;
        session::Session::Options o;
        o.recorder = recorder;
        session = std::make_unique<session::Session>(env.platform, env.clock, 7, o);
    }
    Game& g() { return session->game(); }
    // Steps until the condition holds (at most `limit` frames).
    void StepUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 0; i < limit && !done(); ++i) session->Step();
        ASSERT_TRUE(done());
    }

    testing::TestPlatform env;
    platform::DesktopAdSdk ads{env.clock};
    std::unique_ptr<session::Session> session;
};

TEST(AdReplay, ARecordedSessionReplaysToTheSameGrant) {
    testing::TempDir dir;
    const std::string path = dir.path() + "/session.rec";
    std::string recorded;
    {
        session::RecordingHeader header;
        header.seed = 7;
        header.clock = ClockReading{testing::kTestClockTicks, testing::kTestClockTicks};
        header.start = "title";
        header.step = 1.0 / 60;
        std::string error;
        auto recorder = session::Recorder::Open(path, header, error);
        ASSERT_TRUE(recorder) << error;
        AdSession a(recorder.get());
        auto apply = [&a](const Command& c) { ASSERT_TRUE(a.session->Apply(c)) << CommandName(c); };
        apply(cmd::CloseAllowMenu{});
        apply(cmd::NewGame{});
        apply(cmd::CloseTeach{});
        a.StepUntil([&] { return a.session->Frames() >= 90; });
        apply(cmd::MainMenuSelect{2});
        apply(cmd::ADPageSelect{true});
        apply(cmd::外部资本介入{});
        apply(cmd::ADUseAllow{});
        apply(cmd::CloseHelp{});
        apply(cmd::外部资本介入{});
        a.StepUntil([&] { return a.g().adBuff.screen.ADOKButton; });
        apply(cmd::showAutoAd{});
        a.session->Step();
        ASSERT_TRUE(a.g().engine.Paused());
        // The window goes away for a while in the middle of the video and comes back.
        a.StepUntil([&] { return a.g().vantuAD.screen.player.secondsLeft < 3; });
        apply(cmd::Pause{});
        a.env.clock.Advance(20'000'000);
        apply(cmd::Resume{ClockReading{a.env.clock.LocalTicks(), a.env.clock.UtcTicks()}});
        a.StepUntil([&] { return !a.g().engine.Paused(); });
        EXPECT_EQ(a.g().help.screen.popup.text, "获得了7200秒外部资本加成");
        EXPECT_GT(a.g().gameData.ADBuff, 7000);
        apply(cmd::CloseHelp{});
        for (int i = 0; i < 120; ++i) a.session->Step();
        recorded = SerializeBody(a.g().gameData);
    }
    std::string error;
    const auto script = replay::LoadScriptFile(path, error);
    ASSERT_TRUE(script) << error;
    AdSession b;
    // The recording's last command came 120 frames before the end of the first run.
    b.session->Run(script->lines, script->lines.back().seconds + 2);
    EXPECT_EQ(b.g().gameData.ADTimes, 1);
    EXPECT_EQ(SerializeBody(b.g().gameData), recorded);
}

}  // namespace
}  // namespace tq
