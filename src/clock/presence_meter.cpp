// The presence meter: what the time-sand reset and the quiz do to it (the level-ups bought by
// hand are main.cpp's, the tree and artifact purchases presence_purchases.cpp's, the invalid
// presses combat's).
#include "clock/main.h"

namespace tq {

namespace {
constexpr int32_t kHalfHour = 1800;
}  // namespace

void Main::重置含人量() {
    if (运行时长 >= kHalfHour) 含人量 = 10;
}

void Main::答对含人量() {
    含人量 = 100;
    运行时长 = 0;
}

void Main::答错含人量() { 含人量 -= 50; }

}  // namespace tq
