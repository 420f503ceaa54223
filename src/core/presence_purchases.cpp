// The presence meter's rules for the purchases paid in Ambition, tome stones or rare items: one
// such purchase made by hand shows a player at the device, so the meter jumps to the top.
#include "core/main_counters.h"

namespace tq {

namespace {

constexpr int32_t kAfterSeconds = 1800;
constexpr int32_t kPurchaseRise = 99;

}  // namespace

void MainCounters::手动购买含人量() {
    if (运行时长 >= kAfterSeconds && 含人量 <= 98) 含人量 += kPurchaseRise;
}

void MainCounters::英雄技能含人量() {
    if (运行时长 >= kAfterSeconds && 含人量 < 100) 含人量 += kPurchaseRise;
}

}  // namespace tq
