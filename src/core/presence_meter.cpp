// The presence meter: what the level-ups bought by hand, the time-sand reset and the quiz do to
// it (the tree and artifact purchases are presence_purchases.cpp's, the invalid presses combat's).
#include "core/main_counters.h"

namespace tq {

namespace {
constexpr int32_t kHalfHour = 1800;
}  // namespace

void MainCounters::手动升级含人量() {
    if (运行时长 >= kHalfHour && 含人量 < 100) ++含人量;
}

void MainCounters::重置含人量() {
    if (运行时长 >= kHalfHour) 含人量 = 10;
}

void MainCounters::答对含人量() {
    含人量 = 100;
    运行时长 = 0;
}

void MainCounters::答错含人量() { 含人量 -= 50; }

}  // namespace tq
