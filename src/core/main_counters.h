#pragma once
#include <cstdint>

namespace tq {

// The counters of the clock manager Main that the rules below the clock share: the seconds since
// the last counted tap (the battle's tap checks) and the presence meter with its running time
// (raised by purchases made by hand, lowered by invalid presses, read by the quiz's gates). Main
// derives from it and advances the clocks; the managers reach it through the registry without
// knowing Main. None of it is saved.
struct MainCounters {
    // Seconds accumulated since the last counted tap; the clock adds every frame's time.
    float ClickCheck = 0;
    // One-second steps since the program started or since the last right quiz answer.
    int32_t 运行时长 = 0;
    // The presence meter: starts at 50 with the program.
    int32_t 含人量 = 50;

    // ---- The meter's rules (presence_meter.cpp, presence_purchases.cpp).
    // A hero or skill level bought, or a treasure taken, by hand: after half an hour of running
    // the meter rises by 1 while below 100.
    void 手动升级含人量();
    // An upgrade-tree level, an artifact or a special artifact bought by hand: after half an
    // hour of running the meter rises by 99 while at 98 or below.
    void 手动购买含人量();
    // A hero-skill level bought by hand: +99 while below 100.
    void 英雄技能含人量();
    // A time-sand reset completed: after half an hour of running the meter is set to 10.
    void 重置含人量();
    // A quiz answer, at any run time: right sets the meter to 100 and starts the half hour
    // again; wrong lowers the meter by 50.
    void 答对含人量();
    void 答错含人量();
};

}  // namespace tq
