#include "app/logic/layout.h"

#include <gtest/gtest.h>

namespace tq::app {
namespace {

struct ScaleCase {
    int w, h;
    float scale, offsetX, offsetY;
};

TEST(Layout, FitsThePortraitScreenUniformlyAndCentresIt) {
    const ScaleCase cases[] = {
        {540, 960, 1.0f, 0, 0},        // the logical size itself
        {1080, 1920, 2.0f, 0, 0},      // a phone-sized window
        {1080, 960, 1.0f, 270, 0},     // too wide: bars left and right
        {540, 1920, 1.0f, 0, 480},     // too tall: bars above and below
        {270, 960, 0.5f, 0, 240},      // narrow: the width decides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Layout layout(c.w, c.h);
        EXPECT_FLOAT_EQ(layout.Scale(), c.scale);
        EXPECT_FLOAT_EQ(layout.Offset().x, c.offsetX);
        EXPECT_FLOAT_EQ(layout.Offset().y, c.offsetY);
        // The logical corners land inside the window, the far one exactly on its edge.
        const Vec2 far = layout.ToWindow({Layout::kLogicalWidth, Layout::kLogicalHeight});
        EXPECT_LE(far.x, c.w + 0.01f);
        EXPECT_LE(far.y, c.h + 0.01f);
        EXPECT_TRUE(far.x >= c.w - 0.01f || far.y >= c.h - 0.01f);
    }
}

TEST(Layout, WindowAndLogicalPositionsRoundTrip) {
    Layout layout(1000, 1200);
    for (Vec2 p : {Vec2{0, 0}, Vec2{270, 480}, Vec2{539, 959}, Vec2{12.5f, 700}}) {
        const Vec2 back = layout.ToLogical(layout.ToWindow(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    // A click on the side bar is off the screen; one in the middle is on it.
    EXPECT_FALSE(layout.OnScreen({5, 600}));
    EXPECT_TRUE(layout.OnScreen({500, 600}));
}

TEST(Layout, MinimisedWindowKeepsTheLastLayout) {
    Layout layout(1080, 1920);
    layout.SetWindowSize(0, 0);
    EXPECT_FLOAT_EQ(layout.Scale(), 2.0f);
}

TEST(Layout, InitialWindowShrinksToTheDesktop) {
    EXPECT_EQ(InitialWindowSize(1920, 1080).height, 960);
    const WindowSize small = InitialWindowSize(1366, 700);
    EXPECT_LE(small.height, 700);
    EXPECT_NEAR(static_cast<float>(small.width) / small.height, 540.0f / 960.0f, 0.01f);
    EXPECT_EQ(InitialWindowSize(0, 0).width, 540);
}

TEST(BattleLayout, HeroAreasFollowTheFormationAnchors) {
    // Formation 0 slot 1 is anchored at (54, 90) from the area's centre; the anchors' y axis
    // points up the screen.
    const Vec2 a = BattleLayout::HeroAreaCentre(0, 1);
    EXPECT_FLOAT_EQ(a.x, BattleLayout::kCentre.x + 54 * BattleLayout::kNodeScale);
    EXPECT_FLOAT_EQ(a.y, BattleLayout::kCentre.y - 90 * BattleLayout::kNodeScale);
    // Every area of every formation lies inside the battle area, right of the boss.
    for (int f = 0; f < 3; ++f)
        for (int slot = 1; slot <= 8; ++slot) {
            const Vec2 p = BattleLayout::HeroAreaCentre(f, slot);
            EXPECT_GT(p.x, BattleLayout::kBossCentre.x + 90);
            EXPECT_LT(p.x + 30, Layout::kLogicalWidth);
            EXPECT_GT(p.y - 40, BattleLayout::kTop);
            EXPECT_LT(p.y + 40, BattleLayout::kTop + BattleLayout::kHeight);
        }
    // A damaged formation value draws as formation 0 instead of reading out of range.
    EXPECT_EQ(BattleLayout::HeroAreaCentre(7, 3), BattleLayout::HeroAreaCentre(0, 3));
}

}  // namespace
}  // namespace tq::app
