// The presence meter: what moves it besides the level-ups bought by hand (main.cpp) and the
// invalid presses (combat).
#include "clock/main.h"

namespace tq {

namespace {
constexpr int32_t kHalfHour = 1800;
}  // namespace

void Main::手动购买含人量() {
    if (运行时长 >= kHalfHour && 含人量 <= 98) 含人量 += 99;
}

void Main::重置含人量() {
    if (运行时长 >= kHalfHour) 含人量 = 10;
}

void Main::答对含人量() {
    含人量 = 100;
    运行时长 = 0;
}

void Main::答错含人量() { 含人量 -= 50; }

}  // namespace tq
