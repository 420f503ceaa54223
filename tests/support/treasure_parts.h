#pragma once
#include "core/game_data.h"
#include "core/help.h"
#include "core/main_counters.h"
#include "core/main_screen.h"
#include "core/screen_refresh.h"
#include "stats/main_stats.h"
#include "support/test_platform.h"
#include "treasure/treasure.h"

namespace tq::testing {

// The treasure manager over only what it reaches, without a scene: a fresh record, the
// messages, the log, the statistics half (the hero refresh flag), the counters, the main screen
// and the refresh marks. The catalogue is built as the scene's start builds it.
struct TreasureParts {
    TreasureParts() { treasure.Start(); }

    TestPlatform env;
    GameData d;
    Help help{d, env.platform};
    MainStats stats{d, help};
    MainCounters counters;
    MainScreen screen;
    ScreenRefresh refresh;
    Treasure treasure{d, help, env.platform, stats, counters, screen, refresh};
};

}  // namespace tq::testing
