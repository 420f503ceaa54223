#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/clipboard.h"
#include "platform/device_identity.h"
#include "platform/fake_https_client.h"
#include "platform/scripted_ad_sdk.h"
#include "support/test_platform.h"

namespace tq::testing {

// A new game on its main screen, with a scripted ad SDK, an HTTPS client that answers from a
// script, a fixed device identifier and a clipboard of its own.
class OnlineTest : public ::testing::Test {
public:
    static constexpr const char* kHost = "https://accounts.test:8443";
    static constexpr const char* kDevice = "0123456789abcdef";

    OnlineTest() {
        auto& online = t.env.platform.online;
        online.https = &https;
        online.webHost = kHost;
        online.ads = &ads;
        t.env.platform.clipboard = &clipboard;
        online.device = &device;
        t.game->Apply(cmd::CloseAllowMenu{});
        t.game->Apply(cmd::NewGame{});
        t.game->Apply(cmd::CloseTeach{});
        // As after the first second of play: the clock's second, long past any top-up.
        d().LeaveTime = kTestClockTicks / 10'000'000;
    }

    Game& g() { return *t.game; }
    GameData& d() { return t.data(); }
    Net& net() { return t.game->net; }
    ADbuff& ad() { return t.game->adBuff; }
    VantuAD& vantu() { return t.game->vantuAD; }
    const std::string& popup() { return t.game->help.screen.popup.text; }
    bool popupShown() { return t.game->help.screen.popup.visible; }

    // One frame of dt seconds with the clock moving by the same time.
    void Frame(double dt = 1.0 / 60) {
        t.env.clock.Advance(static_cast<int64_t>(dt * 10'000'000));
        t.game->Frame(dt);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool Logged(const std::string& line) const {
        return t.env.log.Contains(platform::LogLevel::Info, line);
    }
    // Whether any line of the log contains `text`.
    bool LogMentions(const std::string& text) const {
        for (const auto& l : t.env.log.lines)
            if (l.message.find(text) != std::string::npos) return true;
        return false;
    }

    // Opens the ad menu of the time buff (0) or the Exp top-up (1) with consent given.
    void OpenADMenu(int type) {
        d().ADAllow = true;
        type == 0 ? ad().外部资本介入() : ad().Exp填充();
    }

    platform::FakeHttpsClient https;
    platform::ScriptedAdSdk ads;
    platform::MemoryClipboard clipboard;
    platform::FixedDeviceIdentity device{kDevice};
    TestGame t;
};

}  // namespace tq::testing
