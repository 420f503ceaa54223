#include "app/logic/long_press_event.h"

#include <gtest/gtest.h>

namespace tq::app {
namespace {

// Drives presses at a fixed frame time of 1/16 s (exact in binary, so the thresholds are hit
// exactly) and counts the firings.
struct Driver {
    explicit Driver(bool repeat) {
        press.repeatAfterLongPress = repeat;
        press.onLongPress.push_back([this] { ++fired; });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            now += dt;
            press.Update(now, dt);
        }
    }
    LongPressEvent press;
    int fired = 0;
    float now = 8;
    float dt = 0.0625f;
};

TEST(LongPressEvent, FiresOnceAfterTheThresholdWithoutRepeat) {
    Driver d(false);
    d.press.OnPointerDown(d.now);
    d.Frames(8);  // exactly 0.5 s: not yet, it must be strictly longer
    EXPECT_EQ(d.fired, 0);
    d.Frames(1);
    EXPECT_EQ(d.fired, 1);
    EXPECT_TRUE(d.press.longPressTriggered);
    d.Frames(40);
    EXPECT_EQ(d.fired, 1);
}

TEST(LongPressEvent, RepeatsOnceTheRepeatTimeReachesAFifthOfASecond) {
    Driver d(true);
    d.press.OnPointerDown(d.now);
    d.Frames(9);  // first firing at 0.5625 s; T starts counting in that same frame
    EXPECT_EQ(d.fired, 1);
    d.Frames(2);  // T = 0.1875: short of 0.2
    EXPECT_EQ(d.fired, 1);
    d.Frames(1);  // T = 0.25 reaches 0.2: fire, and T goes back to 0 (not to 0.05)
    EXPECT_EQ(d.fired, 2);
    d.Frames(40);  // then every fourth frame: ten repeats
    EXPECT_EQ(d.fired, 12);
}

TEST(LongPressEvent, ReleaseOrLeavingStopsIt) {
    for (bool leave : {false, true}) {
        Driver d(true);
        d.press.OnPointerDown(d.now);
        d.Frames(7);
        leave ? d.press.OnPointerExit() : d.press.OnPointerUp();
        d.Frames(40);
        EXPECT_EQ(d.fired, 0);
        // A short tap never fires the long press; the click does that job.
        d.press.OnPointerDown(d.now);
        d.Frames(3);
        d.press.OnPointerUp();
        d.Frames(40);
        EXPECT_EQ(d.fired, 0);
    }
}

TEST(LongPressEvent, EachPressStartsItsOwnThresholdButKeepsTheRepeatTime) {
    Driver d(true);
    d.press.OnPointerDown(d.now);
    d.Frames(11);  // fires at frame 9, T reaches 0.1875 by frame 11
    EXPECT_EQ(d.fired, 1);
    d.press.OnPointerUp();
    d.Frames(20);
    // The second press waits the whole threshold again, then its first repeat comes sooner
    // because the repeat time was not reset.
    d.press.OnPointerDown(d.now);
    d.Frames(8);
    EXPECT_EQ(d.fired, 1);
    d.Frames(1);  // threshold passed: the long press, and T = 0.1875 + 0.0625 reaches 0.2
    EXPECT_EQ(d.fired, 3);
}

TEST(LongPressEvent, LongerThresholdAndEveryListenerRuns) {
    Driver d(false);
    d.press.durationThreshold = 1.0f;
    int second = 0;
    d.press.onLongPress.push_back([&] { ++second; });
    d.press.OnPointerDown(d.now);
    d.Frames(16);
    EXPECT_EQ(d.fired, 0);
    d.Frames(1);
    EXPECT_EQ(d.fired, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace tq::app
