// 每秒离线经验: the Exp one second of absence is worth, which the offline credit, the ad's Exp
// reward and a summon active pay out.
#include <algorithm>
#include <array>

#include "stats/main_stats.h"

namespace tq {

double MainStats::每秒离线经验() const {
    const GameData& d = gameData;
    std::array<double, 3> best{d.DamageRecordData[0], d.DamageRecordData[1], d.DamageRecordData[2]};
    const auto nonZero = std::count_if(best.begin(), best.end(), [](double v) { return v != 0; });
    double base = 0;
    if (nonZero == 1) {
        base = *std::max_element(best.begin(), best.end());
    } else if (nonZero >= 2) {
        // The median of the three; with one zero among them that is the smaller non-zero value.
        std::sort(best.begin(), best.end());
        base = best[1];
    }
    if (d.Hard > 0) {
        base *= 0.7;
    } else if (d.BossLv > 250) {
        base *= 0.75;
    } else if (d.BossLv > 120) {
        base *= 0.8;
    } else if (d.BossLv > 60) {
        base *= 0.9;
    }
    return base * Exp倍率 / 200;
}

}  // namespace tq
