#pragma once
#include "core/registry.h"

namespace tq::app {

// The portrait screen: every screen is laid out in 540 x 960 logical units, scaled uniformly to
// fit the window and centred, with bars on the sides that are too long.
class Layout {
public:
    static constexpr float kLogicalWidth = 540;
    static constexpr float kLogicalHeight = 960;

    Layout() = default;
    Layout(int windowWidth, int windowHeight) { SetWindowSize(windowWidth, windowHeight); }

    // A window of zero or negative size (minimised) keeps the last usable layout.
    void SetWindowSize(int windowWidth, int windowHeight);

    float Scale() const { return scale_; }
    // Window position of the logical origin.
    Vec2 Offset() const { return offset_; }

    Vec2 ToWindow(Vec2 logical) const;
    Vec2 ToLogical(Vec2 window) const;
    // Whether a window position falls on the logical screen and not on a bar.
    bool OnScreen(Vec2 window) const;

private:
    float scale_ = 1;
    Vec2 offset_{};
};

// The window size to open with: the logical size, shrunk uniformly when the usable desktop
// area is smaller, never below a quarter of it.
struct WindowSize {
    int width;
    int height;
};
WindowSize InitialWindowSize(int usableWidth, int usableHeight);

// The battle area: the upper part of the screen, with the boss on the left and the eight hero
// areas on the right. The battle's nodes and the formation anchors are placed in the area's own
// units: origin at the area's centre, x to the right, y upwards, drawn at kNodeScale logical
// units per unit so that the anchors' spread fits the portrait width.
struct BattleLayout {
    static constexpr float kTop = 0;
    static constexpr float kHeight = 440;
    // The strip along the area's top that carries the counters and the 统计 and 设置 buttons;
    // the battle itself (boss, heroes, effects, numbers) is drawn in the field below it.
    static constexpr float kFieldTop = 44;
    static constexpr Vec2 kCentre{Layout::kLogicalWidth / 2, 230};
    static constexpr float kNodeScale = 0.8f;
    // The area's size in its own units.
    static constexpr float kAreaWidth = Layout::kLogicalWidth / kNodeScale;
    static constexpr float kAreaHeight = kHeight / kNodeScale;
    static constexpr Vec2 kBossCentre{100, 220};

    // Logical screen position of a point of the area.
    static Vec2 AreaToScreen(Vec2 area) {
        return {kCentre.x + area.x * kNodeScale, kCentre.y - area.y * kNodeScale};
    }
    // Centre of the hero area of one slot (1..8) in a formation (0..2); a formation outside
    // 0..2 is drawn as formation 0.
    static Vec2 HeroAreaCentre(int formation, int slot);
};

}  // namespace tq::app
