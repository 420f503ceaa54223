/*
 * Plays ad videos on a clock moved by hand: a registered placement loads, is shown, ends or is
 * closed early, and then loads the next video. The tests move the time with Seconds and collect
 * events with Kinds, so an expectation covers just what was reported since the previous
 * collection.
 */
#include "platform/desktop/desktop_ad_sdk.h"

#include <gtest/gtest.h>

namespace tq::platform {
namespace {

using K = AdEventKind;

class DesktopAdSdkTest : public ::testing::Test {
protected:
    void Seconds(double s) {
        // The clock counts 10,000,000 ticks to a second, so 0.5 advances it by 5,000,000; a
        // negative value sets it back.
        clock.Advance(static_cast<int64_t>(s * 10'000'000));
    }
    // Empties the SDK's queue; a bare call discards events that a test does not care about.
    std::vector<K> Kinds() {
        std::vector<K> out;
        for (const auto& e : sdk.TakeEvents()) out.push_back(e.kind);
        return out;
    }
    ManualClock clock{639'159'120'000'000'000, 639'159'120'000'000'000};
    // A load takes 1 second and a video 5; the times in the tests rest on these. Declared after
    // the clock it is built from.
    DesktopAdSdk sdk{clock, {1, 5}};
};

TEST_F(DesktopAdSdkTest, APlacementLoadsInItsTimeOnThePlatformClock) {
    sdk.AddAutoLoadPlacements({"p"});
    EXPECT_FALSE(sdk.IsReady("p"));
    Seconds(0.5);
    EXPECT_TRUE(Kinds().empty());
    Seconds(0.5);
    EXPECT_EQ(Kinds(), std::vector<K>{K::LoadSucceeded});
    EXPECT_TRUE(sdk.IsReady("p"));
    EXPECT_FALSE(sdk.IsReady("other"));
    // Registered again, the waiting video is reported once more and not loaded anew.
    sdk.AddAutoLoadPlacements({"p"});
    EXPECT_EQ(Kinds(), std::vector<K>{K::LoadSucceeded});
    EXPECT_TRUE(sdk.IsReady("p"));
}

TEST_F(DesktopAdSdkTest, AVideoWatchedToItsEndIsRewardedAndLoadsTheNext) {
    sdk.AddAutoLoadPlacements({"p"});
    Seconds(1);
    Kinds();
    sdk.Show("p");
    EXPECT_EQ(Kinds(), std::vector<K>{K::VideoStarted});
    EXPECT_TRUE(sdk.Player().showing);
    // Showing uses up the loaded video, so the placement is not ready until the next load is done.
    EXPECT_FALSE(sdk.IsReady("p"));
    Seconds(3);
    EXPECT_TRUE(Kinds().empty());
    EXPECT_DOUBLE_EQ(sdk.Player().secondsLeft, 2);
    Seconds(2);
    EXPECT_EQ(Kinds(), (std::vector<K>{K::VideoEnded, K::Rewarded, K::Closed}));
    EXPECT_FALSE(sdk.Player().showing);
    Seconds(1);
    EXPECT_EQ(Kinds(), std::vector<K>{K::LoadSucceeded});
}

TEST_F(DesktopAdSdkTest, AVideoClosedEarlyIsNotRewarded) {
    sdk.AddAutoLoadPlacements({"p"});
    Seconds(1);
    Kinds();
    sdk.Show("p");
    // Just short of the 5 seconds that earn the reward.
    Seconds(4.9);
    sdk.ClosePlayer();
    EXPECT_EQ(Kinds(), (std::vector<K>{K::VideoStarted, K::Closed}));
    // Longer than video and load together, so a late reward would show up here.
    Seconds(10);
    EXPECT_EQ(Kinds(), std::vector<K>{K::LoadSucceeded});
}

TEST_F(DesktopAdSdkTest, ShowingWithoutAVideoFailsToPlay) {
    sdk.Show("p");
    const auto events = sdk.TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, K::PlayFailed);
    EXPECT_FALSE(sdk.Player().showing);
}

TEST_F(DesktopAdSdkTest, AClockSetBackDoesNotStretchTheVideo) {
    sdk.AddAutoLoadPlacements({"p"});
    Seconds(1);
    sdk.Show("p");
    Kinds();
    // An end time fixed at the start would now be an hour further off, and the 5 seconds below
    // would not reach it.
    Seconds(-3600);
    Kinds();
    Seconds(5);
    EXPECT_EQ(Kinds(), (std::vector<K>{K::VideoEnded, K::Rewarded, K::Closed}));
}

}  // namespace
}  // namespace tq::platform
