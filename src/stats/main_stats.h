#pragma once
#include "core/registry.h"

namespace tq {

// The hero-statistics half of the clock and statistics manager Main: party-wide multipliers and
// the per-hero computation. Main derives from it, so both halves read as one manager.
class MainStats {
public:
    explicit MainStats(UI& ui) : ui(ui) {}

    UI& ui;
    // Set by every change that affects hero statistics; the next hero turn recomputes all heroes.
    bool HeroNeedRefresh = false;
    // Set once a new or continued game has finished its setup.
    bool 已初始化 = false;
    double LeaderGrow = 0;
    double LeaderMax = 1000000;
};

}  // namespace tq
