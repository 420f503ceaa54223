/*
 * Plays the freeze wave, zeroes active skills 1 to 4 and the timed summon actives, then resets
 * High and spends three buffs in hero areas 1 to 8.
 */
#include "combat/anima.h"
#include "combat/summon_actives.h"
#include "combat/war.h"

namespace tq {

void War::冻结波动() {
    anima.PlayFreezeWave();
    for (size_t i = 1; i <= 4; ++i) ActiveSkill[i] = 0;
    for (size_t i = kFirstTimedSummonActive; i < ActiveSummonSk.size(); ++i) ActiveSummonSk[i] = 0;
    for (int32_t area = 1; area <= 8; ++area) {
        Hero[static_cast<size_t>(area)].High = 0;
        消耗热血(area);
        消耗幻影(area);
        消耗反击(area);
    }
}

}  // namespace tq
