#include <algorithm>

#include "combat/war.h"
#include "engine/engine.h"

namespace tq {

void War::冻结波动() {
    // The burst on screen belongs to the battle effects (PlayFreezeWave, not built yet).
    for (size_t i = 1; i <= 4; ++i) ActiveSkill[i] = 0;
    for (size_t i = 2; i <= 14; ++i) ActiveSummonSk[i] = 0;
    for (int32_t area = 1; area <= 8; ++area) {
        Hero[static_cast<size_t>(area)].High = 0;
        消耗热血(area);
        消耗幻影(area);
        消耗反击(area);
    }
}

void War::消耗反击(int32_t Target) {
    Hero[static_cast<size_t>(Target)].CounterBuff = 0;
    screen.反击图标[static_cast<size_t>(Target)] = false;
}

void War::消耗热血(int32_t Target) {
    Hero[static_cast<size_t>(Target)].Heat = 0;
    screen.热血图标[static_cast<size_t>(Target)] = false;
}

void War::消耗幻影(int32_t Target) {
    ::tq::Hero& h = Hero[static_cast<size_t>(Target)];
    // A hero with a keep rate may hold on to its phantom; the rate counts up to 50 %.
    constexpr int32_t kKeepRateCap = 50;
    const int32_t keep = h.不消耗幻影率;
    if (keep >= 1 && ui.engine->Rand().Range(1, 101) <= std::min(keep, kKeepRateCap)) return;
    h.Illusion = 0;
    screen.幻影图标[static_cast<size_t>(Target)] = false;
}

}  // namespace tq
