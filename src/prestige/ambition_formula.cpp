// The Ambition a time-sand reset pays.
#include <algorithm>
#include <span>

#include "prestige/ambition_brackets.h"
#include "prestige/restart.h"
#include "stats/main_stats.h"

namespace tq {

namespace {

constexpr int64_t kMinClimb = 30;       // levels a run from a high start must climb to pay
constexpr int64_t kHighStart = 50;

const AmbitionBracket* BracketOf(std::span<const AmbitionBracket> brackets, int64_t bossLv) {
    for (const AmbitionBracket& b : brackets)
        if (bossLv <= b.upTo) return &b;
    return nullptr;
}

}  // namespace

int64_t ReStart::野望公式(int64_t Lv) const {
    const GameData& d = gameData;
    const int64_t x = Lv + std::max<int64_t>(d.ZodiacLv[9], 0);
    const AmbitionBracket* b = nullptr;
    if (d.Hard == 0) b = BracketOf(kNormalAmbition, d.BossLv);
    if (d.Hard == 1) b = BracketOf(kHardAmbition, d.BossLv);
    if (!b || b->slope == 0) return 0;
    return b->slope * x + b->offset;
}

int64_t ReStart::YabouGetVal() {
    const GameData& d = gameData;
    // Both under the bracket of the current level: the slope times the levels climbed.
    int64_t a = 野望公式(d.BossLv);
    if (d.BossStartLv >= 1) a -= 野望公式(d.BossStartLv);
    MainStats& main = mainStats;
    main.野望倍率刷新();
    const int64_t m = main.野望倍率;
    if (m > 100) a = a * m / 100;
    if (d.BossStartLv >= kHighStart && d.BossLv < d.BossStartLv + kMinClimb) return 0;
    return a;
}

}  // namespace tq
