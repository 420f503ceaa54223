// The player's own damage on the boss: a tap, the assault of active skill 0 and the giant bird's
// charge, each a multiple of one tap (MainStats::OneTapDamage), cached until the party-wide values
// are recomputed.
#include <algorithm>

#include "combat/war.h"
#include "core/main_counters.h"
#include "stats/main_stats.h"

namespace tq {

namespace {

constexpr int32_t kTapLimitPerBoss = 1000;
constexpr float kTapInterval = 0.2f;

}  // namespace

Refusal War::TouchDmgCheck(int32_t Type) const {
    if (gameData.BossHP <= 0) return RefusalCode::NoTarget;
    // Five counted taps a second at most.
    if (Type == 1 && mainCounters.ClickCheck < kTapInterval) return RefusalCode::OnCooldown;
    return {};
}

Refusal War::TouchDmg(int32_t Type) {
    if (auto r = TouchDmgCheck(Type); !r.empty()) return r;
    GameData& d = gameData;
    const MainStats& main = mainStats;
    MainCounters& counters = mainCounters;
    if (Type == 1) {
        ++d.ClickTimes;
        counters.ClickCheck = 0;
        if (d.ClickTimes > kTapLimitPerBoss) return {};  // counted, and no damage
    }
    if (OnceTouchDmg <= 0) OnceTouchDmg = main.OneTapDamage();
    double damage = OnceTouchDmg;
    if (Type == 2) damage *= main.AssaultFactor();
    if (Type == 3) {
        damage *= main.SummonStrikeFactor();
        if (d.ZodiacLv[8] >= 5) {  // 黄道巨蟹: the front and middle rows gain a counter stack
            const int32_t last = d.Formation == 2 ? 6 : 5;
            for (int32_t area = 1; area <= last; ++area) 获得反击(area, 1);
        }
    }
    const double defence = main.DEFDB > 0 ? std::max(Boss.DEF - main.DEFDB, 0.0) : Boss.DEF;
    damage = std::max(damage - defence, 0.0);
    GetDmg(damage, 0);
    ShowDamageTxt(damage, 0, Type == 1 ? 3 : 2, "");
    return {};
}

}  // namespace tq
