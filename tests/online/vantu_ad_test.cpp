// The ad wrapper against a scripted SDK: the events in any order, the game in the background
// while the video plays, the grant announced on return.
#include <gtest/gtest.h>

#include "online_fixture.h"

namespace tq {
namespace {

using platform::AdEventKind;
using testing::OnlineTest;

class VantuADTest : public OnlineTest {
protected:
    const std::string& id = VantuAD::RewardVideoPlacementId;

    // The time buff's menu open with its watch button shown.
    void ReadyToWatch(int type = 0) {
        OpenADMenu(type);
        ads.ready = true;
        Frames(31);
        ASSERT_TRUE(ad().screen.ADOKButton);
    }
    // The player presses watch and the SDK's video covers the game.
    void Watch() {
        ASSERT_TRUE(g().Apply(cmd::showAutoAd{}));
        ads.player = {true, id, 5, 5};
        ads.Fire(AdEventKind::VideoStarted, id);
        Frame();
    }
    void CloseVideo() {
        ads.player = {};
        ads.Fire(AdEventKind::Closed, id);
        Frame();
    }
};

TEST_F(VantuADTest, AWatchedVideoGrantsInTheBackgroundAndIsAnnouncedOnReturn) {
    ReadyToWatch();
    Watch();
    EXPECT_EQ(ads.shown, std::vector<std::string>{id});
    EXPECT_TRUE(Logged("播放激励视频广告"));
    EXPECT_TRUE(g().engine.Paused());
    EXPECT_EQ(g().TopSurface(), InputSurface::ADVideo);
    EXPECT_EQ(vantu().screen.MSG, "广告展示的回调");

    ads.Fire(AdEventKind::VideoEnded, id);
    ads.Fire(AdEventKind::Rewarded, id);
    Frame();
    // Granted and saved while the game is still in the background; not announced yet.
    EXPECT_EQ(d().ADBuff, 7200);
    EXPECT_EQ(ad().ADClose, 1);
    EXPECT_FALSE(popupShown());
    EXPECT_TRUE(ad().screen.ADMenu);
    EXPECT_TRUE(g().engine.Paused());
    EXPECT_EQ(vantu().screen.MSG, "获得奖励");
    EXPECT_TRUE(Logged("获得奖励"));

    CloseVideo();
    EXPECT_FALSE(g().engine.Paused());
    EXPECT_FALSE(ad().screen.ADMenu);
    EXPECT_EQ(popup(), "获得了7200秒外部资本加成");
    EXPECT_EQ(ad().ADClose, 0);
    EXPECT_EQ(vantu().screen.MSG, "广告关闭");
}

TEST_F(VantuADTest, TheTopUpIsAnnouncedWithItsExp) {
    d().DamageRecordData[0] = 2000;
    ReadyToWatch(1);
    Watch();
    ads.Fire(AdEventKind::Rewarded, id);
    CloseVideo();
    EXPECT_EQ(popup(), "获得了" + g().help.ShowNum(g().main.每秒离线经验() * 1800) +
                           "Exp，和1800时刻的领导力\n（可能会因为自动升级迅速被消耗）");
}

TEST_F(VantuADTest, ARewardReportedTwiceGrantsOnce) {
    ReadyToWatch();
    Watch();
    ads.Fire(AdEventKind::Rewarded, id);
    ads.Fire(AdEventKind::Rewarded, id);
    Frame();
    ads.Fire(AdEventKind::Rewarded, id);
    CloseVideo();
    EXPECT_EQ(d().ADTimes, 1);
    EXPECT_GT(d().ADBuff, 7190);  // less the ticks since the return
    // The next video may be rewarded again.
    g().Apply(cmd::CloseHelp{});
    ReadyToWatch();
    Watch();
    ads.Fire(AdEventKind::Rewarded, id);
    CloseVideo();
    EXPECT_EQ(d().ADTimes, 2);
    EXPECT_GT(d().ADBuff, 14300);
}

TEST_F(VantuADTest, AVideoClosedBeforeItsRewardGrantsNothing) {
    ReadyToWatch();
    Watch();
    CloseVideo();
    EXPECT_FALSE(g().engine.Paused());
    EXPECT_EQ(d().ADBuff, 0);
    EXPECT_FALSE(popupShown());
    EXPECT_TRUE(ad().screen.ADMenu);  // the menu stays for another try
    EXPECT_EQ(vantu().screen.MSG, "广告关闭");
}

TEST_F(VantuADTest, FailuresLeaveTheirWordsAndGrantNothing) {
    struct Case {
        AdEventKind kind;
        const char* says;
    } cases[] = {{AdEventKind::LoadFailed, "加载失败"},
                 {AdEventKind::PlayFailed, "播放失败"},
                 {AdEventKind::LoadSucceeded, "加载成功"},
                 {AdEventKind::Clicked, "广告被点击"},
                 {AdEventKind::VideoEnded, "广告播放结束"}};
    OpenADMenu(0);
    for (const auto& c : cases) {
        ads.Fire(c.kind, id, "no fill");
        Frame();
        EXPECT_EQ(vantu().screen.MSG, c.says);
    }
    EXPECT_TRUE(Logged("加载成功" + id));
    EXPECT_EQ(d().ADBuff, 0);
}

TEST_F(VantuADTest, WatchingWithoutAReadyVideoAsksForOneAgain) {
    ReadyToWatch();
    ads.ready = false;
    g().Apply(cmd::showAutoAd{});
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(vantu().screen.MSG, "广告未加载");
    EXPECT_EQ(ads.registered.size(), 2u);
}

TEST_F(VantuADTest, EventsBeforeTheAdServiceStartedAreDropped) {
    ads.Fire(AdEventKind::Rewarded, id);
    ads.Fire(AdEventKind::LoadSucceeded, id);
    Frame();
    EXPECT_EQ(d().ADBuff, 0);
    EXPECT_EQ(vantu().screen.MSG, "");
    // Nor do they linger for later.
    OpenADMenu(0);
    Frame();
    EXPECT_EQ(d().ADBuff, 0);
    EXPECT_EQ(vantu().screen.MSG, "加载中");
}

TEST_F(VantuADTest, WithoutTheBuffManagerTheRewardIsAnError) {
    ReadyToWatch();
    vantu().useADbuff = nullptr;
    Watch();
    ads.Fire(AdEventKind::Rewarded, id);
    CloseVideo();
    EXPECT_EQ(d().ADBuff, 0);
    EXPECT_TRUE(t.env.log.Contains(platform::LogLevel::Error, "VantuAD.useADbuff 未设置，无法发放广告奖励"));
}

TEST_F(VantuADTest, TheWindowsOwnAbsenceKeepsTheGameAwayUntilBothAreOver) {
    ReadyToWatch();
    Watch();
    ASSERT_TRUE(g().Apply(cmd::Pause{}));
    ads.Fire(AdEventKind::Rewarded, id);
    CloseVideo();
    // The video is gone but the window is still away: no frames, no announcement yet.
    EXPECT_TRUE(g().engine.Paused());
    EXPECT_FALSE(popupShown());
    ASSERT_TRUE(g().Apply(cmd::Resume{}));
    EXPECT_FALSE(g().engine.Paused());
    EXPECT_EQ(popup(), "获得了7200秒外部资本加成");

    // And a return of the window while the video still plays leaves the game away.
    g().Apply(cmd::CloseHelp{});
    ReadyToWatch();
    Watch();
    g().Apply(cmd::Pause{});
    g().Apply(cmd::Resume{});
    EXPECT_TRUE(g().engine.Paused());
    CloseVideo();
    EXPECT_FALSE(g().engine.Paused());
}

TEST_F(VantuADTest, WhileTheVideoPlaysOnlyItsCloseButtonTakesInput) {
    ReadyToWatch();
    Watch();
    EXPECT_FALSE(g().Apply(cmd::CloseADMenu{}));
    EXPECT_EQ(g().BackCommand(), Command(cmd::CloseAdVideo{}));
    EXPECT_TRUE(g().Apply(cmd::CloseAdVideo{}));
    EXPECT_EQ(ads.closePlayerCalls, 1);
    CloseVideo();
    EXPECT_FALSE(g().Apply(cmd::CloseAdVideo{}));  // no video any more
}

}  // namespace
}  // namespace tq
