// 野望倍率刷新: the percentage applied to the Ambition a time-sand reset pays.
#include "stats/main_stats.h"
#include "stats/stat_terms.h"

namespace tq {

using namespace stats;

void MainStats::野望倍率刷新() {
    const GameData& d = gameData;
    const StatLevels lv(d, *treasureEffects, 0);
    const int32_t z9 = lv(Z(9));
    // The artifacts', the treasures' and the summons' shares are their tables' rows.
    const int64_t s = 10 * lv(Y(0)) + 10 * lv(L(8)) + (z9 >= 2 ? 10 * z9 : 0) +
                      Sums(lv)[Sum::AmbitionRate];
    if (d.Hard <= 0) {
        野望倍率 = 100 + s;
        return;
    }
    int64_t v = (lv(U(10)) >= 10 ? 120 : 100) + 10 * lv(R(0)) + lv(A(88)) + lv(A(113));
    if (lv(P(4)) >= 6) v += 3 * lv(P(3));
    if (lv(P(11)) >= 5) v += 3 * lv(P(11));
    野望倍率 = v <= 100 ? 100 + s : v * (100 + s) / 100;
}

}  // namespace tq
