// The online commands through the command table: what the screens could not have produced is
// refused and changes nothing; the back key closes the online panels.
#include <gtest/gtest.h>

#include <functional>

#include "core/command_text.h"
#include "game/screen_dump.h"
#include "online_fixture.h"
#include "persistence/save_codec.h"

namespace tq {
namespace {

using testing::OnlineTest;

// Drives the game through its command table and checks that a command the present screens do not
// offer is refused with the expected code and leaves the game as it was, and that the back key
// closes the online panels from the top down. The helpers build on one another, from the ad page
// to the ad menu to the account panel. Snapshot joins the serialised save body to the screen dump,
// so a change to either shows as a difference.
class OnlineCommandsTest : public OnlineTest {
public:
    std::string Snapshot() { return SerializeBody(d()) + DumpScreens(g()).dump(); }
    void OnADPage() {
        ASSERT_TRUE(g().Apply(cmd::MainMenuSelect{2}));
        ASSERT_TRUE(g().Apply(cmd::ADPageSelect{true}));
    }
    void InADMenu() {
        OnADPage();
        // With consent already given, 外部资本介入 opens the ad menu; without it the same command opens
        // ADAllowMenu, as the back key test relies on.
        d().ADAllow = true;
        ASSERT_TRUE(g().Apply(cmd::外部资本介入{}));
    }
    void InLoginMenu() {
        InADMenu();
        ASSERT_TRUE(g().Apply(cmd::ShowLoginMenu{}));
    }
};

struct Case {
    const char* what;
    std::function<void(OnlineCommandsTest&)> setup;
    Command command;
    RefusalCode code;
};

TEST_F(OnlineCommandsTest, RefusesWhatTheScreensCouldNotHaveProducedAndChangesNothing) {
    const auto none = [](OnlineCommandsTest&) {};
    // OtherSurface is expected where the command belongs to a panel that is not on top, such as
    // closing the ad menu under the account panel; NotShown where the control itself is not on
    // offer.
    const Case cases[] = {
        {"ad page tab off the tactics page", none, cmd::ADPageSelect{true}, RefusalCode::NotShown},
        {"time buff off the ad page", [](OnlineCommandsTest& f) { f.g().Apply(cmd::MainMenuSelect{2}); },
         cmd::外部资本介入{}, RefusalCode::NotShown},
        {"top-up while it cools down",
         [](OnlineCommandsTest& f) {
             f.OnADPage();
             // Putting the current second into ADCD1 starts the top-up's cooldown; ShowADAllTimes
             // then refreshes the page so that the top-up is no longer offered.
             f.d().ADCD1 = f.d().LeaveTime;
             f.ad().ShowADAllTimes();
         },
         cmd::Exp填充{}, RefusalCode::NotShown},
        {"consent without its menu", none, cmd::ADUseAllow{}, RefusalCode::OtherSurface},
        {"decline without its menu", none, cmd::ADUseNOAllow{}, RefusalCode::OtherSurface},
        {"watch before a video is ready", [](OnlineCommandsTest& f) { f.InADMenu(); }, cmd::showAutoAd{}, RefusalCode::NotShown},
        {"ad-free use without the button", [](OnlineCommandsTest& f) { f.InADMenu(); }, cmd::Do消耗次数{},
         RefusalCode::NotShown},
        {"close a video that is not playing", none, cmd::CloseAdVideo{}, RefusalCode::NotShown},
        {"account panel outside the ad menu", none, cmd::ShowLoginMenu{}, RefusalCode::OtherSurface},
        {"log in with a name longer than the field", [](OnlineCommandsTest& f) { f.InLoginMenu(); },
         cmd::Do登录{std::string(65, 'a')}, RefusalCode::OutOfRange},
        {"log in without a service",
         [](OnlineCommandsTest& f) {
             f.t.env.platform.online.webHost = "";
             f.InLoginMenu();
         },
         cmd::Do登录{"玩家"}, RefusalCode::NotShown},
        {"log out while logged out", [](OnlineCommandsTest& f) { f.InLoginMenu(); }, cmd::退出登录{}, RefusalCode::NotShown},
        {"ad menu under the account panel", [](OnlineCommandsTest& f) { f.InLoginMenu(); }, cmd::CloseADMenu{},
         RefusalCode::OtherSurface},
    };
    for (const auto& c : cases) {
        OnlineCommandsTest& self = *this;
        c.setup(self);
        // Taken after the setup, so the comparison covers the refused command alone.
        const std::string before = Snapshot();
        const Outcome outcome = g().Apply(c.command);
        EXPECT_EQ(outcome.code(), c.code) << c.what;
        EXPECT_EQ(Snapshot(), before) << c.what;
        EXPECT_EQ(t.env.log.lines.back().message, "拒绝命令 " + FormatCommand(c.command) + "：" + outcome.refusal.text);
        t.Reload();
        g().Apply(cmd::CloseAllowMenu{});
        g().Apply(cmd::NewGame{});
        g().Apply(cmd::CloseTeach{});
        // One case changes the shared host, so it is put back for those that follow.
        t.env.platform.online.webHost = kHost;
    }
}

TEST_F(OnlineCommandsTest, TheBackKeyClosesTheOnlinePanelsTopFirst) {
    OnADPage();
    ASSERT_TRUE(g().Apply(cmd::外部资本介入{}));
    EXPECT_EQ(g().TopSurface(), InputSurface::ADAllowMenu);
    ASSERT_TRUE(g().Apply(*g().BackCommand()));
    EXPECT_FALSE(ad().screen.ADAllowMenu);
    EXPECT_FALSE(d().ADAllow);

    // Goes through the page and tab selection a second time, so both commands must also succeed
    // after the consent menu was backed out of.
    InADMenu();
    ASSERT_TRUE(g().Apply(cmd::ShowLoginMenu{}));
    EXPECT_EQ(g().TopSurface(), InputSurface::LoginMenu);
    ASSERT_TRUE(g().Apply(*g().BackCommand()));
    EXPECT_EQ(g().TopSurface(), InputSurface::ADMenu);
    ASSERT_TRUE(g().Apply(*g().BackCommand()));
    EXPECT_EQ(g().TopSurface(), InputSurface::Main);
}

TEST_F(OnlineCommandsTest, TheAdPageFollowsItsTab) {
    OnADPage();
    EXPECT_TRUE(ad().screen.adPageOpen);
    // The fixture sets LeaveTime long past any top-up, so no cooldown hides the button.
    EXPECT_TRUE(ad().screen.ADExpButton);
    ASSERT_TRUE(g().Apply(cmd::ADPageSelect{false}));
    EXPECT_FALSE(ad().screen.adPageOpen);
}

}  // namespace
}  // namespace tq
